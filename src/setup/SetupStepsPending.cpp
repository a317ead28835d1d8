// The cup-draw step is not a screen yet: once the European groups are
// drawn the friendlies follow.

#include "setup/SetupStepsPending.h"

#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"

void ContinueAfterEuropeanGroups() { g_RequestedScreen = ScreenFriendlies; }
