// The statistics screens' part of bench_screens: the worst build or refresh
// of each of the four screens for the manager's club and season, and the
// query plans of the top 50's statements over a whole table.

#include "StatsScreensBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "db/DbConnection.h"
#include "info/StatsScreens.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Grid.h"
#include "shell/gui/ListBox.h"

namespace {

// Runs the query through DbSelectAsText and hands back every value as text; the column names it
// also fills in are dropped.
std::vector<std::vector<std::string>> Rows(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows;
}

// Reads the first column of the first row as a number. No row, or an empty value there, gives 0,
// so a lookup that finds nothing ends as league or group 0.
int First(const std::string& sql) {
  const auto rows = Rows(sql);
  return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::atoi(rows[0][0].c_str());
}

// A steady clock never steps back, so a change of the system's time cannot distort a measurement.
double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Clearing the layer lies inside the timed work, so a build's figure includes removing the screen
// built before it.
double Build(void (*builder)()) {
  return Milliseconds([builder] {
    g_ScreenLayer->ClearAll();
    builder();
  });
}

ComboBox* Combo(int id) { return g_ScreenLayer->FindComboBox(id); }

// Every view, both modes and every sort column.
double PlayerStats() {
  double worst = Build(BuildPlayerStatsScreen);
  // Looked up only after the build, because Build empties the layer first. The loops below only
  // refresh, so the one pointer serves them all.
  Grid* grid = g_ScreenLayer->FindGrid(PlayerStatsGrid);
  for (int view = ViewLeague; view <= ViewRatings; ++view)
    for (int mode = 0; mode < 2; ++mode)
      for (int column = 0; column < 18; ++column) {
        // The choices are written straight into the controls and the refresh is called by hand, so
        // only the refresh is timed. Each view takes 2 modes x 18 columns = 36 refreshes.
        Combo(PlayerStatsCompetitionCombo)->selectedIndex = view;
        Combo(PlayerStatsModeCombo)->selectedIndex = mode;
        grid->selectedHeaderColumn = column;
        worst = std::max(worst, Milliseconds(RefreshPlayerStats));
      }
  return worst;
}

// Every competition and group.
double TeamStats() {
  double worst = Build(BuildTeamStatsScreen);
  for (int competition = 0; competition < 14; ++competition) {
    Combo(TeamStatsCompetitionCombo)->selectedIndex = competition;
    // This has to run before the group loop, which reads the group box's item count as it stands
    // for the competition just chosen.
    worst = std::max(worst, Milliseconds(TeamStatsCompetitionChanged));
    // Starts at item 1: a box with 3 items adds refreshes for 1 and 2, and a box with a single
    // item adds none.
    for (int group = 1; group < Combo(TeamStatsGroupCombo)->itemCount; ++group) {
      Combo(TeamStatsGroupCombo)->selectedIndex = group;
      worst = std::max(worst, Milliseconds(RefreshTeamStats));
    }
  }
  return worst;
}

// The twelve statistics in every competition.
double Top50() {
  double worst = Build(BuildTop50Screen);
  for (int competition = 0; competition < 8; ++competition)
    for (int series = 0; series < (competition < 6 ? 3 : 1); ++series)
      for (int statistic = 0; statistic < kTop50Statistics; ++statistic) {
        Combo(Top50CompetitionCombo)->selectedIndex = competition;
        Combo(Top50SeriesCombo)->selectedIndex = series;
        // The statistic is chosen through a global, not a control, and must be set before the
        // refresh.
        g_Top50Statistic = statistic;
        worst = std::max(worst, Milliseconds(RefreshTop50));
      }
  return worst;
}

// Five series added: the club's points, then four players' in turn.
double StatsChart() {
  double worst = Build(BuildStatsChartScreen);
  for (int slot = 0; slot < kChartSlots; ++slot) {
    g_ScreenLayer->FindListBox(ChartSeriesList)->selectedRow = slot;
    // The slot is capped at the last player: with 3 items, slots 0 to 4 pick 0, 1, 2, 2, 2.
    Combo(ChartPlayerCombo)->selectedIndex = std::min(slot, Combo(ChartPlayerCombo)->itemCount - 1);
    // Steps of three spread the series over the list: slots 0, 1, 2 take statistics 0, 3, 6.
    Combo(ChartStatisticCombo)->selectedIndex = slot * 3;
    worst = std::max(worst, Milliseconds(AddChartSeries));
  }
  return worst;
}

// SQLite puts the readable description in the last column of a plan row. A plan of several steps
// prints several lines under the same name.
void PrintPlan(const char* name, const std::string& sql) {
  for (const auto& row : Rows("EXPLAIN QUERY PLAN " + sql)) std::printf("%s: %s\n", name, row.back().c_str());
}

}  // namespace

void StatsScreenTimes(std::map<int, double>* worst) {
  const int club = g_ManagerTeam[g_CurrentManager];
  // League and group are read from the club's own row, since LeagueScreenTimes sets both to 1 for
  // manager 1 and puts back only the team. This must come before the screens run.
  g_ManagerLeague[g_CurrentManager] =
      First("SELECT IdCampionato FROM Squadre WHERE Id=" + std::to_string(club));
  g_ManagerGroup[g_CurrentManager] = First("SELECT Girone FROM Squadre WHERE Id=" + std::to_string(club));
  const std::pair<int, double (*)()> screens[] = {{ScreenPlayerStats, PlayerStats},
                                                  {ScreenTeamStats, TeamStats},
                                                  {ScreenTop50, Top50},
                                                  {ScreenStatsChart, StatsChart}};
  // A screen id not yet in the map starts at 0, so the first time is stored as it is, and a later
  // one replaces it only when larger.
  for (const auto& [id, run] : screens) (*worst)[id] = std::max((*worst)[id], run());
  const std::string top50 =
      "SELECT TOP 50 ST.Punti, ST.Partite, G.Nome, G.Cognome, G.Ruolo, G.Nazione, G.IdGiocatore, SQ.Nome AS "
      "NomeSQ FROM %s ST, Giocatori G, Squadre SQ WHERE ST.Ngioc = G.IdGiocatore AND G.IdSquadra = SQ.Id";
  const std::string order = " AND ST.Punti > 0 ORDER BY Punti DESC, Cognome";
  std::string league = top50;
  // The table name takes the place of the two characters %s. Each plan starts from its own copy of
  // the text, so the marker is still there for the cup.
  league.replace(league.find("%s"), 2, "StatCampionato");
  PrintPlan("top50_league_plan",
            league + " AND SQ.IdCampionato = 1 AND SQ.Girone = 1 AND ST.Partite>0" + order);
  std::string cup = top50;
  cup.replace(cup.find("%s"), 2, "StatCoppaEuro");
  PrintPlan("top50_cup_plan", cup + " AND ST.Partite>0" + order);
  g_ScreenLayer->ClearAll();
}
