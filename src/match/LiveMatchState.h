#pragma once
// The live match: one match at a time, simulated second by second in memory.
// Team 0 is the home side, team 1 the away side; players are the rows 0..9 of
// each side's roster in the order it was loaded; on-court slot k is the
// position of PlayerRole k + 1 (slot 0 playmaker .. slot 4 centre).

#include <array>
#include <cstdint>

#include "db/RecordsMatch.h"
#include "db/RecordsPlayerSheets.h"
#include "db/RecordsTraining.h"
#include "match/BoxScore.h"

enum MatchSideControl {
  SidesTeam0Manager = -1,  // only team 0 is a manager's
  SidesBothManagers = 0,
  SidesTeam1Manager = 1,  // only team 1 is a manager's
};

enum DefenceType {
  DefenceManToMan = -1,
  DefenceZone32 = 1,
  DefenceZone23 = 2,
  DefenceZone131 = 3,
  DefenceZonePress = 4,
};

enum ShotKind { ShotPenetration = 1, ShotTwo = 2, ShotThree = 3 };

// The play of a possession: an attacking scheme's Schemi.Id (below 100) or one of these.
enum PlayId { PlayFree = 100, PlayFastBreak = 101, PlayTransition = 102 };

constexpr int kMatchTeams = 2;
constexpr int kMatchRosterRows = 10;
constexpr int kMatchStatRows = 11;  // row 10 is spare
constexpr int kOnCourt = 5;
constexpr int kPlayIds = 110;
constexpr int kPlayCounterValues = 9;
constexpr int kMatchMinutes = 100;  // minutes kept by the score-by-minute table
constexpr int kFullEnergy = 1000;
constexpr int kQuarterLength = 600;
constexpr int kRegulationEnd = 4 * kQuarterLength;
constexpr int kOvertimeLength = 300;
constexpr int kFoulOut = 5;  // personal fouls that send a player off

// A player's ratings as the engine reads them (Giocatori, copied at set-up).
enum MatchRatingColumn {
  RatingId = 0,
  RatingNumero = 1,
  RatingIdSquadra = 2,
  RatingTL = 3,
  RatingT2 = 4,  // T2 - 25
  RatingT3 = 5,  // T3 - 45
  RatingRD = 6,
  RatingRO = 7,
  RatingPer = 8,
  RatingRec = 9,
  RatingAss = 10,
  RatingFatica = 11,
  RatingST = 12,
  RatingFalli = 13,
  RatingCDif = 14,
  RatingCoff = 15,
  RatingVel = 16,
  RatingQTL = 17,
  RatingQT2 = 18,
  RatingQT3 = 19,
  RatingQT = 20,
  RatingExtra = 21,
  RatingGenerale = 22,
  RatingAllenabilita = 23,
  RatingInfortuni = 24,
  RatingMinuti = 25,
  RatingTitolare = 26,
  RatingRuolo = 27,
  RatingAvailable = 28,  // 1 may play, 0 fouled out or injured
  RatingNazione = 29,
};
constexpr int kMatchRatingColumns = 30;
constexpr int kRatingT2Offset = 25;
// The three-point rating as the live match holds it; the shot test takes half
// of it, as the quick simulation's R(200) < T3 + 10 does.
constexpr int kRatingT3Offset = 39;
using MatchRatingRow = std::array<int32_t, kMatchRatingColumns>;

// The live box score: the player id in column 0, the statistics in columns
// 1..17 (BoxScoreColumn), the energy in column 18.
constexpr int kMatchStatColumns = 25;
constexpr int kStatEnergy = 18;
using MatchStatRow = std::array<int32_t, kMatchStatColumns>;

// Per team and play id.
enum PlayCounter {
  CounterPoints = 0,
  CounterFreeThrowsMade = 1,
  CounterFreeThrowsTried = 2,
  CounterTwosMade = 3,
  CounterTwosTried = 4,
  CounterThreesMade = 5,
  CounterThreesTried = 6,
  CounterStealBalance = 7,
};
using PlayCounterRow = std::array<int32_t, kPlayCounterValues>;

// g_PointSplits entries.
enum PointSplit { SplitPaint = 0, SplitThrees = 1 };

// --- The match context, filled before the live match screen is requested ---
extern int g_MatchTeams[kMatchTeams];  // club ids, home first
extern int g_MatchSides;               // MatchSideControl
extern int g_MatchTeamManager[kMatchTeams];
extern char g_MatchTeamNames[kMatchTeams][32];
extern int g_MatchTeamFlag[kMatchTeams];  // each club's IdCampionato
extern char g_MatchCoachFirstNames[kMatchTeams][50];
extern char g_MatchCoachSurnames[kMatchTeams][80];
extern int g_MatchTacticsTeam;  // the side the in-match screens show

