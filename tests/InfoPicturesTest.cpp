// The generated pictures of the info box: a help page for every game screen,
// the panels and tab pages at their sizes, the buttons' strips; and the
// wrapping that lays out the help texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/TextWrap.h"
#include "platform/ImageFile.h"
#include "shell/ScreenDispatcher.h"

namespace {

// Reads picture files from the test data folder and compares their sizes with the ones expected,
// then tries the text wrapping on its own. PictureSize prefixes the folder, hands back width and
// height and drops the pixels; false means that the file could not be read, so callers assert on
// it before they look at the size.
bool PictureSize(const std::string& file, int* width, int* height) {
  std::vector<uint16_t> pixels;
  return ReadImageFile(std::string(TARVOLA_TEST_DATA_DIR "/") + file, width, height, &pixels);
}

TEST(InfoPictures, EveryGameScreenHasItsHelpPage) {
  int pages = 0;
  for (int id = 100; id <= 806; ++id) {
    // The ids have gaps, so the range is walked whole and IsScreenId decides which numbers need a
    // page. A screen numbered outside 100 to 806 would not be looked at.
    if (!IsScreenId(id)) continue;
    ++pages;
    int w = 0, h = 0;
    ASSERT_TRUE(PictureSize("Graphics/Sfondi/Help/" + std::to_string(id) + ".rvk", &w, &h)) << id;
    EXPECT_EQ(w, 602);
    EXPECT_EQ(h, 402);
  }
  // Without this count the loop would pass even if IsScreenId accepted nothing. Adding or removing
  // a screen in the range means changing the number.
  EXPECT_EQ(pages, 30);
}

TEST(InfoPictures, PanelsPagesAndButtonsHaveTheirSizes) {
  // Button pictures are strips with the frames side by side, so the width is one frame's width
  // times the number of frames: 88 * 4 is 352 for a close button 88 wide.
  const struct {
    const char* file;
    int width, height;
  } pictures[] = {
      {"Graphics/Sfondi/SfInfoGioc.rvk", 602, 402},
      {"Graphics/Sfondi/SfConf.rvk", 602, 402},
      {"Graphics/Sfondi/SfInfoSq.rvk", 602, 402},
      {"Graphics/Sfondi/SfInfoGiocTAB2.rvk", 570, 315},
      {"Graphics/Sfondi/SfInfoGiocTAB3.rvk", 570, 315},
      {"Graphics/Sfondi/SfInfoSqTAB2.rvk", 570, 315},
      {"Graphics/Btn/InfoBox_Chiudi.rvk", 88 * 4, 26},
      {"Graphics/Btn/InfoBox_Offri.rvk", 88 * 4, 26},
      {"Graphics/Btn/InfoBox_Taglia.rvk", 88 * 4, 26},
      {"Graphics/Btn/InfoBox_Preferiti.rvk", 128 * 4, 26},
      {"Graphics/Btn/InfoBox_TogliPref.rvk", 128 * 4, 26},
      {"Graphics/Btn/InfoBox_Rinnovo.rvk", 128 * 4, 26},
      {"Graphics/Btn/InfoTabGen.rvk", 85 * 3, 21},
      {"Graphics/Btn/InfoTabStat.rvk", 85 * 3, 21},
      {"Graphics/Btn/InfoTabMer.rvk", 85 * 3, 21},
      {"Graphics/Btn/InfoTabStaff.rvk", 85 * 3, 21},
      {"Graphics/Btn/Btn_frecSx.rvk", 17 * 5, 17},
      {"Graphics/Btn/Btn_frecDx.rvk", 17 * 5, 17},
      {"Graphics/GUI/B_ArrowBlu.rvk", 29 * 12, 29},  // four states and seven frames of its light
      {"Graphics/Loghi/BaseConf.rvk", 100, 19},
  };
  for (const auto& p : pictures) {
    int w = 0, h = 0;
    ASSERT_TRUE(PictureSize(p.file, &w, &h)) << p.file;
    EXPECT_EQ(w, p.width) << p.file;
    EXPECT_EQ(h, p.height) << p.file;
  }
}

TEST(InfoPictures, HelpTextIsWrappedAtWordsAndRefusedWhenItDoesNotFit) {
  std::vector<std::string> lines;
  const std::string font = "DejaVuSans.ttf";
  ASSERT_TRUE(WrapText("uno due tre quattro\n\ncinque", font, 14, 80, 10, &lines));
  // At least four lines means that the first paragraph was broken at least once: two lines of it,
  // the blank one and "cinque". The exact number depends on the font's measures and is left open.
  ASSERT_GE(lines.size(), 4u);
  // The empty line is let through first, since front() may not be called on an empty string.
  for (const std::string& line : lines) EXPECT_TRUE(line.empty() || line.front() != ' ') << line;
  EXPECT_EQ(lines[lines.size() - 2], "");  // the paragraph break
  EXPECT_EQ(lines.back(), "cinque");
  // Joining the lines again with single spaces shows that wrapping lost, repeated or split no
  // word.
  std::string joined;
  for (const std::string& line : lines)
    if (!line.empty()) joined += (joined.empty() ? "" : " ") + line;
  EXPECT_EQ(joined, "uno due tre quattro cinque");

  EXPECT_FALSE(WrapText("precipitevolissimevolmente", font, 14, 60, 10, &lines));     // a word too wide
  EXPECT_FALSE(WrapText("uno due tre quattro cinque sei", font, 14, 40, 2, &lines));  // too many lines
  // Width 400 and ten lines leave ample room, so the refusal can only come from the lack of words.
  EXPECT_FALSE(WrapText("\n\n", font, 14, 400, 10, &lines));                          // no text
}

}  // namespace
