#include "gen/widgets/ClubPictures.h"

#include <vector>

#include "common/ScreenStyle.h"
#include "gen/screens/ClubBackgrounds.h"
#include "gen/widgets/SquadPictures.h"
#include "gen/widgets/WidgetArt.h"

namespace {

using namespace style;
using widgets::FaceState;

constexpr int kSquare = 29;
constexpr Rgb kGreyTop{44, 50, 62};
constexpr Rgb kGreyBottom{30, 34, 44};
constexpr Rgb kGreyEdge{80, 88, 104};
constexpr Rgb kGreyMark{110, 118, 132};

bool Write(const Canvas& canvas, const std::string& out, const std::string& file) {
  return WriteScrambledPicture(canvas, out + "/" + file);
}

// A right-pointing arrow head centred at (cx, cy), drawn with thick strokes.
void Arrow(Canvas* c, float cx, float cy, Rgb colour) {
  CanvasLine(c, cx - 7, cy, cx + 5, cy, 2.6f, colour);
  CanvasLine(c, cx + 5, cy, cx, cy - 5, 2.6f, colour);
  CanvasLine(c, cx + 5, cy, cx, cy + 5, 2.6f, colour);
}

void Cross(Canvas* c, Rgb colour, int dy = 0) {
  CanvasLine(c, 10, 10 + dy, 19, 19 + dy, 2.6f, colour);
  CanvasLine(c, 19, 10 + dy, 10, 19 + dy, 2.6f, colour);
}

Canvas GreyFace() {
  Canvas c = MakeCanvas(kSquare, kSquare);
  widgets::FillRoundedPanel(&c, 0, 0, kSquare, kSquare, 6.0f, kGreyTop, kGreyBottom, kGreyEdge, 2.0f);
  return c;
}

// The preference arrow: normal, hover, pressed, disabled, then seven frames of
// the arrow sliding right and back while the pointer rests on it.
Canvas ArrowButton() {
  std::vector<Canvas> frames;
  for (FaceState state : {FaceState::Normal, FaceState::Hover, FaceState::Pressed}) {
    Canvas c = MakeCanvas(kSquare, kSquare);
    const int dy = widgets::DrawButtonFace(&c, 0, 0, kSquare, kSquare, state);
    Arrow(&c, 15.5f, 14.5f + dy, state == FaceState::Hover ? kOrange : kIvory);
    frames.push_back(c);
  }
  Canvas disabled = GreyFace();
  Arrow(&disabled, 15.5f, 14.5f, kGreyMark);
  frames.push_back(disabled);
  const float shifts[7] = {1, 2, 3, 2, 1, 0, -1};
  for (float s : shifts) {
    Canvas c = MakeCanvas(kSquare, kSquare);
    widgets::DrawButtonFace(&c, 0, 0, kSquare, kSquare, FaceState::Hover);
    Arrow(&c, 15.5f + s, 14.5f, kOrange);
    frames.push_back(c);
  }
  return widgets::AssembleStrip(frames);
}

Canvas RemoveButton() {
  std::vector<Canvas> frames;
  for (FaceState state : {FaceState::Normal, FaceState::Hover, FaceState::Pressed}) {
    Canvas c = MakeCanvas(kSquare, kSquare);
    const int dy = widgets::DrawButtonFace(&c, 0, 0, kSquare, kSquare, state);
    Cross(&c, state == FaceState::Hover ? Rgb{255, 96, 72} : Rgb{226, 80, 64}, dy);
    frames.push_back(c);
  }
  Canvas disabled = GreyFace();
  Cross(&disabled, kGreyMark);
  frames.push_back(disabled);
  return widgets::AssembleStrip(frames);
}

// "Allenatore" on the honours list's column strip, one frame.
Canvas CoachCaption() {
  Canvas c = MakeCanvas(150, club_style::kColumnStripHeight, club_style::kColumnStrip);
  CanvasFillRect(&c, 0, club_style::kColumnStripHeight - 1, 150, 1, kOrange);
  CanvasText(&c, 5, 14, "Allenatore", kTextFont, 11, kSteel);
  return c;
}

}  // namespace

bool WriteClubPictures(const std::string& out) {
  bool ok = true;
  const struct {
    const char* file;
    const char* caption;
  } buttons[] = {{"Dimissioni_Blu", "Dimissioni"}, {"Squadra_Blu", "Squadra"}, {"Manager_Blu", "Manager"}};
  for (const auto& b : buttons)
    ok = Write(CaptionButton(82, 22, b.caption, kIvory, 12), out,
               std::string("Graphics/Btn/") + b.file + ".rvk") &&
         ok;
  ok = Write(ArrowButton(), out, "Graphics/GUI/B_ArrowBlu.rvk") && ok;
  ok = Write(RemoveButton(), out, "Graphics/Btn/B_Elimina.rvk") && ok;
  return Write(CoachCaption(), out, "Graphics/GUI/PalmAll.rvk") && ok;
}
