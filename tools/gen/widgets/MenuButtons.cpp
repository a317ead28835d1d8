/*
 * Draws the main menu's buttons and the credits' return button as strips of frames, one picture
 * file per button. Each painter walks kStates, lets DrawButtonFace paint the background and adds
 * its offset to whatever it puts on top. Wide buttons combine a picture with two lines of text,
 * tall ones are drawn lying down and then turned, and the return button gains extra frames for a
 * moving light. The frames are joined by AssembleStrip, and a failed write stops the sequence.
 */
#include "gen/widgets/MenuButtons.h"

#include <vector>

#include "common/ScreenStyle.h"
#include "gen/widgets/WidgetArt.h"

namespace {

using widgets::FaceState;

// This order is also the order of the frames in every strip written here, so changing it would
// change which picture stands for which state.
constexpr FaceState kStates[] = {FaceState::Normal, FaceState::Hover, FaceState::Pressed};

Rgb CaptionColour(FaceState state) { return state == FaceState::Hover ? Rgb{255, 214, 170} : style::kIvory; }

// A wide menu button: a small picture on the left, the caption and a quiet line under it.
struct WideButton {
  const char* file;
  const char* caption;
  const char* line;
  bool ball;  // a basketball; otherwise the load arrow
};

// A downward arrow over an open tray. The shaft ends at cy + 6, just short of the tip at cy + 8,
// where the two head strokes meet and cover its end; the last three lines are the tray's sides and
// floor.
void DrawLoadArrow(Canvas* canvas, float cx, float cy, Rgb colour) {
  CanvasLine(canvas, cx, cy - 20.0f, cx, cy + 6.0f, 5.0f, colour);
  CanvasLine(canvas, cx - 11.0f, cy - 4.0f, cx, cy + 8.0f, 5.0f, colour);
  CanvasLine(canvas, cx + 11.0f, cy - 4.0f, cx, cy + 8.0f, 5.0f, colour);
  CanvasLine(canvas, cx - 19.0f, cy + 8.0f, cx - 19.0f, cy + 18.0f, 4.0f, colour);
  CanvasLine(canvas, cx - 19.0f, cy + 18.0f, cx + 19.0f, cy + 18.0f, 4.0f, colour);
  CanvasLine(canvas, cx + 19.0f, cy + 8.0f, cx + 19.0f, cy + 18.0f, 4.0f, colour);
}

bool WriteWideButton(const WideButton& b, const std::string& folder) {
  constexpr int kWidth = 285, kHeight = 90;
  std::vector<Canvas> frames;
  for (FaceState state : kStates) {
    Canvas c = MakeCanvas(kWidth, kHeight);
    const int dy = widgets::DrawButtonFace(&c, 0, 0, kWidth, kHeight, state);
    if (b.ball)
      widgets::DrawBasketball(&c, 47.0f, 45.0f + dy, 25.0f);
    else
      DrawLoadArrow(&c, 47.0f, 43.0f + dy, state == FaceState::Normal ? style::kSteel : style::kOrange);
    // The caption starts at x = 86 and may be 185 pixels wide, which leaves at least 14 free on
    // the right. A longer caption gets a smaller size instead of running over the edge.
    const int size = widgets::FitTextSize(b.caption, style::kTitleFont, 27, kWidth - 100);
    CanvasText(&c, 86, 45 + dy, b.caption, style::kTitleFont, size, CaptionColour(state));
    CanvasFillRect(&c, 86, 52 + dy, 40, 3, style::kOrange);
    CanvasText(&c, 86, 72 + dy, b.line, style::kTextFont, 13, style::kSteel);
    frames.push_back(std::move(c));
  }
  return WriteScrambledPicture(widgets::AssembleStrip(frames), folder + "/" + b.file);
}

// A tall button: drawn lying down, then turned so that the caption reads upwards.
bool WriteTallButton(const char* file, const char* caption, int width, int height,
                     const std::string& folder) {
  std::vector<Canvas> frames;
  for (FaceState state : kStates) {
    // Width and height are swapped on purpose: a 65 x 170 button is painted on a 170 x 65 canvas,
    // and the turn restores the wanted shape. The caption is therefore fitted to the height, here
    // 170 - 30 = 140 pixels.
    Canvas lying = MakeCanvas(height, width);
    const int dy = widgets::DrawButtonFace(&lying, 0, 0, height, width, state);
    const int size = widgets::FitTextSize(caption, style::kTitleFont, 24, height - 30);
    CanvasTextCentred(&lying, height / 2, width / 2 + size * 3 / 8 + dy, caption, style::kTitleFont, size,
                      CaptionColour(state));
    // The turn also carries the pressed offset with it: a shift downwards on the lying canvas
    // becomes a shift to the right on the finished button.
    frames.push_back(widgets::RotateLeft(lying));
  }
  return WriteScrambledPicture(widgets::AssembleStrip(frames), folder + "/" + file);
}

// "Menu principale": three static frames, then nine frames of light sweeping across.
bool WriteMainMenuButton(const std::string& folder) {
  constexpr int kWidth = 180, kHeight = 40, kSweepFrames = 9;
  constexpr char kCaption[] = "Menu principale";
  // Paints one fresh face per call, so the sweep frames each start from a clean hover face and no
  // light is left over from the frame before.
  auto face = [&](FaceState state) {
    Canvas c = MakeCanvas(kWidth, kHeight);
    const int dy = widgets::DrawButtonFace(&c, 0, 0, kWidth, kHeight, state);
    CanvasTextCentred(&c, kWidth / 2, 26 + dy, kCaption, style::kTitleFont, 16, CaptionColour(state));
    return c;
  };
  std::vector<Canvas> frames;
  for (FaceState state : kStates) frames.push_back(face(state));
  for (int i = 0; i < kSweepFrames; ++i) {
    Canvas c = face(FaceState::Hover);
    // The position runs from 1/10 to 9/10. Dividing by kSweepFrames + 1 leaves out both ends, 0
    // and 1, so all nine frames show the light on its way across.
    widgets::DrawLightSweep(&c, 0, 0, kWidth, kHeight, static_cast<float>(i + 1) / (kSweepFrames + 1));
    frames.push_back(std::move(c));
  }
  return WriteScrambledPicture(widgets::AssembleStrip(frames), folder + "/Principale.rvk");
}

}  // namespace

bool WriteMenuButtons(const std::string& folder) {
  const WideButton wide[] = {
      {"Tervane_Nuova2.rvk", "Nuova partita", "Inizia una nuova carriera", true},
      {"Tervane_Carica2.rvk", "Carica partita", "Riprendi un salvataggio", false},
  };
  // The wide buttons come first, and any failure returns before the tall ones and the return
  // button are tried.
  for (const WideButton& b : wide)
    if (!WriteWideButton(b, folder)) return false;
  return WriteTallButton("Tervane_Credits2.rvk", "Riconoscimenti", 65, 170, folder) &&
         WriteTallButton("Tervane_Esci2.rvk", "Esci", 55, 115, folder) && WriteMainMenuButton(folder);
}
