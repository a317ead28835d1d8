// The help pages: one picture per game screen, the size and look of the
// other info box panels, titled "Aiuto - " and the screen's title, with the
// page's text wrapped at word boundaries. The close button's corner stays
// clear (the game draws its button there).
#include "gen/help/HelpPages.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/ImageWriter.h"
#include "common/ScreenStyle.h"
#include "common/ScreenTitles.h"
#include "common/TextWrap.h"
#include "shell/ScreenDispatcher.h"

namespace {

using namespace style;

constexpr int kWidth = 602;
constexpr int kHeight = 402;
constexpr int kCloseLeft = 511;  // the close button covers x 511-599, y 2-28
constexpr int kHelpTitleSize = 18;
constexpr int kTextLeft = 24;
constexpr int kTextRight = kWidth - 24;
constexpr int kTextTop = 62;
constexpr int kTextBottom = kHeight - 18;
constexpr int kTextSize = 14;
constexpr int kLineHeight = 20;
constexpr int kFirstHelpScreen = 100;
constexpr int kLastHelpScreen = 806;

// One line at the top plus one for each full step below it: 322 / 20 gives 16, so 17 lines.
int MaxLines() { return (kTextBottom - kTextTop) / kLineHeight + 1; }

// Fails only when the file cannot be opened; an empty file succeeds with empty text. Binary mode
// keeps the line ends as they are in the file.
bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  *text = content.str();
  return true;
}

// Draws what it is given without measuring, so WriteHelpPages must first check the title's width
// and the number of lines.
Canvas DrawPage(const std::string& title, const std::vector<std::string>& lines) {
  Canvas canvas = MakeCanvas(kWidth, kHeight, kPanel);
  CanvasGradientRect(&canvas, 0, 0, kWidth, kHeight, Rgb{24, 46, 84}, kPanel, true);
  CanvasFillRect(&canvas, 0, 0, kWidth, 34, kBand);
  CanvasFillRect(&canvas, 0, 34, kWidth, 2, kOrange);
  CanvasText(&canvas, 14, 25, title, kTitleFont, kHelpTitleSize, kIvory);
  // A question mark in a ball, the sign of the help button.
  CanvasFillCircle(&canvas, kTextLeft + 8.0f, 49.0f, 8.0f, kOrange);
  CanvasTextCentred(&canvas, kTextLeft + 8, 54, "?", kTitleFont, 12, kInk);
  CanvasFillRect(&canvas, kTextLeft + 22, 48, kTextRight - kTextLeft - 22, 1, kPanelEdge, 0.6f);
  // y is the text's baseline, so the first line sits one text size below kTextTop, at 76, and the
  // next at 96.
  int y = kTextTop + kTextSize;
  for (const std::string& line : lines) {
    CanvasText(&canvas, kTextLeft, y, line, kTextFont, kTextSize, kIvory);
    y += kLineHeight;
  }
  // The frame comes last because the title band and its orange line run to the page's sides and
  // would cover it.
  CanvasFillRect(&canvas, 0, 0, kWidth, 1, kPanelEdge);
  CanvasFillRect(&canvas, 0, kHeight - 1, kWidth, 1, kPanelEdge);
  CanvasFillRect(&canvas, 0, 0, 1, kHeight, kPanelEdge);
  CanvasFillRect(&canvas, kWidth - 1, 0, 1, kHeight, kPanelEdge);
  return canvas;
}

}  // namespace

bool WriteHelpPages(const std::string& source, const std::string& out) {
  for (int id = kFirstHelpScreen; id <= kLastHelpScreen; ++id) {
    // The ids in the range have gaps; numbers that are not screens need no page.
    if (!IsScreenId(id)) continue;
    const char* screenTitle = ScreenTitleOf(id);
    const std::string page = source + "/help/" + std::to_string(id) + ".txt";
    std::string text;
    // A screen without a title is reported like a missing file, and its page is then not read.
    if (!screenTitle || !ReadFile(page, &text)) {
      std::fprintf(stderr, "help: no page for screen %d (%s)\n", id, page.c_str());
      return false;
    }
    const std::string title = std::string("Aiuto - ") + screenTitle;
    // The 14 is the x at which DrawPage starts the title, so the two must change together. A title
    // 496 wide passes; 497 reaches 511 and is refused.
    if (14 + CanvasTextWidth(title, kTitleFont, kHelpTitleSize) >= kCloseLeft) {
      std::fprintf(stderr, "help: the title of screen %d runs under the close button\n", id);
      return false;
    }
    std::vector<std::string> lines;
    // The wrapping must use the font and size DrawPage draws with, or lines measured to fit 554
    // pixels could run over.
    if (!WrapText(text, kTextFont, kTextSize, kTextRight - kTextLeft, MaxLines(), &lines)) {
      std::fprintf(stderr, "help: the text of screen %d does not fit its page\n", id);
      return false;
    }
    const std::string path = out + "/Graphics/Sfondi/Help/" + std::to_string(id) + ".rvk";
    if (!WriteScrambledPicture(DrawPage(title, lines), path)) return false;
  }
  return true;
}
