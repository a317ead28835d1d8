// Round-robin calendars.

#include "season/RoundRobin.h"

#include <string>

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFixtures.h"
#include "db/RecordsStandings.h"
#include "season/GroupDraw.h"
#include "season/ManagerFixtures.h"
#include "season/SeasonSql.h"
#include "shell/GameRandom.h"

namespace {

// x mod m in 0..m-1, also for a negative x.
int Modulo(int x, int m) { return ((x % m) + m) % m; }

struct Phase {
  int competition, phase, girone;
  int teams, groups;
  std::string calendar, standings;
};

int CountRows(const std::string& sql) {
  CalRow9d rows;
  rows.Open(sql);
  return rows.RecordCount();
}

// The calendar and standings tables may take this phase: a league's other
// division may be there already; the second group phase follows the whole
// first one; any other phase starts on an empty calendar. No row of this
// phase (or division) may be there.
bool TablesAcceptPhase(const Phase& p) {
  const int present =
      CountRows(SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, "
                          "Griglia, Situazione FROM %s",
                          p.calendar.c_str()));
  ClaRow7 own;
  if (IsLeague(p.competition)) {
    const int other = CompetitionFormat(FormatTeams, p.competition, 1, p.girone == 1 ? 2 : 1);
    if (present != 0 && present != other * (other - 1)) return false;
    // Both divisions have 14 clubs in some leagues: the count alone would let
    // a division be built twice.
    if (CountRows(SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, "
                            "Situazione FROM %s WHERE Girone=%d",
                            p.calendar.c_str(), p.girone)) != 0) {
      return false;
    }
    own.Open(SeasonSql("FROM %s WHERE Girone=%d", p.standings.c_str(), p.girone));
  } else {
    if (p.phase == 2) {
      const int n1 = CompetitionFormat(FormatTeams, p.competition, 1, 0);
      const int g1 = CompetitionFormat(FormatGroups, p.competition, 1, 0);
      const int whole = g1 * n1 * (n1 - 1);
      if (present != whole && present * 2 != whole) return false;
    } else if (present != 0) {
      return false;
    }
    own.Open(SeasonSql("SELECT NSquadra,Punti,Pf,Ps,Girone,Fase,Giocate FROM %s WHERE Fase=%d",
                       p.standings.c_str(), p.phase));
  }
  return own.RecordCount() == 0;
}

// A league's division is its one group, in the order the clubs are read.
bool ReadLeagueClubs(const Phase& p, DrawnGroups teams) {
  SquadreRow2b clubs;
  clubs.Open(SeasonSql("SELECT Id,IdCampionato FROM Squadre WHERE IdCampionato=%d AND Girone=%d",
                       p.competition, p.girone));
  if (clubs.RecordCount() != p.teams) return false;
  int read = 0;
  for (; !clubs.Eof(); clubs.MoveNext()) {
    if (read < p.teams) teams[0][read] = clubs.Id;
    ++read;
  }
  return read == p.teams;
}

// Each member in turn takes a random free position of its group.
void PlaceAtRandom(const Phase& p, DrawnGroups teams, DrawnGroups positions) {
  for (int g = 0; g < p.groups; ++g) {
    for (int i = 0; i < p.teams; ++i) positions[g][i] = 0;
    for (int m = 0; m < p.teams; ++m) {
      int at;
      do {
        at = GameRand() % p.teams;
      } while (positions[g][at] != 0);
      positions[g][at] = teams[g][m];
    }
  }
}

void RequestManagerNotices(const Phase& p, DrawnGroups positions) {
  for (int g = 0; g < p.groups; ++g) {
    for (int i = 0; i < p.teams; ++i) {
      const int slot = UserSlotOfTeam(positions[g][i]);
      if (slot > 0) AddManagerFixture(slot, 0, p.competition, p.phase, p.girone, 0, 0, 0);
    }
  }
}

void AddFixture(CalRow9d& calendar, int round, int home, int away, int group, int phase) {
  calendar.AddNew();
  calendar.SetField("Ngiornata", round);
  calendar.SetField("Casa", home);
  calendar.SetField("Fuori", away);
  calendar.SetField("PtCasa", 0);
  calendar.SetField("PtFuori", 0);
  calendar.SetField("Girone", group);
  calendar.SetField("Fase", phase);
  calendar.SetField("Griglia", 0);
  calendar.SetField("Situazione", 0);
  calendar.Update();
}

