// The league screens' worst build or refresh each, for bench_screens: the
// round grid, a team calendar and every bracket (201), every league's
// standings (202), every view of both European cups (203), every filter of
// the events calendar (204) and the roll of honour's years (205).

#include "LeagueScreensBench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "db/DbConnection.h"
#include "info/InfoScreens.h"
#include "platform/KitSurface.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/GuiContainer.h"

namespace {

double g_Worst = 0;

void Time(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  g_Worst = std::max(
      g_Worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Build(void (*builder)()) {
  Time([builder] {
    g_ScreenLayer->ClearAll();
    builder();
  });
}

void Press(int button) {
  Time([button] { g_ScreenLayer->FindButton(button)->CallLeftClick(); });
}

int First(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::atoi(rows[0][0].c_str());
}

// The round grid round by round, a team calendar and every bracket of every nation.
void Calendar() {
  Build(BuildCalendarScreen);
  for (int value = 1; value <= 18; ++value) {
    Press(value);
    if (value % 3 == 0) continue;
    for (int round = 1; round <= 34; round += 5) {
      g_ScreenLayer->FindSpinner(1)->value = round;
      Time(RefreshCalendarScreen);
    }
    if (g_ScreenLayer->FindButton(21)->visible) Press(21);
    Press(20);
  }
}

void Standings() {
  Build(BuildStandingsScreen);
  for (int item = 0; item < 12; ++item) {
    g_ScreenLayer->FindComboBox(1)->selectedIndex = item;
    Time([] { g_ScreenLayer->FindComboBox(1)->callback(); });
  }
}

// Every phase, group and table of both cups, and both knock-out views.
void Cups() {
  Build(BuildEuropeanCupsScreen);
  for (int cup = 10; cup <= 11; ++cup) {
    Press(cup);
    for (int phase = 1; phase <= 2; ++phase) {
      Press(phase);
      for (int group = 4; group <= 7; ++group) {
        Press(group);
        Press(9);
        Press(8);
      }
    }
    Press(3);
  }
}

void Events() {
  Build(BuildEventsCalendarScreen);
  for (int competition = 0; competition < 9; ++competition)
    for (int series = 0; series < 3; ++series) {
      g_ScreenLayer->FindComboBox(1)->selectedIndex = competition;
      g_ScreenLayer->FindComboBox(2)->selectedIndex = series;
      Time(RefreshEventsCalendar);
    }
}

void Honours() {
  Build(BuildRollOfHonourScreen);
  for (int year = 2002; year <= 2005; ++year) {
    g_ScreenLayer->FindSpinner(1)->value = year;
    Time(RefreshRollOfHonour);
  }
}

}  // namespace

void LeagueScreenTimes(std::map<int, double>* worst) {
  // The screens read the manager's league and division: a Serie A1 club of Italy.
  const int savedTeam = g_ManagerTeam[1];
  g_ManagerTeam[1] = First("SELECT Id FROM Squadre WHERE IdCampionato=1 AND Girone=1 ORDER BY Id LIMIT 1");
  g_ManagerLeague[1] = 1;
  g_ManagerGroup[1] = 1;
  KitSurface background;
  KitSurface* savedBackground = g_Background;
  background.Create(g_Screen, 800, 600);
  g_Background = &background;
  const std::pair<int, void (*)()> screens[] = {{ScreenCalendar, Calendar},
                                                {ScreenStandings, Standings},
                                                {ScreenEuropeanCups, Cups},
                                                {ScreenEventsCalendar, Events},
                                                {ScreenRollOfHonour, Honours}};
  for (const auto& [id, run] : screens) {
    g_Worst = 0;
    run();
    (*worst)[id] = std::max((*worst)[id], g_Worst);
  }
  g_ScreenLayer->ClearAll();
  g_Background = savedBackground;
  g_ManagerTeam[1] = savedTeam;
}
