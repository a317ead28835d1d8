#pragma once
// The statistics screens: the players of a club (301), the clubs of a
// competition (302), the top 50 (303) and the chart (304).
#include <string>

#include "shell/gui/ComboBox.h"

class Grid;

// Grid cells every statistics grid keeps beyond its columns.
constexpr int kStatsFlagColumn = 18;  // the flag frame drawn in cell 0
constexpr int kStatsIdColumn = 19;    // the player's or club's id

// Shared by the statistics grids.
const char* PlayerRoleText(int role);  // "PM" ... "C", null for any other value
// "Cognome N." of a player listed with a club, told apart from its players.
void FormatShortName(char* cell, int playerId, int club, const char* surname, const char* name);
// A per-game value "%10.1f", or the total "%i" when no games were played.
void FormatPerGame(char* cell, int total, int games);
// 100 x made / attempts "%10.1f %%", 0 without attempts.
void FormatPercent(char* cell, int made, int attempts);
// Sets a statistics grid's common look: icon column, colours, callbacks.
Grid* AddStatsGrid(const char* header, int x, int y, int width, int height);
// The league flag frame (1-6, 7 elsewhere) and badge of a club, on images ids.
void ShowClubHeader(int team, int flagImage, int seriesImage, int nameLabel);

// Screen 301.
enum PlayerStatsIds {
  PlayerStatsGrid = 1,
  PlayerStatsCompetitionCombo = 1,
  PlayerStatsModeCombo = 2,
  PlayerStatsFlagImage = 1,
  PlayerStatsSeriesImage = 2,
  PlayerStatsLogoImage = 3,
  PlayerStatsNameLabel = 1,
  PlayerStatsEmptyLabel = 2,
  PlayerStatsArrowButton = 1,
};
enum PlayerStatsView {
  ViewLeague = 0,
  ViewPlayOff = 1,
  ViewNationalCup = 2,
  ViewEuropeanCup = 3,
  ViewRatings = 4
};
extern int g_PlayerStatsTeam;
extern bool g_PlayerStatsRatingTitles;
void BuildPlayerStatsScreen();
void RefreshPlayerStats();
void PlayerStatsTeamPicked();
void OpenTeamPicker();
void ShowGridRowPlayer();
// The statistics table a view reads for a club of that Coppe value; null for the ratings.
const char* PlayerStatsTable(int view, int coppe);

// Screen 302.
enum TeamStatsIds {
  TeamStatsGrid = 1,
  TeamStatsCompetitionCombo = 1,
  TeamStatsModeCombo = 2,
  TeamStatsGroupCombo = 3,
  TeamStatsFlagImage = 1,
  TeamStatsNameLabel = 1,
  TeamStatsEmptyLabel = 2,
};
extern int g_TeamStatsGroupMode;
void BuildTeamStatsScreen();
void RefreshTeamStats();
void TeamStatsCompetitionChanged();

// Screen 303.
enum Top50Ids {
  Top50Grid = 1,
  Top50CompetitionCombo = 1,
  Top50SeriesCombo = 2,
  Top50FlagImage = 1,
  Top50NameLabel = 1,
  Top50EmptyLabel = 2,
  Top50FirstButton = 1,  // buttons 1 to 12, one per statistic
};
constexpr int kTop50Statistics = 12;
constexpr int kTop50Rows = 50;
extern int g_Top50Statistic;
void BuildTop50Screen();
void RefreshTop50();
void Top50StatisticChosen(int statistic);
void Top50CompetitionChanged();

// Screen 304.
enum StatsChartIds {
  ChartCompetitionCombo = 1,
  ChartStatisticCombo = 2,
  ChartPlayerCombo = 3,
  ChartFlagImage = 1,
  ChartSeriesImage = 2,
  ChartNameLabel = 1,
  ChartEmptyLabel = 2,
  ChartSeriesList = 1,
  ChartIconStrip = 1,
  ChartArrowButton = 1,
  ChartAddButton = 2,
  ChartRemoveButton = 3,
  ChartWidget = 1,
};
constexpr int kChartSlots = 5;
constexpr int kChartStatisticCount = 18;
constexpr int kChartMinutes = 17;
// ComboBox 3 holds "SQUADRA" and up to 49 players (a squad can pass 14 after a draft).
constexpr int kChartPlayerSlots = kComboMaxItems - 1;
extern bool g_ChartSeriesIsTeam[kChartSlots];
extern int g_ChartSeriesTeam[kChartSlots];
extern int g_ChartSeriesPlayer[kChartSlots];
extern int g_ChartSeriesStatistic[kChartSlots];
extern int g_ChartSeriesCompetition[kChartSlots];
extern int g_ChartSeriesPoints[kChartSlots];
extern int g_ChartTeam;
extern int g_ChartPlayerIds[kChartPlayerSlots];
void BuildStatsChartScreen();
void LoadChartTeam();
void ChartTeamPicked();
void ChartPlayerChosen();
void AddChartSeries();
void RemoveChartSeries();
void ChartSeriesSelected();
void LoadChartSeries(int slot);
void UpdateChartVisibility();
