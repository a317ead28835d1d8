/*
 * Paints the message box's two button strips and the title band, and writes each under the data
 * folder. A button goes through DrawBoxButton once per look on a strip from MakeStrip, while the
 * band is a single frame drawn directly on its own canvas. WriteBoxPictures runs the three in turn
 * and stops at the first that fails, leaving the ones already written in place.
 */
#include "gen/boxes/BoxPictures.h"

#include "gen/boxes/BoxStyle.h"

namespace {

constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kButtonCells = 4;  // cell 0 is never drawn
constexpr int kBandWidth = 400;
constexpr int kBandHeight = 30;

// The values double as cell indexes in the strip, so they start at 1 and leave cell 0 transparent.
enum ButtonLook { LookNormal = 1, LookHover = 2, LookPressed = 3 };

// The cell's left edge is cell * 88, so the hover look covers x 176 to 263. The pressed look moves
// the text one pixel right and down.
void DrawBoxButton(Canvas* canvas, int cell, const std::string& text, ButtonLook look) {
  using namespace style;
  const int x = cell * kButtonWidth;
  const int shift = look == LookPressed ? 1 : 0;
  switch (look) {
    case LookNormal:
      boxes::DrawPlate(canvas, x, 0, kButtonWidth, kButtonHeight, kNavy, kPanel, kPanelEdge);
      break;
    case LookHover:
      boxes::DrawPlate(canvas, x, 0, kButtonWidth, kButtonHeight, Rgb{44, 72, 118}, kNavy, kOrange);
      break;
    case LookPressed:
      boxes::DrawPlate(canvas, x, 0, kButtonWidth, kButtonHeight, kOrange, Rgb{190, 92, 20}, kIvory);
      break;
  }
  // A soft highlight along the top edge.
  CanvasFillRect(canvas, x + 2, 1, kButtonWidth - 4, 1, kIvory, look == LookPressed ? 0.35f : 0.18f);
  const Rgb ink = look == LookPressed ? kInk : look == LookHover ? kOrange : kIvory;
  // The 12 pixels held back leave about 6 on each side of the centred text.
  const int size = boxes::FitTextSize(text, kTitleFont, 14, kButtonWidth - 12);
  CanvasTextCentred(canvas, x + kButtonWidth / 2 + shift, 18 + shift, text, kTitleFont, size, ink);
}

bool WriteBoxButton(const std::string& dataFolder, const std::string& file, const std::string& text) {
  Canvas canvas = boxes::MakeStrip(kButtonWidth, kButtonHeight, kButtonCells);
  for (ButtonLook look : {LookNormal, LookHover, LookPressed}) DrawBoxButton(&canvas, look, text, look);
  return boxes::WritePicture(canvas, dataFolder, file);
}

// The title band: a lighter blue falling to the deep blue of the panel it sits
// on (0, 0, 60), an orange rule under it and a small ball at each end.
bool WriteTitleBand(const std::string& dataFolder) {
  using namespace style;
  Canvas canvas = MakeCanvas(kBandWidth, kBandHeight);
  CanvasGradientRect(&canvas, 0, 0, kBandWidth, kBandHeight - 2, Rgb{44, 62, 136}, Rgb{8, 14, 78}, true);
  CanvasFillRect(&canvas, 0, 0, kBandWidth, 1, kIvory, 0.25f);
  CanvasFillRect(&canvas, 0, kBandHeight - 2, kBandWidth, 2, kOrange);
  // The centres 18 and 381 mirror each other in a band whose pixels run from 0 to 399.
  for (float cx : {18.0f, kBandWidth - 19.0f}) {
    CanvasFillCircle(&canvas, cx, 14.0f, 8.0f, kOrange);
    CanvasLine(&canvas, cx - 8.0f, 14.0f, cx + 8.0f, 14.0f, 1.0f, kInk, 0.8f);
    CanvasLine(&canvas, cx, 6.0f, cx, 22.0f, 1.0f, kInk, 0.8f);
    CanvasRing(&canvas, cx, 14.0f, 8.0f, 1.0f, kInk, 0.8f);
  }
  return boxes::WritePicture(canvas, dataFolder, "Graphics/GUI/Msgbox_Head.rvk");
}

}  // namespace

bool WriteBoxPictures(const std::string& dataFolder) {
  return WriteBoxButton(dataFolder, "Graphics/Btn/MsgBox_Ok.rvk", "OK") &&
         WriteBoxButton(dataFolder, "Graphics/Btn/MsgBox_Annulla.rvk", "ANNULLA") &&
         WriteTitleBand(dataFolder);
}
