// Standings of the group phases and the rankings read from them.

#include "season/Standings.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/IdList.h"
#include "db/RecordsFixtures.h"
#include "db/RecordsStandings.h"
#include "season/SeasonSql.h"
#include "season/SettleRound.h"

int g_StandingsOrder[kStandingsGroups][kStandingsClubs] = {};

namespace {

// Sets the standings rows of the clubs listed (ids, or a SELECT of them)
// from every game each has played in the phase, so that the table always
// equals the results played, whoever wrote them and whenever: 2 points a
// win, points scored and conceded, one game played (a level game counts as
// played without points; a game without points is not played yet). A club
// without a row is left out. A league's table holds its regular season.
void SettleClubsStandings(int competition, int phase, int group, const std::string& clubs) {
  const std::string calendar = CalendarTable(competition);
  const std::string table = StandingsTable(competition);
  const bool league = IsLeague(competition);
  const std::string home = "C.Casa=" + table + ".NSquadra";
  const auto own = [&home](const char* atHome, const char* away) {
    return std::string("coalesce(sum(CASE WHEN ") + home + " THEN " + atHome + " ELSE " + away + " END),0)";
  };
  DbExecute("UPDATE " + table + " SET (Giocate, Punti, Pf, Ps)=(SELECT count(*), " +
            std::to_string(kPointsForWin) + "*" + own("C.PtCasa>C.PtFuori", "C.PtFuori>C.PtCasa") + ", " +
            own("C.PtCasa", "C.PtFuori") + ", " + own("C.PtFuori", "C.PtCasa") + " FROM " + calendar +
            " C WHERE " +
            (league ? "C.Fase=1 AND C.Girone=" + std::to_string(group) : "C.Fase=" + std::to_string(phase)) +
            " AND C.PtCasa+C.PtFuori>0 AND (" + home + " OR C.Fuori=" + table + ".NSquadra)) WHERE " +
            (league ? "Girone=" + std::to_string(group) : "Fase=" + std::to_string(phase)) +
            " AND NSquadra IN (" + clubs + ")");
}

// A game of the calendar as a tie on points reads it.
struct TieGame {
  int casa, fuori, ptCasa, ptFuori;
};

// The phase's games whose clubs are both among `clubs` (a list of ids).
std::vector<TieGame> GamesAmong(const std::string& calendar, int phase, const std::string& clubs) {
  CalRow9d rec;
  rec.Open(
      SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                "FROM %s WHERE Fase=%d AND Casa IN (%s) AND Fuori IN (%s)",
                calendar.c_str(), phase, clubs.c_str(), clubs.c_str()));
  std::vector<TieGame> games;
  for (; !rec.Eof(); rec.MoveNext()) games.push_back({rec.Casa, rec.Fuori, rec.PtCasa, rec.PtFuori});
  return games;
}

// Orders a run of clubs level on points by their head-to-head values (the
// sum of a club's point differences in the phase's games between clubs of
// the run, found among `games`), largest first; a swap only when the front
// one is strictly smaller, so clubs still level keep the table's order.
void BreakTie(const std::vector<TieGame>& games, std::vector<int>& run) {
  std::vector<int> value(run.size(), 0);
  for (const TieGame& game : games) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      for (std::size_t j = i + 1; j < run.size(); ++j) {
        // a's difference in a game between a = run[i] and b = run[j]
        int d = 0;
        if (game.casa == run[i] && game.fuori == run[j]) {
          d = game.ptCasa - game.ptFuori;
        } else if (game.casa == run[j] && game.fuori == run[i]) {
          d = game.ptFuori - game.ptCasa;
        } else {
          continue;
        }
        value[i] += d;
        value[j] -= d;
      }
    }
  }
  for (std::size_t pass = 0; pass + 1 < run.size(); ++pass) {
    for (std::size_t i = 0; i + 1 < run.size() - pass; ++i) {
      if (value[i] < value[i + 1]) {
        std::swap(value[i], value[i + 1]);
        std::swap(run[i], run[i + 1]);
      }
    }
  }
}

// The row of g_StandingsOrder that holds `group` after a phase-1 ranking: a
// league ranks its division alone into row 0, the other competitions rank
// all their groups.
int RankedRowOfGroup(int competition, int group) {
  if (IsLeague(competition)) return 0;
  const int groups = CompetitionFormat(FormatGroups, competition, 1, group);
  return group >= 1 && group <= groups && group <= kStandingsGroups ? group - 1 : 0;
}

