// The generated pictures of the new-game steps and the save and load screen
// have the sizes and frame counts the screens load them with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ImageFile.h"

namespace {

// Decodes each listed picture from the test data folder and compares its whole size with a table
// of cell sizes and cell counts. The cells of a picture lie side by side in one row, so the count
// multiplies the width and leaves the height alone. The pixels are read but not looked at: a
// picture with the right size and wrong contents still passes.
TEST(SetupPictures, EveryPictureHasItsCellsAndFrames) {
  struct Picture {
    // Path relative to the test data folder, joined to it with a slash below.
    const char* file;
    // A button's count is therefore five, one more than its states; a plain background has one
    // cell, the whole 800 by 600 picture.
    int cellWidth, cellHeight, cells;  // buttons hold an unused cell 0 before their four frames
  };
  const Picture pictures[] = {
      {"Graphics/Btn/Avanti.rvk", 199, 35, 5},
      {"Graphics/Btn/AnnullaBig.rvk", 199, 35, 5},
      {"Graphics/Btn/Aggiungi.rvk", 82, 22, 5},
      {"Graphics/Btn/Elimina.rvk", 82, 22, 5},
      {"Graphics/Btn/Aggiungi_Blu.rvk", 82, 22, 5},
      {"Graphics/Btn/Elimina_Blu.rvk", 82, 22, 5},
      {"Graphics/Btn/Salva_Blu.rvk", 82, 22, 5},
      {"Graphics/Btn/SaveAnnulla.rvk", 180, 40, 5},
      {"Graphics/Btn/SaveCarica.rvk", 180, 40, 5},
      {"Graphics/GUI/B_ArrowBlu.rvk", 29, 29, 12},  // four states and seven frames of its light
      {"Graphics/Btn/B_Elimina.rvk", 29, 29, 5},
      {"Graphics/Btn/Btn_Calendario.rvk", 38, 28, 5},
      {"Graphics/GUI/TextBlu.rvk", 150, 20, 1},
      {"Graphics/GUI/Text300Blu.rvk", 300, 20, 1},
      {"Graphics/GUI/ImgFlags.rvk", 44, 33, 6},
      {"Graphics/GUI/ImgSerieA.rvk", 25, 18, 2},
      {"Graphics/Loghi/UtentiSmall.rvk", 16, 16, 4},
      {"Graphics/Loghi/TipoSave.rvk", 14, 14, 2},
      {"Graphics/Loghi/Ck_Calendario_Red.rvk", 40, 30, 1},
      {"Graphics/Sfondi/SF001.rvk", 800, 600, 1},
      {"Graphics/Sfondi/SF002.rvk", 800, 600, 1},
      {"Graphics/Btn/SettaCanotta.rvk", 50, 60, 5},
      {"Graphics/Btn/Auto.rvk", 82, 22, 5},
      {"Graphics/Btn/Scegli_Blu.rvk", 82, 22, 5},
      {"Graphics/Sfondi/SF006.rvk", 800, 600, 1},
      {"Graphics/Btn/Inizia.rvk", 82, 22, 5},
      {"Graphics/Sfondi/SF007.rvk", 800, 600, 1},
      {"Graphics/Sfondi/SF007b.rvk", 800, 600, 1},
      {"Graphics/Loghi/Can4.rvk", 50, 60, 2},
      {"Graphics/Loghi/Can23.rvk", 50, 60, 2},
      {"Graphics/GUI/ImgFlagswood2.rvk", 44, 33, 7},
      {"Graphics/Sfondi/SF005.rvk", 800, 600, 1},
      {"Graphics/Sfondi/SF008.rvk", 800, 600, 1},
      {"Graphics/Sfondi/Sf701a.rvk", 800, 600, 1},
      {"Graphics/Sfondi/Sf701b.rvk", 800, 600, 1},
      {"Graphics/Sfondi/SF003.rvk", 800, 600, 1},
      {"Graphics/Sfondi/SF004.rvk", 800, 600, 1},
      {"Graphics/Btn/Sorteggia.rvk", 82, 22, 5},
      {"Graphics/Btn/IniziaDraft.rvk", 82, 22, 5},
      {"Graphics/Btn/Acquista.rvk", 82, 22, 5},
      {"Graphics/Btn/GiocLiberi.rvk", 82, 22, 5},
      {"Graphics/Btn/MostraTurni.rvk", 82, 22, 5},
      {"Graphics/Btn/B_Info.rvk", 29, 29, 5},
      {"Graphics/GUI/ImgTurnoNumero.rvk", 267, 24, 1},
      {"Graphics/ImgTurniDraft.rvk", 108, 20, 1},
  };
  for (const Picture& p : pictures) {
    // Names the picture in a failure message, since all rows share the same checks.
    SCOPED_TRACE(p.file);
    int width = 0, height = 0;
    std::vector<uint16_t> pixels;
    // An unreadable picture ends the whole test here, leaving the rows after it unchecked; a wrong
    // size below is only recorded and the loop goes on.
    ASSERT_TRUE(ReadImageFile(std::string(TARVOLA_TEST_DATA_DIR) + "/" + p.file, &width, &height, &pixels));
    // For Avanti.rvk 199 x 5 = 995 pixels; for B_ArrowBlu.rvk 29 x 12 = 348, its twelve being the
    // unused cell, four states and seven light frames. Only the product is checked, so a cell
    // width and count wrong together could still match.
    EXPECT_EQ(width, p.cellWidth * p.cells);
    EXPECT_EQ(height, p.cellHeight);
  }
}

}  // namespace
