#include "setup/MainMenu.h"

#include <cstdio>

#include "db/DbConnection.h"
#include "platform/KitFiles.h"
#include "season/SeasonGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Label.h"

namespace {

struct MenuButton {
  const char* file;
  int cellWidth;
  int cellHeight;
  int x;
  int y;
  MainMenuChoice choice;
};

// In the order they are added (button ids 1 to 4).
constexpr MenuButton kMenuButtons[] = {
    {"Graphics/Btn/Tervane_Nuova2.rvk", 285, 90, 100, 110, MainMenuNewGame},
    {"Graphics/Btn/Tervane_Carica2.rvk", 285, 90, 105, 435, MainMenuLoad},
    {"Graphics/Btn/Tervane_Credits2.rvk", 65, 170, 35, 240, MainMenuCredits},
    {"Graphics/Btn/Tervane_Esci2.rvk", 55, 115, 400, 265, MainMenuQuit},
};
// Normal, hover and pressed; no animation.
constexpr int kMenuButtonFrames = 3;
constexpr int kSeasonX = 630, kSeasonY = 316;

// The last reset of the working copy failed: there is no working copy.
bool g_MenuResetFailed = false;

// A new game or a load always starts from the master database, in place of
// the old working copy. When the copy fails the player is told, and a new
// game tries it again.
// A folder moved or replaced under the game is not its to write: the player
// is told, and the game stays open (a load says the same).
bool ResetWorkingDatabase() {
  const int problem = !KitUserDirStillLocked() ? MsgUserDirTaken
                      : !DbFreshWorkingCopy()  ? MsgFileCopyFailed
                                               : 0;
  g_MenuResetFailed = problem != 0;
  if (problem != 0) RequestNotice(problem);
  return problem == 0;
}

}  // namespace

void RegisterMainMenuScreens() {
  RegisterScreenBuilder(ScreenMainMenu, BuildMainMenuScreen);
  RegisterScreenBuilder(ScreenCredits, BuildCreditsScreen);
}

void BuildMainMenuScreen() {
  ResetWorkingDatabase();
  for (const MenuButton& m : kMenuButtons) {
    auto* button = new Button;
    button->Load(g_Screen, m.file, m.cellWidth, m.cellHeight, kMenuButtonFrames, kMenuButtonFrames, 0);
    button->onLeftClickValue = OnMainMenuButton;
    button->userValue = m.choice;
    button->Move(m.x, m.y);
    g_ScreenLayer->AddButton(button);
  }
  // Under the game's name, the season of the game loaded or left last (the
  // first season before any game).
  char season[32];
  std::snprintf(season, sizeof season, "Stagione %d-%d", g_SeasonYear, g_SeasonYear + 1);
  auto* label = new Label;
  label->Init(kSeasonX, kSeasonY, season, g_FontHeadOrange);
  label->SetAlignment(LabelAlignCentre);
  g_ScreenLayer->AddLabel(label);
}

void OnMainMenuButton(int choice) {
  switch (choice) {
    case MainMenuNewGame:
      // A new game never starts on what an earlier game left: the failed copy is tried again.
      if (g_MenuResetFailed && !ResetWorkingDatabase()) break;
      g_RequestedScreen = ScreenManagers;
      break;
    case MainMenuLoad:
      g_RequestedScreen = ScreenSaveLoad;
      break;
    case MainMenuCredits:
      g_RequestedScreen = ScreenCredits;
      break;
    case MainMenuQuit:
      g_MessageCallback = QuitProgram;
      g_MessageId = MsgQuitGame;
      break;
    default:
      break;
  }
}

void QuitProgram() { RequestQuit(); }

void ConfirmAbandonSetup() {
  g_MessageCallback = GoToMainMenu;
  g_MessageId = MsgAbandonSetup;
}

void GoToMainMenu() { g_RequestedScreen = ScreenMainMenu; }
