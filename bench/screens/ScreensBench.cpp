// The info box's builds, then every registered screen's worst build or
// refresh, on a copy of a database with played seasons: a save, with its
// managers, clubs and date (e.g. a career of ten seasons), or another game
// database, in game mode with one manager at the club with the most
// statistics rows and the season of the newest statistics. Prints the worst
// build of each info box and each screen (screen_ID_ms) in milliseconds, one
// "name: value" per line, and the query plans of the statements over a whole
// statistics table.
//
//   bench_screens DB   (a save, or the file kept by bench_competitions --seasons 2 --keep)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AllScreensBench.h"
#include "LeagueScreensBench.h"
#include "StatsScreensBench.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "info/InfoBox.h"
#include "info/InfoBoxIds.h"
#include "platform/KitClock.h"
#include "platform/KitScreen.h"
#include "platform/KitSurface.h"
#include "season/SeasonGlobals.h"
#include "setup/SaveFiles.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/Main.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr int kRepeats = 5;
constexpr int kLeagueItems = 14;

std::vector<std::vector<std::string>> Rows(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows;
}

int First(const std::string& sql) {
  const auto rows = Rows(sql);
  return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::atoi(rows[0][0].c_str());
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The worst of a few builds of an info box, each on an emptied layer.
double WorstBuild(int type, int subject) {
  double worst = 0;
  for (int i = 0; i < kRepeats; ++i) {
    g_PopupLayer->ClearAll();
    g_InfoType = type;
    g_InfoSubject = subject;
    worst = std::max(worst, Milliseconds(BuildInfoBox));
  }
  return worst;
}

// The comparison's opening, then each item of its league box.
double WorstComparison(int player) {
  double worst = WorstBuild(InfoComparison, player);
  for (int item = 0; item < kLeagueItems; ++item) {
    ComboBox* leagues = g_PopupLayer->FindComboBox(kCompareLeagueBox);
    leagues->selectedIndex = item;
    worst = std::max(worst, Milliseconds([] { OnCompareLeagueChanged(); }));
  }
  return worst;
}

// Each help page as the frame driver opens it: its picture read, then the page built.
double WorstHelpPage() {
  double worst = 0;
  for (int id = ScreenDesk; id <= ScreenWages; ++id) {
    if (!IsScreenId(id)) continue;
    worst = std::max(worst, Milliseconds([id] {
                       KitSurface picture;
                       picture.LoadFile(g_Screen, "Graphics/Sfondi/Help/" + std::to_string(id) + ".rvk",
                                        KitMemorySystem);
                       g_PopupLayer->ClearAll();
                       g_InfoType = InfoHelp;
                       g_InfoSubject = id;
                       BuildInfoBox();
                     }));
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !std::filesystem::exists(argv[1])) {
    std::fprintf(stderr, "usage: bench_screens DB (a save or a database with played seasons)\n");
    return 1;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("TARVOLA_HEADLESS", "1", 0);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tarvola-screens-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Saves");
  SetSavesFolder((dir / "Saves").string());
  const std::string working = (dir / "tmp.rvk").string();
  std::filesystem::copy_file(argv[1], working, std::filesystem::copy_options::overwrite_existing);
  DbSetWorkingDatabasePath(working);
  DbOpenWorkingDatabase();

  KitUseVirtualClock(0, 0);
  if (!CreateMainWindow()) {
    std::fprintf(stderr, "bench_screens: no display\n");
    return 1;
  }
  const bool save = IsLoadableSave(argv[1]);
  if (save) {
    // A saved career: its managers, clubs and date, as the load screen gives them.
    std::filesystem::copy_file(argv[1], dir / "Saves" / "Bench.sav");
    if (LoadGameFiles(SavesFolder(), "Bench") != 0) {
      std::fprintf(stderr, "bench_screens: the save does not load\n");
      return 1;
    }
  }
  const int club =
      First("SELECT IdSq FROM StatCampionato GROUP BY IdSq ORDER BY COUNT(*) DESC, IdSq LIMIT 1");
  const int player =
      First("SELECT NGioc FROM StatCampionato GROUP BY NGioc ORDER BY COUNT(*) DESC, NGioc LIMIT 1");
  const int honoured =
      First("SELECT IdSquadra FROM Palmares_Sq GROUP BY IdSquadra ORDER BY COUNT(*) DESC, IdSquadra LIMIT 1");
  if (club == 0 || player == 0) {
    std::fprintf(stderr, "bench_screens: the database has no season statistics\n");
    return 1;
  }
  g_DisplayMode = DisplayModeGame;
  if (!save || g_ManagerTeam[1] < 1) {
    g_SeasonYear = First("SELECT MAX(Anno) FROM StatCampionato");
    g_NumManagers = 1;
    g_CurrentManager = 1;
    for (int& team : g_ManagerTeam) team = 0;
    g_ManagerTeam[1] = club;
    g_CurrentDate = DateSerialFromParts(15, 10, g_SeasonYear);
  }

  std::printf("manager_club: %d\n", g_ManagerTeam[1]);
  std::printf("season_year: %d\n", g_SeasonYear);
  std::printf("player: %d\n", player);
  std::printf("honoured_club: %d\n", honoured);
  std::printf("player_card_ms: %.2f\n", WorstBuild(InfoPlayerCard, player));
  std::printf("comparison_ms: %.2f\n", WorstComparison(player));
  std::printf("team_card_ms: %.2f\n", WorstBuild(InfoTeamCard, honoured ? honoured : club));
  std::printf("help_ms: %.2f\n", WorstHelpPage());
  std::map<int, double> worst;
  LeagueScreenTimes(&worst);
  for (const auto& row : Rows("EXPLAIN QUERY PLAN SELECT Punti FROM StatCampionato,Squadre WHERE "
                              "StatCampionato.IdSq=Squadre.Id AND "
                              "NGioc=" +
                              std::to_string(player) + " ORDER BY Anno"))
    std::printf("season_stats_plan: %s\n", row.back().c_str());
  StatsScreenTimes(&worst);
  ScreenTimes(&worst);
  for (const auto& [id, ms] : worst) std::printf("screen_%d_ms: %.2f\n", id, ms);

  g_PopupLayer->ClearAll();
  DbCloseConnection();
  std::filesystem::remove_all(dir);
  return 0;
}
