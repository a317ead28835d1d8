// The squad-status review of one club.

#include "squad/SquadStatus.h"

#include "db/DbConnection.h"
#include "db/RecordsMatch.h"
#include "db/RecordsPlayers.h"
#include "season/SeasonGlobals.h"

namespace {

// Players born after today minus this many days count as young.
constexpr double kProspectAgeDays = 8700;
constexpr int kProspectMinPotential = 10;  // Potenziale above this
constexpr int kProspectMinRating = 65;     // Generale above this

// The club's non-starters with enough league games, with the minutes per
// game in the minutes field.
constexpr const char* kSixthManSql =
    "SELECT StatCampionato.Punti,StatCampionato.TLF,StatCampionato.TLT,StatCampionato.T2F,"
    "StatCampionato.T2T,StatCampionato.T3F,StatCampionato.T3T,StatCampionato.RD,StatCampionato.RO,"
    "StatCampionato.Per,StatCampionato.Rec,StatCampionato.Ass,StatCampionato.ST,StatCampionato.FalliF,"
    "(StatCampionato.Min/StatCampionato.Partite) As MMin,StatCampionato.Partite,StatCampionato.NGioc,"
    "StatCampionato.FalliS,StatCampionato.Anno,StatCampionato.Val,StatCampionato.IdSq "
    "FROM StatCampionato,Giocatori WHERE StatCampionato.NGioc=Giocatori.IdGiocatore "
    "AND StatCampionato.IdSq=? AND Giocatori.IdSquadra=? AND Giocatori.Titolare=0 "
    "AND StatCampionato.Partite<>0 AND StatCampionato.Partite>?";

void SetPlayerStatus(int playerId, int status) {
  GiocatoriRow24 player;
  player.Open("FROM Giocatori WHERE IdGiocatore=?", playerId);
  if (player.Eof()) return;
  player.SetField("Status", status);
  player.Update();
}

// The most games any player of the club has played.
// clang-format off
#define TopGamesRow_COLUMNS(C) C(Partite, DbInt, "MAX(Partite)")
// clang-format on
DB_RECORD(TopGamesRow)

// Half the games of the club's most used player.
int HalfTopGames(int teamId) {
  TopGamesRow top;
  top.Open("FROM StatCampionato WHERE IdSq=?", teamId);
  return top.Eof() ? 0 : top.Partite / 2;  // no rows: MAX gives NULL, read as 0
}

// One statement for the whole squad, rather than a write and a re-read per
// player; a player who already has his status is left alone.
void SetStartersAndReserves(int teamId) {
  const int starter = StatusStarter;
  const int reserve = StatusReserve;
  DbExecute(
      "UPDATE Giocatori SET Status=CASE WHEN Titolare<>0 THEN ? ELSE ? END WHERE IdSquadra=? AND "
      "Status<>CASE WHEN Titolare<>0 THEN ? ELSE ? END",
      starter, reserve, teamId, starter, reserve);
}

void MarkSixthMan(int teamId, int halfTop) {
  StatCampionatoRow21 stats;
  stats.Open(kSixthManSql, teamId, teamId, halfTop);
  bool found = false;
  int sixthMan = 0;
  int bestMinutes = 0;
  for (; !stats.Eof(); stats.MoveNext()) {
    if (!found || stats.Min > bestMinutes) {  // ties stay with the first row
      found = true;
      sixthMan = stats.NGioc;
      bestMinutes = stats.Min;
    }
  }
  if (found && sixthMan != 0) SetPlayerStatus(sixthMan, StatusSixthMan);
}

void MarkProspects(int teamId) {
  GiocatoriRow24 players;
  players.Open("FROM Giocatori WHERE IdSquadra=? AND Nascita>? AND Potenziale>? AND Generale>?", teamId,
               g_CurrentDate - kProspectAgeDays, kProspectMinPotential, kProspectMinRating);
  for (; !players.Eof(); players.MoveNext()) {
    players.SetField("Status", StatusProspect);
    players.Update();
  }
}

// Each player's row with the most minutes, read in one query with the
// players in id order (their order in Giocatori).
void MarkLeader(int teamId, int halfTop) {
  StatCampionatoRow21 stats;
  stats.Open(
      "FROM StatCampionato WHERE IdSq=? AND NGioc IN (SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=?) "
      "ORDER BY NGioc, Min DESC",
      teamId, teamId);
  int best = 0;
  int leader = 0;
  int player = 0;
  for (; !stats.Eof(); stats.MoveNext()) {
    if (stats.NGioc == player) continue;  // not his row with the most minutes
    player = stats.NGioc;
    if (stats.Partite <= halfTop) continue;
    const int games = stats.Partite;
    // Attempts, minutes and points per game.
    const int weight = (stats.TLT + stats.T2T + stats.T3T) / games + stats.Min / games + stats.Punti / games;
    if (weight > best) {
      best = weight;
      leader = player;
    }
  }
  if (leader != 0) SetPlayerStatus(leader, StatusLeader);
}

}  // namespace

void UpdateSquadStatus(int teamId) {
  const int halfTop = HalfTopGames(teamId);
  SetStartersAndReserves(teamId);
  MarkSixthMan(teamId, halfTop);
  MarkProspects(teamId);
  MarkLeader(teamId, halfTop);
}
