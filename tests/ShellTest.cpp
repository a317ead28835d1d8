#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/KitClock.h"
#include "platform/KitEvents.h"
#include "platform/KitFatal.h"
#include "platform/KitFiles.h"
#include "platform/KitInput.h"
#include "platform/KitScreen.h"
#include "shell/Main.h"
#include "shell/ShellGlobals.h"

namespace {
[[noreturn]] void ThrowFatal(const std::string& text) { throw std::runtime_error(text); }

void DrainEvents() {
  KitEvent event;
  while (KitPollEvent(&event)) {
  }
}

TEST(ShellTest, FramesStartAtLeast33MsApartWithoutCatchUp) {
  struct Case {
    uint32_t start;
    uint32_t frameTook;
    uint32_t nextFrameAt;
  };
  const Case cases[] = {
      {1000, 5, 1033},          // a short frame waits for the rest
      {1000, 33, 1033},         // exactly on time: no wait
      {1000, 200, 1200},        // a slow frame: the next one follows at once
      {0xFFFFFFF0u, 10, 0x11},  // the tick count wraps during the frame
      {0xFFFFFFF0u, 40, 0x18},  // ... and during a frame that was too slow
  };
  for (const Case& c : cases) {
    KitUseVirtualClock(c.start, 0);
    const uint32_t frameStart = KitTicks();
    KitAdvanceVirtualClock(c.frameTook);
    WaitForFrameEnd(frameStart);
    EXPECT_EQ(KitTicks(), c.nextFrameAt) << "start " << c.start << ", frame took " << c.frameTook;
  }
}

TEST(ShellTest, TypedCharacterSurvivesOnlyUntilTheNextKeyMessage) {
  g_MovieSkip = 0;
  WindowProc(KitEvent{KitEventChar, 'a'});
  EXPECT_EQ(g_LastChar, 'a');
  EXPECT_EQ(g_MovieSkip, 1);
  // The mouse and the window's other messages leave it alone.
  WindowProc(KitEvent{KitEventOther, 0});
  WindowProc(KitEvent{KitEventActivate, 1});
  EXPECT_EQ(g_LastChar, 'a');
  WindowProc(KitEvent{KitEventKey, 0});
  EXPECT_EQ(g_LastChar, 0);
  EXPECT_EQ(g_MovieSkip, 1);  // the movie stays stopped

  WindowProc(KitEvent{KitEventChar, 0xE0});
  WindowProc(KitEvent{KitEventChar, 'b'});
  EXPECT_EQ(g_LastChar, 'b');
  g_LastChar = 0;
}

TEST(ShellTest, FocusDecidesWhetherFramesRun) {
  KitUseVirtualClock(500, 0);
  DrainEvents();
  KitPushEvent(KitEvent{KitEventActivate, 0});
  g_FrameStartTick = 7;
  int exitCode = -1;
  // Inactive: the pass waits for messages and runs no frame.
  EXPECT_TRUE(RunMessageLoopPass(&exitCode));
  EXPECT_EQ(g_AppActive, 0);
  EXPECT_EQ(g_FrameStartTick, 7u);
  EXPECT_EQ(KitTicks(), 500u);
  WindowProc(KitEvent{KitEventActivate, 1});
  EXPECT_EQ(g_AppActive, 1);
}

TEST(ShellTest, StartUpErrorsShowTheirTexts) {
  KitSetFatalHandler(ThrowFatal);
  struct Case {
    int kind;
    std::string text;
  };
  const Case cases[] = {
      {StartupErrorDisplay, "Impossibile settare una modalit\xE0 video adeguata!"},
      {StartupErrorInput, "Impossibile gestire le periferiche di Input!"},
      {StartupErrorWindow, "Impossibile creare la finestra principale!"},
      {StartupErrorFolderInUse, "Un'altra partita di Tarvola sta gi\xC3\xA0 usando la cartella " +
                                    KitUserDir() + ": chiudila prima di avviarne una nuova."},
      // No lock was tried here: the sentence of a lock file that cannot be made.
      {StartupErrorFolderUnusable,
       "Impossibile usare il file " + KitUserDir() +
           "/tarvola.lock: non si pu\xC3\xB2 n\xC3\xA9 creare n\xC3\xA9 aprire! Controlla i permessi "
           "della cartella e avvia di nuovo Tarvola."},
  };
  for (const Case& c : cases) {
    try {
      ShowStartupError(c.kind);
      ADD_FAILURE() << "kind " << c.kind << " showed nothing";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.text);
    }
  }
  EXPECT_NO_THROW(ShowStartupError(StartupErrorFolderUnusable + 1));
  EXPECT_NO_THROW(ShowStartupError(-1));
  KitSetFatalHandler(nullptr);
}

TEST(ShellTest, QuitFadesToBlackThenClosesWithStatusZero) {
  KitUseVirtualClock(0, 0);
  DrainEvents();
  g_AppActive = 1;
  g_Screen = new KitScreen;
  ASSERT_EQ(g_Screen->CreateFullScreen(8, 6, 16, 1), 0);
  g_Input = new KitInput;
  g_Screen->Back()->Fill(0xFFFF);
  g_Screen->Flip();

  FadeOutAndClose();
  EXPECT_GE(KitTicks(), 2000u);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(g_Screen->Front()->PixelAt(x, y), 0);

  // The close request is handled before any further frame.
  int exitCode = -1;
  EXPECT_FALSE(RunMessageLoopPass(&exitCode));
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(g_Screen, nullptr);
  EXPECT_EQ(g_Input, nullptr);
}
}  // namespace
