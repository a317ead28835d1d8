// The texts that ran out of their boxes, with the longest names the world
// holds: each stays whole inside its box, in the font its screen gives it or
// a narrower one of the same colour.

#include <gtest/gtest.h>

#include <string>

#include "shell/HeaderBar.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Label.h"

namespace {

class TextFit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadFonts(); }
};

TEST_F(TextFit, LongTextsStayWholeInsideTheirBoxes) {
  // The longest club names of the generated world are 27 letters long; the
  // widest in the narrow font is 26.
  const std::string club = "Stade Sainte-Colombe-du-Lac";
  const std::string widest = "Karaburun Yeni Idman Yurdu";
  const std::string manager = "Marco D'Angelo";
  struct Case {
    const char* where;
    BitmapFont* const* font;
    std::string text;
    int box;  // pixels, as the screen gives them
  };
  const Case cases[] = {
      {"the desk's manager line, past a logo", &g_FontHead, manager + " - Banca del Colle " + club,
       782 - 320},
      {"the wizard's turn banner", &g_FontGood, manager + " - " + club, kTurnLineRoom},
      {"the header's next appointment", &g_FontGood, club + " - " + club, 2 * (440 - 280)},
      {"wizard step 2, the club viewed", &g_FontHead, club, 720 - 6 - 505},
      {"wizard step 8, the opponent", &g_FontHead, club, 695 - 6 - 510},
      {"Coppe europee, a home club", &g_FontGood, club, 442 - 4 - 265},
      {"Coppe europee, an away club", &g_FontGood, club, 665 - 30 - 465},
      {"the roll of honour's plate", &g_FontGoodOrange, club, 158 + 275 - 280},
      {"Trattative, Tipo", &g_FontArial8, "FREEAGENT", 80 - 4},
      {"Trattative, Stato", &g_FontArial8, "VALUTAZIONE", 100 - 8},
      {"the roll of honour's European plate", &g_FontGoodOrange, widest, 158 + 275 - 280},
      {"the player card's club line", &g_FontGoodOrange, club + " (serie A1)", 448 - 235},
      // The longest commentary sentence with the longest surname, past the
      // event's icon.
      {"Cronaca, the comment", &g_FontArial8, "Quinto fallo di Kalogeropoulos, deve lasciare il campo",
       310 - 13 - 8},
  };
  for (const Case& c : cases) {
    Label label;
    label.Init(0, 0, c.text, *c.font);
    FitLabelText(&label, c.box, *c.font);
    EXPECT_EQ(label.text, c.text) << c.where;
    EXPECT_LE(label.TextWidth(), c.box) << c.where;
  }
}

// Boxes whose text wraps: within their lines, no word wider than the box.
TEST_F(TextFit, LongTextsWrapInsideTheirBoxes) {
  struct Case {
    const char* where;
    std::string text;
    int width, lines;
  };
  const Case cases[] = {
      {"the Super Lega draw, a slot", "Karaburun Yeni Idman Yurdu", 104, 2},
      {"the Super Lega draw, the widest word", "Stade Clermont-les-Vignes", 104, 2},
      {"the training list's description, with the exercise's name",
       "Stoppate e protezione del ferro: I lunghi lavorano sul tempo di salto per stoppare senza fallo e "
       "sull'aiuto difensivo sotto canestro.",
       150, 7},
  };
  for (const Case& c : cases) {
    Label label;
    label.Init(0, 0, c.text, g_FontArial8);
    label.wordWrap = true;
    label.wrapWidth = c.width;
    EXPECT_LE(label.LineCount(), c.lines) << c.where;
    std::size_t start = 0;
    while (start < c.text.size()) {
      std::size_t end = c.text.find(' ', start);
      if (end == std::string::npos) end = c.text.size();
      EXPECT_LE(g_FontArial8->TextWidth(c.text.substr(start, end - start)), c.width) << c.where;
      start = end + 1;
    }
  }
}

TEST_F(TextFit, ATextTooWideForEveryFontIsCutWithADot) {
  Label label;
  label.Init(0, 0, "Club Baloncesto Cerroblanco", g_FontGood);
  FitLabelText(&label, 133, g_FontGood);
  EXPECT_EQ(label.font, g_FontArial8);
  EXPECT_EQ(label.text.back(), '.');
  EXPECT_LE(label.TextWidth(), 133);
  label.text = "Aquile";
  FitLabelText(&label, 133, g_FontGood);
  EXPECT_EQ(label.font, g_FontGood) << "a short text gets its own font back";
}

}  // namespace