// --- Players ---
extern MatchRatingRow g_MatchRatings[kMatchTeams][kMatchRosterRows];
extern MatchStatRow g_MatchStats[kMatchTeams][kMatchStatRows];
extern MatchStatRow g_MatchTeamTotals[kMatchTeams];
extern PlayCounterRow g_PlayCounters[kMatchTeams][kPlayIds];
extern int g_PointSplits[kMatchTeams][8];
extern char g_MatchPlayerNames[kMatchTeams][kMatchRosterRows][2][200];  // first name, surname

// --- On court and bench ---
extern int g_OnCourt[kMatchTeams][kOnCourt];  // roster row of each slot
extern int g_Bench[kMatchTeams][kOnCourt];    // roster rows of the non-starters, -1 empty
extern int g_BenchCount[kMatchTeams];
extern int g_RosterCount[kMatchTeams];  // players still available
extern int g_StartingFive[kMatchTeams][kOnCourt];
extern int g_Matchup[kMatchTeams][kOnCourt];
extern int g_OnCourtModifier[kMatchTeams][kOnCourt];
extern int g_ShotTendencies[kMatchTeams][kMatchRosterRows][4];  // QTL, QT2, QT3, QT

// --- Plays and defences ---
extern int g_PlayWeights[kMatchTeams][10];
extern int g_PlayTable[kMatchTeams][kOnCourt][3];  // Schemi.Id, weight, training level
extern int g_CurrentPlay;
extern int g_Defence[kMatchTeams][2];  // DefenceType, parameter
// Each side's defence as the live screen names it, whoever chose it.
extern char g_DefenceName[kMatchTeams][30];

// --- Clock, score and flow ---
extern int g_MatchClock;
extern int g_MatchEndTime;
extern bool g_MatchPaused;
extern int g_PossessionTeam;
extern int g_PossessionCountdown;
extern int g_PossessionLength;
extern int g_MatchScore[kMatchTeams];
extern int g_ScoreByMinute[kMatchTeams][kMatchMinutes];
extern int g_TimeoutsLeft[kMatchTeams];
extern int g_TeamFouls[kMatchTeams];
extern int g_TimeoutCountdown[kMatchTeams];
extern bool g_InjuryDone;
extern int g_AiSubstitutionClock;
extern bool g_LiveMatchSetUp;

// --- Records held open for the match ---
extern GiocatoriRow41b g_MatchRosterRecords[kMatchTeams];
extern SchemiRow35c g_MatchDefences;  // the defences (Schemi with Tipo 0)
extern LogRow8 g_MatchLogRecord;      // the play-by-play (Log)

// True when the team is played by a manager under g_MatchSides.
bool IsManagerTeam(int team);
// The computer's team: 1 when only team 0 is a manager's, 0 when only team 1
// is, -1 when both are.
int ComputerTeam();

// Builds the whole state from the match context and the database.
void SetUpLiveMatch();
// Fills g_MatchTeamTotals: each column summed over the player rows 0..9.
void SumTeamMatchStats();
// Back to the idle values; empties the Log table row by row.
void ResetLiveMatch();
// Empties the play-by-play, row by row.
void EmptyMatchLog();

// The match as one second of play may change it: the players' figures and
// places, the plays and defences, the clock, the score and the flow.
struct LiveMatchMark {
  MatchRatingRow ratings[kMatchTeams][kMatchRosterRows];
  MatchStatRow stats[kMatchTeams][kMatchStatRows];
  PlayCounterRow counters[kMatchTeams][kPlayIds];
  int pointSplits[kMatchTeams][8];
  int onCourt[kMatchTeams][kOnCourt], bench[kMatchTeams][kOnCourt];
  int benchCount[kMatchTeams], rosterCount[kMatchTeams];
  int matchup[kMatchTeams][kOnCourt], modifier[kMatchTeams][kOnCourt];
  int playWeights[kMatchTeams][10], playTable[kMatchTeams][kOnCourt][3];
  int currentPlay;
  int defence[kMatchTeams][2];
  char defenceName[kMatchTeams][30];
  int clock, endTime;
  bool paused;
  int possessionTeam, possessionCountdown, possessionLength;
  int score[kMatchTeams], scoreByMinute[kMatchTeams][kMatchMinutes];
  int timeoutsLeft[kMatchTeams], teamFouls[kMatchTeams], timeoutCountdown[kMatchTeams];
  bool injuryDone;
  int aiSubstitutionClock;
};
LiveMatchMark MarkLiveMatch();
// Puts the match back as marked and reads the play-by-play again (rows
// written since the mark and then undone leave it).
void RestoreLiveMatch(const LiveMatchMark& mark);
// One second of play (LiveMatchTick), written whole or not at all: a second
// whose write finds the disk full is undone, in the database and in memory,
// the match stands still where it stood (the managers may change players),
// and DbDiskFull goes on to the caller; once there is room the match resumes
// from there.
void PlayWholeSecond();
