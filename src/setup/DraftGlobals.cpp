/*
 * Holds the draft state shared by the order screen and the picks.
 */
#include "setup/DraftGlobals.h"

int g_DraftLeague = 0;
int g_DraftGroup = 0;
int g_ManagerInDraft[kMaxManagers + 1] = {};
int g_DraftOrder[kDraftOrderSize] = {};
int g_DraftOrderClubs[kDraftOrderSize] = {};
bool g_DraftsFinished = false;