// A phase's start writes a standings row for every club of its fixtures (a
// league's regular season, a cup's group phases). A club of such fixtures
// without its row (deleted by hand) gets it back as the start writes it, so
// that the table ranks, promotes and relegates every club of the phase; its
// figures are then set from its games. A cup's phase is a group phase when
// its table holds rows of it.
void AddMissingStandingsRows(int competition) {
  const std::string calendar = CalendarTable(competition);
  const std::string table = StandingsTable(competition);
  if (IsLeague(competition)) {
    DbExecute("INSERT INTO " + table +
              " (NSquadra, Girone) SELECT DISTINCT F.Club, F.Girone FROM (SELECT Casa AS "
              "Club, Girone FROM " +
              calendar + " WHERE Fase=1 UNION SELECT Fuori, Girone FROM " + calendar +
              " WHERE Fase=1) F WHERE F.Club>0 AND NOT EXISTS (SELECT 1 FROM " + table +
              " S WHERE S.NSquadra=F.Club AND S.Girone=F.Girone)");
    return;
  }
  DbExecute("INSERT INTO " + table +
            " (NSquadra, Girone, Fase) SELECT DISTINCT F.Club, F.Girone, F.Fase FROM (SELECT "
            "Casa AS Club, Girone, Fase FROM " +
            calendar + " UNION SELECT Fuori, Girone, Fase FROM " + calendar +
            ") F WHERE F.Club>0 AND F.Fase IN (SELECT Fase FROM " + table +
            ") AND NOT EXISTS (SELECT 1 FROM " + table + " S WHERE S.NSquadra=F.Club AND S.Fase=F.Fase)");
}

}  // namespace

void UpdateStandings(int matchday, int competition, int phase, int group) {
  if (!g_DbConnection.IsOpen()) return;
  const std::string calendar = CalendarTable(competition);
  const std::string where = IsLeague(competition)
                                ? SeasonSql("ngiornata=%d AND fase=%d AND girone=%d", matchday, phase, group)
                                : SeasonSql("ngiornata=%d AND fase=%d", matchday, phase);
  SettleClubsStandings(competition, phase, group,
                       "SELECT Casa FROM " + calendar + " WHERE " + where + " UNION SELECT Fuori FROM " +
                           calendar + " WHERE " + where);
}

void SettleGameStandings(int competition, int phase, int group, int home, int away) {
  if (!g_DbConnection.IsOpen() || !IsGroupPhase(competition, phase)) return;
  SettleClubsStandings(competition, phase, group, std::to_string(home) + "," + std::to_string(away));
}

void SettleAllStandings() {
  if (!g_DbConnection.IsOpen()) return;
  for (const int competition : {CompetitionLeagueItaly, CompetitionLeagueSpain, CompetitionLeagueGreece,
                                CompetitionLeagueTurkey, CompetitionLeagueGermany, CompetitionLeagueFrance,
                                CompetitionCoppaEuropa, CompetitionSuperLega, CompetitionNationalTeams1}) {
    const std::string table = StandingsTable(competition);
    const bool league = IsLeague(competition);
    AddMissingStandingsRows(competition);
    // A league's table holds its regular season by division; a cup's by phase.
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> parts;
    DbSelectAsText(std::string("SELECT DISTINCT ") + (league ? "Girone" : "Fase") + " FROM " + table, &names,
                   &parts);
    for (const auto& part : parts) {
      const int value = std::atoi(part[0].c_str());
      SettleClubsStandings(competition, league ? 1 : value, league ? value : 1,
                           "SELECT NSquadra FROM " + table);
    }
  }
}

void AddGameToStandings(int competition, int phase, int group, int home, int away, int homePoints,
                        int awayPoints) {
  if (!g_DbConnection.IsOpen() || !IsGroupPhase(competition, phase) || homePoints + awayPoints <= 0) return;
  const bool league = IsLeague(competition);
  const std::string sql = "UPDATE " + StandingsTable(competition) +
                          " SET Giocate=Giocate+1, Punti=Punti+?, Pf=Pf+?, Ps=Ps+? WHERE " +
                          (league ? "Girone" : "Fase") + "=? AND NSquadra=?";
  const int rows = league ? group : phase;
  DbExecute(sql, homePoints > awayPoints ? kPointsForWin : 0, homePoints, awayPoints, rows, home);
  DbExecute(sql, awayPoints > homePoints ? kPointsForWin : 0, awayPoints, homePoints, rows, away);
}

