#pragma once
// The new-game wizard's draft: which league division is being drafted, the
// managers whose club is in it and the picking order of its clubs.

#include "setup/SetupGlobals.h"

constexpr int kDraftOrderSize = 21;  // element k (1..n): IdCalendario of the club picking k-th

extern int g_DraftLeague;                       // league code 1..6 being drafted, 0 before the first draft
extern int g_DraftGroup;                        // 1 Serie A1, 2 Serie A2; 0 before the first draft
extern int g_ManagerInDraft[kMaxManagers + 1];  // 1 for the managers whose club is in the drafted division
extern int g_DraftOrder[kDraftOrderSize];
extern int g_DraftOrderClubs[kDraftOrderSize];  // element k: Squadre.Id of the club picking k-th
extern bool g_DraftsFinished;                   // no further division holds a manager's club
