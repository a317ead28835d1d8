// The squad-status review of one club.

#include "squad/SquadStatus.h"

#include <algorithm>
#include <map>
#include <vector>

#include "db/DbConnection.h"
#include "season/SeasonGlobals.h"

namespace {

// Players born after today minus this many days count as young.
constexpr double kProspectAgeDays = 8700;
constexpr int kProspectMinPotential = 10;  // Potenziale above this
constexpr int kProspectMinRating = 65;     // Generale above this

// The club's players, in id order.
// clang-format off
#define SquadStatusPlayerRow_COLUMNS(C)    \
  C(IdGiocatore, DbInt,  "IdGiocatore")    \
  C(Titolare,    DbInt,  "Titolare")       \
  C(Status,      DbInt,  "Status")         \
  C(Nascita,     DbDate, "Nascita")        \
  C(Potenziale,  DbInt,  "Potenziale")     \
  C(Generale,    DbInt,  "Generale")
// clang-format on
DB_RECORD(SquadStatusPlayerRow)

// The club's league statistics rows, former players' included.
// clang-format off
#define SquadStatusStatRow_COLUMNS(C) \
  C(NGioc,   DbInt, "NGioc")          \
  C(Partite, DbInt, "Partite")        \
  C(Min,     DbInt, "Min")            \
  C(Punti,   DbInt, "Punti")          \
  C(TLT,     DbInt, "TLT")            \
  C(T2T,     DbInt, "T2T")            \
  C(T3T,     DbInt, "T3T")
// clang-format on
DB_RECORD(SquadStatusStatRow)

struct SquadPlayer {
  int id;
  bool starter;
  int status;  // as stored
  bool prospect;
};

struct PlayerStats {
  int player;
  int games;
  int minutes;
  int points;
  int attempts;
};

std::vector<SquadPlayer> ReadSquad(int teamId) {
  std::vector<SquadPlayer> squad;
  SquadStatusPlayerRow players;
  players.Open("FROM Giocatori WHERE IdSquadra=?", teamId);
  const double bornAfter = g_CurrentDate - kProspectAgeDays;
  for (; !players.Eof(); players.MoveNext()) {
    const bool prospect = players.Nascita > bornAfter && players.Potenziale > kProspectMinPotential &&
                          players.Generale > kProspectMinRating;
    squad.push_back({players.IdGiocatore, players.Titolare != 0, players.Status, prospect});
  }
  return squad;
}

std::vector<PlayerStats> ReadStats(int teamId) {
  std::vector<PlayerStats> rows;
  SquadStatusStatRow stats;
  stats.Open("FROM StatCampionato WHERE IdSq=?", teamId);
  for (; !stats.Eof(); stats.MoveNext()) {
    rows.push_back({stats.NGioc, stats.Partite, stats.Min, stats.Punti, stats.TLT + stats.T2T + stats.T3T});
  }
  return rows;
}

const SquadPlayer* FindPlayer(const std::vector<SquadPlayer>& squad, int id) {
  for (const SquadPlayer& p : squad) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// Half the games of the club's most used player (0 without rows).
int HalfTopGames(const std::vector<PlayerStats>& rows) {
  if (rows.empty()) return 0;
  int top = rows[0].games;
  for (const PlayerStats& r : rows) top = std::max(top, r.games);
  return top / 2;
}

// The non-starter with the most minutes per game among those with more than
// half the top games; ties stay with the first row. 0 when none.
int SixthMan(const std::vector<SquadPlayer>& squad, const std::vector<PlayerStats>& rows, int halfTop) {
  bool found = false;
  int sixthMan = 0;
  int bestMinutes = 0;
  for (const PlayerStats& r : rows) {
    const SquadPlayer* p = FindPlayer(squad, r.player);
    if (p == nullptr || p->starter || r.games == 0 || r.games <= halfTop) continue;
    const int minutes = r.minutes / r.games;
    if (!found || minutes > bestMinutes) {
      found = true;
      sixthMan = r.player;
      bestMinutes = minutes;
    }
  }
  return sixthMan;
}

// The player whose row with the most minutes (ties: the first row) weighs
// most, players taken in id order; a row of no more than half the top games
// counts for nothing. 0 when none.
int Leader(const std::vector<SquadPlayer>& squad, const std::vector<PlayerStats>& rows, int halfTop) {
  std::map<int, const PlayerStats*> mostMinutes;
  for (const PlayerStats& r : rows) {
    if (r.player == 0 || FindPlayer(squad, r.player) == nullptr) continue;  // 0 stands for no player
    const PlayerStats*& kept = mostMinutes[r.player];
    if (kept == nullptr || r.minutes > kept->minutes) kept = &r;
  }
  int best = 0;
  int leader = 0;
  for (const auto& [player, r] : mostMinutes) {
    if (r->games <= halfTop) continue;
    const int weight = r->attempts / r->games + r->minutes / r->games + r->points / r->games;
    if (weight > best) {
      best = weight;
      leader = player;
    }
  }
  return leader;
}

}  // namespace

void UpdateSquadStatus(int teamId) {
  const std::vector<SquadPlayer> squad = ReadSquad(teamId);
  const std::vector<PlayerStats> rows = ReadStats(teamId);
  const int halfTop = HalfTopGames(rows);
  const int sixthMan = SixthMan(squad, rows, halfTop);
  const int leader = Leader(squad, rows, halfTop);
  // Each step overrides the one before; only a status that changes is written.
  for (const SquadPlayer& p : squad) {
    int status = p.starter ? StatusStarter : StatusReserve;
    if (sixthMan != 0 && p.id == sixthMan) status = StatusSixthMan;
    if (p.prospect) status = StatusProspect;
    if (leader != 0 && p.id == leader) status = StatusLeader;
    if (status != p.status) DbExecute("UPDATE Giocatori SET Status=? WHERE IdGiocatore=?", status, p.id);
  }
}
