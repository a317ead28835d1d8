#include "setup/SetupScreens.h"

#include "setup/FriendliesScreen.h"
#include "setup/ManagersScreen.h"
#include "setup/SaveLoadScreen.h"
#include "setup/TeamChoiceScreen.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"

void RegisterSetupScreens() {
  RegisterScreenBuilder(ScreenManagers, BuildManagersScreen);
  RegisterScreenBuilder(ScreenTeamChoice, BuildTeamChoiceScreen);
  RegisterScreenBuilder(ScreenFriendlies, BuildFriendliesScreen);
  RegisterScreenBuilder(ScreenSaveLoad, BuildSaveLoadScreen);
}
