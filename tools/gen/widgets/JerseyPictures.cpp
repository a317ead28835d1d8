#include "gen/widgets/JerseyPictures.h"

#include <cmath>
#include <vector>

#include "common/ScreenStyle.h"
#include "gen/widgets/WidgetArt.h"

namespace {

using widgets::FaceState;

constexpr int kCellWidth = 50, kCellHeight = 60;
constexpr float kCentreX = 24.5f;

// A tank top filling the cell: straps over the shoulders, a round neck and
// armholes, the body straight below the arms.
bool InsideJersey(int x, int y) {
  constexpr int kTop = 7, kArmpit = 24, kBottom = 55;
  if (y < kTop || y > kBottom) return false;
  const float dx = std::fabs(x + 0.5f - kCentreX);
  float half = 18.0f;
  if (y < kArmpit) {
    const float t = static_cast<float>(kArmpit - y) / (kArmpit - kTop);
    half = 18.0f - 7.5f * std::sqrt(t);
  }
  if (dx > half) return false;
  // The neck: an ellipse down to y = 17.
  const float ny = (y + 0.5f - kTop) / 10.0f, nx = dx / 7.0f;
  return nx * nx + ny * ny > 1.0f;
}

void PaintJersey(Canvas* c, Rgb top, Rgb bottom, Rgb trim, bool outlineOnly = false) {
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x) {
      if (!InsideJersey(x, y)) continue;
      const bool edge = !InsideJersey(x - 1, y) || !InsideJersey(x + 1, y) || !InsideJersey(x, y - 1) ||
                        !InsideJersey(x, y + 1);
      if (outlineOnly && !edge) continue;
      const float t = static_cast<float>(y) / kCellHeight;
      CanvasBlendPixel(c, x, y, edge ? trim : MixRgb(top, bottom, t), 1.0f);
    }
}

// The number buttons' shared face: the jersey's outline, open inside so that
// a worn number's jersey below shows through; the screen writes a free
// number over it.
bool WriteNumberButton(const std::string& out) {
  std::vector<Canvas> frames;
  const Rgb trims[] = {style::kPanelEdge, style::kOrange, Rgb{255, 214, 170}, Rgb{70, 76, 92}};
  for (const Rgb& trim : trims) {
    Canvas c = MakeCanvas(kCellWidth, kCellHeight);
    PaintJersey(&c, trim, trim, trim, true);
    frames.push_back(std::move(c));
  }
  return WriteScrambledPicture(widgets::AssembleStrip(frames), out + "/Graphics/Btn/SettaCanotta.rvk");
}

// A worn number: frame 1 the club's orange, frame 2 the selected player's
// (ivory with an orange number).
bool WriteJersey(const std::string& out, int number) {
  Canvas c = MakeCanvas(kCellWidth * 2, kCellHeight);
  Canvas worn = MakeCanvas(kCellWidth, kCellHeight);
  PaintJersey(&worn, style::kOrange, Rgb{176, 74, 16}, style::kIvory);
  Canvas chosen = MakeCanvas(kCellWidth, kCellHeight);
  PaintJersey(&chosen, style::kIvory, Rgb{206, 200, 186}, style::kOrange);
  const std::string text = std::to_string(number);
  CanvasTextCentred(&worn, 25, 46, text, style::kTitleFont, 18, style::kIvory);
  CanvasTextCentred(&chosen, 25, 46, text, style::kTitleFont, 18, Rgb{200, 90, 20});
  widgets::Paste(&c, worn, 0, 0);
  widgets::Paste(&c, chosen, kCellWidth, 0);
  return WriteScrambledPicture(c, out + "/Graphics/Loghi/Can" + text + ".rvk");
}

bool WriteAutoButton(const std::string& out) {
  std::vector<Canvas> frames;
  constexpr FaceState kStates[] = {FaceState::Normal, FaceState::Hover, FaceState::Pressed};
  for (FaceState state : kStates) {
    Canvas c = MakeCanvas(82, 22);
    const int dy = widgets::DrawButtonFace(&c, 0, 0, 82, 22, state);
    CanvasTextCentred(&c, 41, 15 + dy, "Auto", style::kTitleFont, 12,
                      state == FaceState::Hover ? Rgb{255, 214, 170} : style::kIvory);
    frames.push_back(std::move(c));
  }
  Canvas off = MakeCanvas(82, 22);
  widgets::FillRoundedPanel(&off, 0, 0, 82, 22, 5.0f, Rgb{40, 42, 50}, Rgb{26, 28, 34}, Rgb{70, 74, 86},
                            1.0f);
  CanvasTextCentred(&off, 41, 15, "Auto", style::kTitleFont, 12, Rgb{110, 114, 124});
  frames.push_back(std::move(off));
  return WriteScrambledPicture(widgets::AssembleStrip(frames), out + "/Graphics/Btn/Auto.rvk");
}

}  // namespace

bool WriteJerseyPictures(const std::string& out) {
  bool ok = WriteNumberButton(out) && WriteAutoButton(out);
  for (int number = 4; ok && number <= 23; ++number) ok = WriteJersey(out, number);
  return ok;
}
