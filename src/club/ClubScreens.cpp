/*
 * Ties each club screen's id to the function that builds it, so the dispatcher can open it.
 */
#include "club/ClubScreens.h"

#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"

void RegisterClubScreens() {
  RegisterScreenBuilder(ScreenStaff, BuildStaffScreen);
  RegisterScreenBuilder(ScreenPalmares, BuildPalmaresScreen);
  RegisterScreenBuilder(ScreenConfidence, BuildConfidenceScreen);
  RegisterScreenBuilder(ScreenManagerProfile, BuildManagerProfileScreen);
}
