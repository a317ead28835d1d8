#pragma once
// The human managers of the running game (slots 1 to 4; element 0 unused)
// and the mirrors of the Opzioni row.

constexpr int kMaxManagers = 4;
constexpr int kManagerNameSize = 50;      // first name, a blank and surname, with the zero
constexpr int kManagerTeamNameSize = 32;  // "<Nessuna Squadra>" for a manager without a club

extern int g_NumManagers;                    // 1 to 4
extern int g_CurrentManager;                 // the slot whose turn it is
extern int g_ManagerTeam[kMaxManagers + 1];  // club id, 0 for none
extern char g_ManagerName[kMaxManagers + 1][kManagerNameSize];
extern char g_ManagerTeamName[kMaxManagers + 1][kManagerTeamNameSize];
extern int g_ManagerLeague[kMaxManagers + 1];        // the club's league, 1 to 6
extern int g_ManagerGroup[kMaxManagers + 1];         // 1 Serie A1, 2 Serie A2
extern int g_ManagerCalendarSlot[kMaxManagers + 1];  // the club's IdCalendario
extern bool g_ManagerTurnDone[kMaxManagers + 1];     // ended his turn since the last advance

// Opzioni mirrors.
extern bool g_OptDraft;       // Draft
extern bool g_OptTeamOffers;  // OfferteSq
extern int g_OptSimStep;      // StepSim, 0 to 2
extern int g_OptMatchSpeed;   // VelPartita: ms of the live-match timer per game second
extern bool g_OptAgeing;      // Invecchiamento
extern bool g_OptSacking;     // Esonero
