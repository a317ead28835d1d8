// The generated pictures of the club screens have the sizes and frame counts
// the screens load them with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ImageFile.h"

namespace {

TEST(ClubPictures, EveryPictureHasItsCellsAndFrames) {
  struct Picture {
    const char* file;
    int cellWidth, cellHeight, cells;  // buttons hold an unused cell 0 before their frames
  };
  const Picture pictures[] = {
      {"Graphics/Btn/Dimissioni_Blu.rvk", 82, 22, 5}, {"Graphics/Btn/Squadra_Blu.rvk", 82, 22, 5},
      {"Graphics/Btn/Manager_Blu.rvk", 82, 22, 5},    {"Graphics/GUI/B_ArrowBlu.rvk", 29, 29, 12},
      {"Graphics/Btn/B_Elimina.rvk", 29, 29, 5},      {"Graphics/GUI/PalmAll.rvk", 150, 20, 1},
      {"Graphics/Loghi/Utenti_Blu.rvk", 23, 23, 4},   {"Graphics/Sfondi/Sf601.rvk", 800, 600, 1},
      {"Graphics/Sfondi/Sf602.rvk", 800, 600, 1},     {"Graphics/Sfondi/Sf603.rvk", 800, 600, 1},
      {"Graphics/Sfondi/Sf604.rvk", 800, 600, 1},
  };
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.file);
    int width = 0, height = 0;
    std::vector<uint16_t> pixels;
    ASSERT_TRUE(ReadImageFile(std::string(TARVOLA_TEST_DATA_DIR) + "/" + p.file, &width, &height, &pixels));
    EXPECT_EQ(width, p.cellWidth * p.cells);
    EXPECT_EQ(height, p.cellHeight);
  }
}

}  // namespace
