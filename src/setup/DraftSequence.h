#pragma once
// The drafts of a new game with the draft option: one for every league
// division (Serie A1 or A2 of the six leagues) that holds a manager's club,
// in league order, each with its own picking order.

// Every free player (IdSquadra 0) gets CampDraft := one of the managers'
// leagues, at random (the generator reseeded from the clock first).
void AssignDraftLeagues();
// The first division holding a manager's club becomes g_DraftLeague and
// g_DraftGroup, with its managers marked in g_ManagerInDraft.
void FindFirstDraft();
// After a draft: the next such division in the order (1, A1), (1, A2),
// (2, A1) ... (6, A2), or g_DraftsFinished when none is left.
void FindNextDraft();
// The number of clubs in the drafted division.
int DraftTeamCount();
// g_DraftOrder[1..n] := a permutation of the calendar slots 1..n, the
// generator reseeded from the clock before every position.
void ShuffleDraftOrder(int n);
