/*
 * Draws the header bar's buttons, bases and digits and writes them below the output folder. The
 * helpers build canvases from the shared panel, button and digit pieces. WriteHeaderPictures
 * chains them with &&, so the first failure ends the run and leaves the earlier pictures on disk.
 */
#include "gen/header/HeaderPictures.h"

#include "gen/header/CompetitionShields.h"
#include "gen/header/HeaderArt.h"
#include "common/ScreenStyle.h"

namespace {

using header::Write;

bool TickerButton(const std::string& out, const char* name, const char* caption) {
  std::vector<Canvas> frames;
  // The frames must come in the order normal, hover, pressed, which is how ButtonFace reads the
  // state.
  for (int state = 0; state < 3; ++state) frames.push_back(header::ButtonFace(133, 18, caption, state));
  return Write(out, std::string("Graphics/Btn/") + name + ".rvk", header::ButtonStrip(frames));
}

// One base per manager slot, each with the slot's number on the left.
Canvas SlotBases(int width, int height) {
  static const Rgb kSlotColours[4] = {{200, 70, 40}, {40, 120, 200}, {60, 160, 80}, {200, 160, 40}};
  std::vector<Canvas> cells;
  for (int slot = 0; slot < 4; ++slot) {
    Canvas c = MakeCanvas(width, height);
    header::Panel(&c, 0, 0, width, height, style::kPanel, style::kNavyDeep, style::kPanelEdge);
    // The coloured square follows the height: 16 pixels for a base 22 high, with the number
    // centred at x 11 on baseline 17 in size 14. Heights of 8 or less would leave no text size.
    CanvasFillRect(&c, 3, 3, height - 6, height - 6, kSlotColours[slot]);
    CanvasTextCentred(&c, height / 2, height - 5, std::to_string(slot + 1), style::kTitleFont, height - 8,
                      style::kIvory);
    cells.push_back(c);
  }
  return header::Strip(cells);
}

Canvas Heading(int width, int height, const char* text) {
  Canvas c = MakeCanvas(width, height);
  header::Panel(&c, 0, 0, width, height, style::kNavy, style::kPanel, style::kOrange);
  CanvasTextCentred(&c, width / 2, height - 5, text, style::kTitleFont, height - 7, style::kIvory);
  return c;
}

Canvas AppointmentPanel() {
  Canvas c = MakeCanvas(520, 60);
  header::Panel(&c, 0, 0, 520, 60, style::kPanel, style::kNavyDeep, style::kPanelEdge);
  CanvasTextCentred(&c, 260, 14, "PROSSIMO IMPEGNO", style::kTitleFont, 10, style::kSteel);
  CanvasFillRect(&c, 200, 17, 120, 1, style::kOrange);
  return c;
}

// Cells are in digit order, so digit d starts at d * width: with 30-pixel digits, 7 starts at x
// 210.
bool Digits(const std::string& out, const char* name, int width, int height, Rgb on) {
  std::vector<Canvas> cells;
  for (int d = 0; d < 10; ++d) cells.push_back(header::LedDigit(width, height, d, on));
  return Write(out, std::string("Graphics/Loghi/") + name + ".rvk", header::Strip(cells));
}

}  // namespace

bool WriteHeaderPictures(const std::string& out) {
  return TickerButton(out, "Btn_InfoGioc", "Info giocatore") &&
         TickerButton(out, "Btn_Confronto", "Confronta") &&
         Write(out, "Graphics/GUI/BaseTurnoManager.rvk", SlotBases(300, 22)) &&
         Write(out, "Graphics/GUI/BaseTurnoManager2.rvk", SlotBases(353, 17)) &&
         Write(out, "Graphics/GUI/TurnoManager.rvk", Heading(110, 20, "TURNO")) &&
         Write(out, "Graphics/Loghi/HProssimoImp.rvk", AppointmentPanel()) && WriteCompetitionShields(out) &&
         Digits(out, "Led_Digit", 30, 50, Rgb{255, 190, 40}) &&
         Digits(out, "Led_Digit_Red", 22, 36, Rgb{250, 50, 40});
}
