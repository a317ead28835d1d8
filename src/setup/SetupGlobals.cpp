/*
 * Holds the state that the setup code shares: the manager slots and the option mirrors with their
 * starting values. The per-manager arrays have kMaxManagers + 1 elements, so a slot number indexes
 * them directly.
 */
#include "setup/SetupGlobals.h"

int g_NumManagers = 1;
int g_CurrentManager = 1;
int g_ManagerTeam[kMaxManagers + 1] = {};
char g_ManagerName[kMaxManagers + 1][kManagerNameSize] = {};
char g_ManagerTeamName[kMaxManagers + 1][kManagerTeamNameSize] = {};
int g_ManagerLeague[kMaxManagers + 1] = {};
int g_ManagerGroup[kMaxManagers + 1] = {};
int g_ManagerCalendarSlot[kMaxManagers + 1] = {};
bool g_ManagerTurnDone[kMaxManagers + 1] = {};

bool g_OptDraft = false;
bool g_OptTeamOffers = false;
int g_OptSimStep = 0;
int g_OptMatchSpeed = 80;
bool g_OptAgeing = true;
bool g_OptSacking = true;