// The home flag turns at every game, at the diagonal and at the end of each
// row of the table, so in the first leg positions x < y meet at x's when
// x + y is even; the second leg, n - 1 rounds later, swaps the hosts.
void WriteFixtures(const Phase& p, const PairingTable table, DrawnGroups positions) {
  const bool singleLeg = p.competition >= 15;
  CalRow9d calendar;
  calendar.Open(
      SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                "FROM %s",
                p.calendar.c_str()));
  bool home = true;
  for (int g = 0; g < p.groups; ++g) {
    const int group = IsLeague(p.competition) ? p.girone : g + 1;
    for (int i = 0; i < p.teams; ++i) {
      for (int j = 0; j < p.teams; ++j) {
        int round = 0;
        if (i == j) {
          home = !home;
        } else if (i < j) {
          round = table[i][j];
        } else if (singleLeg) {
          home = !home;
        } else {
          round = table[i][j] + p.teams - 1;
        }
        if (round == 0) continue;
        const int a = positions[g][i];
        const int b = positions[g][j];
        AddFixture(calendar, round, home ? a : b, home ? b : a, group, p.phase);
        home = !home;
      }
      home = !home;
    }
  }
}

void WriteStandings(const Phase& p, DrawnGroups positions) {
  ClaRow7 standings;
  const bool league = IsLeague(p.competition);
  if (league) {
    standings.Open(
        SeasonSql("SELECT NSquadra,Punti,Pf,Ps,Girone,Girone,Giocate FROM %s", p.standings.c_str()));
  } else {
    standings.Open(SeasonSql("SELECT NSquadra,Punti,Pf,Ps,Girone,Fase,Giocate FROM %s", p.standings.c_str()));
  }
  for (int g = 0; g < p.groups; ++g) {
    for (int i = 0; i < p.teams; ++i) {
      standings.AddNew();
      standings.SetField("NSquadra", positions[g][i]);
      standings.SetField("Girone", league ? p.girone : g + 1);
      standings.SetField("Punti", 0);
      standings.SetField("Pf", 0);
      standings.SetField("Ps", 0);
      standings.SetField("Giocate", 0);
      if (!league) standings.SetField("Fase", p.phase);
      standings.Update();
    }
  }
}

}  // namespace

void BuildPairingTable(int n, PairingTable table) {
  GameSeedFromClock();
  if (n < 2 || n > kPairingSize) return;
  for (int i = 0; i < n - 1; ++i) {
    for (int j = 0; j < n - 1; ++j) {
      if (i != j) table[i][j] = Modulo(i + j - 1, n - 1) + 1;
    }
  }
  for (int i = 0; i < n - 1; ++i) {
    // C's % would give -1 for position 0: position 0 meets the last one in round n - 1.
    table[i][n - 1] = table[n - 1][i] = Modulo(2 * i - 1, n - 1) + 1;
  }
  for (int i = 0; i < n; ++i) table[i][i] = 0;
}

int CreateRoundRobin(int competition, int phase, int girone) {
  Phase p{competition,
          phase,
          girone,
          CompetitionFormat(FormatTeams, competition, phase, girone),
          CompetitionFormat(FormatGroups, competition, phase, girone),
          CalendarTable(competition),
          StandingsTable(competition)};
  if (!g_DbConnection.IsOpen()) return 0;
  // Only even groups of 2 to 18 in at most four groups make a circle schedule.
  if (p.teams < 2 || p.teams > kPairingSize || p.teams % 2 != 0 || p.groups < 1 ||
      p.groups > kStandingsGroups || (IsLeague(competition) && p.groups != 1) || IsNationalCup(competition) ||
      competition < 1 || competition > 17) {
    return -1;
  }
  PairingTable table = {};
  BuildPairingTable(p.teams, table);
  DrawnGroups teams = {};
  if (competition > 6) {
    if (DrawGroups(teams, competition, phase, girone) != 1) return -2;
  } else if (!ReadLeagueClubs(p, teams)) {
    return -1;
  }
  DrawnGroups positions = {};
  PlaceAtRandom(p, teams, positions);
  if (!TablesAcceptPhase(p)) return -1;
  RequestManagerNotices(p, positions);
  WriteFixtures(p, table, positions);
  WriteStandings(p, positions);
  return 1;
}
