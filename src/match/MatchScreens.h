#pragma once
// The screens of the live match: the match itself (1100), the in-match
// tactics (1101), the scheme statistics (1102), the box score (1103) and the
// play-by-play report (1104). The in-match screens come back to 1100.

// Registers the builders of screens 1100 to 1104.
void RegisterMatchScreens();

// --- Screen 1100 ---
// Where the bench panel's top stands (601 closed, below the screen; 392 open)
// and which way it slides next.
extern int g_BenchPanelY;
extern int g_BenchPanelDir;
// Gioca / Pausa shows "Gioca": the match stands still.
extern bool g_PauseButtonShowsPlay;
constexpr int kBenchPanelClosedY = 601;
constexpr int kBenchPanelOpenY = 392;

void BuildLiveMatchScreen();
// The match timer's call: one second of the engine, then the court lists and
// the reason line brought up to date.
void PlayLiveSecond();
// Gioca / Pausa: starts or stops the match; while a manager's side must
// first replace a player it opens that side's bench instead.
void ToggleMatchPause();
void LeaveLiveMatch();
void OpenBenchTeam0();
void OpenBenchTeam1();
void CloseBenchPanel();
void SlideBenchPanel();
void SubstituteFromBench(int team);
void SelectOnCourtTeam0();
void SelectOnCourtTeam1();
void FillBenchPanel(int team);

// --- Screen 1101 ---
// One defence of the tactics screen's combo box: its Schemi.Id (-1 the
// man-to-man marking) and the managing slot's training level of it.
struct DefenceOption {
  int id;
  int level;
};
constexpr int kMaxDefenceOptions = 20;
extern DefenceOption g_DefenceOptions[kMaxDefenceOptions];
extern int g_DefenceOptionCount;
extern int g_MatchupPick;

void BuildMatchTacticsScreen();
void ShowSchemeDetails();
void AddSetPlay();
void RemoveSetPlay();
void ChooseDefence();
void PickMarker(int slot);
void AssignMarker(int slot);
void ApplyMatchTactics();
// The training level of a scheme in words ("Mai allenato" .. "Ottimo").
const char* TrainingLevelWords(int level);

// --- Screen 1102 ---
void BuildMatchSchemeStatsScreen();
void ShowPlayStats();
// Label texts of a play's free throws, twos or threes: "3 / 5  60.0 %".
void FormatShotShare(char* out, int size, int made, int tried);

// --- Screen 1103 ---
extern int g_BoxScoreTeam;
void BuildMatchBoxScoreScreen();
void FillBoxScore(int team);
void ShowOtherTeamBoxScore();

// --- Screen 1104 ---
void BuildMatchReportScreen();
void ChooseReportTeam();
void FillMatchReport();
// The WHERE conditions of the report for the three combo boxes' entries.
void MatchReportConditions(int teamEntry, int playerEntry, int periodEntry, char* out, int size);
