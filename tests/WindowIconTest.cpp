// The window takes the generated emblem as its icon.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/KitScreen.h"

namespace {

TEST(WindowIcon, TheEmblemBecomesTheIconAndAMissingFileChangesNothing) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  unsetenv("TARVOLA_HEADLESS");
  EXPECT_FALSE(KitSetWindowIcon(TARVOLA_TEST_DATA_DIR "/Graphics/Icona.rvk"));  // no window yet
  ASSERT_TRUE(KitCreateMainWindow("Tarvola", 800, 600));
  EXPECT_TRUE(KitSetWindowIcon(TARVOLA_TEST_DATA_DIR "/Graphics/Icona.rvk"));
  EXPECT_FALSE(KitSetWindowIcon(TARVOLA_TEST_DATA_DIR "/Graphics/Nessuna.rvk"));
  KitDestroyMainWindow();
}

}  // namespace
