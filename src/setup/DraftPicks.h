#pragma once
// The picks of a draft: twelve rounds in which every club of the drafted
// division picks one player from the pool (its players not yet chosen and
// every free player), computer clubs by rating and role, managers by hand.
// The draft screen and the tests share these functions.

#include <string>

#include "setup/DraftGlobals.h"

constexpr int kDraftRounds = 12;
constexpr int kDraftRoles = 5;

extern int g_DraftTeamCount;  // clubs in the drafted division
extern int g_DraftRound;      // 1..12; 13 once the draft is over
extern int g_DraftPosition;   // 1..n: the position that picks next
// IdGiocatore of each pick by position and round, 0 for none.
extern int g_DraftPicks[kDraftOrderSize][kDraftRounds + 1];
// Players of each role a computer club has taken, by its IdCalendario.
extern int g_DraftRoleCounts[kDraftOrderSize][kDraftRoles + 1];
// The slots of the managers in this draft in the order their clubs pick.
extern int g_DraftTurnQueue[kMaxManagers + 1];
extern int g_DraftTurnIndex;  // the queue entry whose manager picks next
extern bool g_DraftStarted;
extern bool g_DraftFreeView;  // the pool grid shows instead of the turns
extern int g_DraftShownClub;  // IdCalendario of the club in the club list

// What one step of the draft did.
enum DraftStep {
  DraftStepOver,         // round 12 is behind: nothing left to pick
  DraftStepManagerTurn,  // a manager picks at the position: the draft waits for him
  DraftStepPicked,       // the computer club at the position picked
  DraftStepPassed,       // nothing to pick: the position passed its turn on
};

// Clears picks, counts and the turn queue; round 1, position 1.
void ResetDraftState();
// The managers of this draft in the order of their clubs.
void BuildDraftTurnQueue();
// The next manager of the queue, cyclically.
void NextDraftTurnManager();
// Past the last position: position 1 of the next round. True when a new
// round began.
bool AdvanceDraftRound();
// The manager slot that picks at the position, 0 for a computer club.
int DraftTurnManager();
// The pool's select text with an order (" ORDER BY ...").
std::string DraftPoolQuery(const char* order);
// A select over the drafted division's players followed by `condition`.
std::string DraftDivisionQuery(const char* condition);
// One step: the round advanced, then a computer club's pick, a manager's
// turn, or a turn passed on. *player gets the id of a computer pick.
DraftStep RunDraftStep(int* player);
// The computer club at the position takes the best pool player its role
// rule allows, else the best one left; the position moves on. Returns his
// id, 0 for an empty pool.
int PickForComputerClub();
// The manager whose turn it is takes the player: 0, or MsgSelectPlayer for
// no pool player, MsgRoleCovered when his club has three of that role. On a
// pick the position and the turn move on.
int PickForManager(int player);
// Every unchosen player of the division becomes a free agent; then the next
// draft is looked for.
void FinishDraftRows();
