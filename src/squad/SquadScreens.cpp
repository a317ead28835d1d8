/*
 * Ties the four squad screen ids to the functions that build them, and gives a role number its
 * short word, the range test keeping the index inside the table.
 */
#include "squad/SquadScreens.h"

#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"

void RegisterSquadScreens() {
  RegisterScreenBuilder(ScreenConvocation, BuildConvocationScreen);
  RegisterScreenBuilder(ScreenTraining, BuildTrainingScreen);
  RegisterScreenBuilder(ScreenTactics, BuildTacticsScreen);
  RegisterScreenBuilder(ScreenInfirmary, BuildInfirmaryScreen);
}

const char* RoleWord(int role) {
  static const char* const kWords[] = {"", "PM", "G", "AP", "AG", "C"};
  return role >= 1 && role <= 5 ? kWords[role] : "";
}