void RankByPoints(int competition, int phase, int group) {
  if (!g_DbConnection.IsOpen()) return;
  const std::string table = StandingsTable(competition);
  ClaRow7 rows;
  int current;
  if (IsLeague(competition)) {
    rows.Open(SeasonSql("FROM %s WHERE girone=%d ORDER BY Punti DESC", table.c_str(), group));
    current = group;
  } else {
    rows.Open(SeasonSql("FROM %s WHERE fase=%d ORDER BY Girone,Punti DESC", table.c_str(), phase));
    current = 1;
  }
  int row = 0;
  int column = 0;
  for (; !rows.Eof(); rows.MoveNext()) {
    if (rows.Girone > current) {
      ++row;
      current = rows.Girone;
      column = 0;
    }
    if (row >= kStandingsGroups) break;
    if (column < kStandingsClubs) g_StandingsOrder[row][column] = rows.Nsquadra;
    ++column;
  }
}

int RankGroupStandings(int competition, int phase, int group) {
  if (!g_DbConnection.IsOpen()) return 0;
  const int clubs = CompetitionFormat(FormatTeams, competition, phase, group);
  const int groups = CompetitionFormat(FormatGroups, competition, phase, group);
  const std::string calendar = CalendarTable(competition);
  const std::string table = StandingsTable(competition);
  if (clubs <= 0 || groups <= 0 || clubs > kStandingsClubs || groups > kStandingsGroups || calendar.empty() ||
      table.empty()) {
    return -3;
  }
  const bool league = IsLeague(competition);
  for (int k = 0; k < groups; ++k) {
    ClaRow7 rows;
    if (league) {
      rows.Open(
          SeasonSql("SELECT Nsquadra, Punti, Pf,Ps, Girone,Girone, Giocate FROM %s WHERE "
                    "Girone=%d ORDER BY punti DESC",
                    table.c_str(), group));
    } else {
      rows.Open(
          SeasonSql("SELECT Nsquadra, Punti, Pf,Ps, Girone,Fase, Giocate FROM %s WHERE "
                    "Girone=%d AND Fase=%d ORDER BY punti DESC",
                    table.c_str(), k + 1, phase));
    }
    if (rows.RecordCount() != clubs) return -1;
    // The table's runs of clubs level on points, and the games between the
    // clubs of the runs that need their ties broken.
    std::vector<std::vector<int>> runs;
    int runPoints = 0;
    for (; !rows.Eof(); rows.MoveNext()) {
      if (runs.empty() || rows.Punti != runPoints) runs.emplace_back();
      runPoints = rows.Punti;
      runs.back().push_back(rows.Nsquadra);
    }
    std::string tied;
    for (const std::vector<int>& run : runs) {
      if (run.size() < 2) continue;
      for (int club : run) AppendToIdList(&tied, club);
    }
    const std::vector<TieGame> games =
        tied.empty() ? std::vector<TieGame>() : GamesAmong(calendar, phase, tied);
    int placed = 0;
    for (std::vector<int>& run : runs) {
      if (run.size() > 1) BreakTie(games, run);
      for (int club : run) {
        if (placed < kStandingsClubs) g_StandingsOrder[k][placed] = club;
        ++placed;
      }
    }
    if (placed != clubs) return -1;
  }
  return 1;
}

int RankedGroupPlace(int competition, int group, int club) {
  const int clubs = CompetitionFormat(FormatTeams, competition, 1, group);
  const int row = RankedRowOfGroup(competition, group);
  for (int i = 0; i < clubs && i < kStandingsClubs; ++i) {
    if (g_StandingsOrder[row][i] == club) return i + 1;
  }
  return 0;
}

int CompareGroupPlaces(int competition, int group, int a, int b) {
  if (!g_DbConnection.IsOpen()) return 0;
  const int clubs = CompetitionFormat(FormatTeams, competition, 1, group);
  RankGroupStandings(competition, 1, group);  // a failed ranking leaves what was there
  if (clubs <= 0) return -2;
  const int placeA = RankedGroupPlace(competition, group, a);
  const int placeB = RankedGroupPlace(competition, group, b);
  if (placeB < placeA) return a;
  if (placeB > placeA) return b;
  return -2;
}
