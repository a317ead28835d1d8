/*
 * Ties each setup screen id to the function that builds it. The builders are passed as functions
 * and not called here, so registering creates no widgets and reads no rows. A screen id requested
 * through g_RequestedScreen, such as ScreenCupDraw after the sponsors, needs its pair in this
 * list.
 */
#include "setup/SetupScreens.h"

#include "setup/CupDrawScreen.h"
#include "setup/DraftOrderScreen.h"
#include "setup/DraftScreen.h"
#include "setup/FriendliesScreen.h"
#include "setup/JerseyNumbersScreen.h"
#include "setup/ManagersScreen.h"
#include "setup/SaveLoadScreen.h"
#include "setup/SponsorScreen.h"
#include "setup/TeamChoiceScreen.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"

void RegisterSetupScreens() {
  RegisterScreenBuilder(ScreenManagers, BuildManagersScreen);
  RegisterScreenBuilder(ScreenTeamChoice, BuildTeamChoiceScreen);
  RegisterScreenBuilder(ScreenDraftOrder, BuildDraftOrderScreen);
  RegisterScreenBuilder(ScreenDraft, BuildDraftScreen);
  RegisterScreenBuilder(ScreenJerseyNumbers, BuildJerseyNumbersScreen);
  RegisterScreenBuilder(ScreenSponsor, BuildSponsorScreen);
  RegisterScreenBuilder(ScreenCupDraw, BuildCupDrawScreen);
  RegisterScreenBuilder(ScreenFriendlies, BuildFriendliesScreen);
  RegisterScreenBuilder(ScreenSaveLoad, BuildSaveLoadScreen);
}
