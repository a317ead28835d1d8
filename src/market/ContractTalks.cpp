// Opening contract talks, their meeting dates and the player's first answer.

#include "market/ContractTalks.h"

#include <cstdio>

#include "club/TransferObjectives.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsCondition.h"
#include "db/RecordsPlayers.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"

ClubLeague g_ClubLeagueCache[kClubLeagueCacheSize] = {};
int g_ClubLeagueCacheCount = 0;
bool g_ClubLeagueCacheLoaded = false;

namespace {

constexpr int kNationalLeagues = 6;        // IdCampionato 1..6; above: the rest of Europe
constexpr double kUnknownClubDelay = 3;    // days, when a club is not in the cache
constexpr int kStrengthGapLimit = 20;      // a bigger gap and he is not interested
constexpr int kProblemBlocksRenewal = 80;  // a problem value from which he will not renew
constexpr int kEscapeClauseMinDays = 365;  // the clause only counts with more than a year left

// Reads every club's league into the cache; false when the cache filled up
// (the flag stays unset and the next call reads the table again).
bool LoadClubLeagueCache() {
  g_ClubLeagueCacheCount = 0;
  SquadreRow15 clubs;
  BaseQueryText(7);
  // The row of club 0 (league 0) is left out: a free agent's club must stay
  // unknown, so that his talks meet exactly three days ahead.
  clubs.Open(AppendQueryText("%s WHERE Id>0 ORDER BY Id"));
  for (; !clubs.Eof(); clubs.MoveNext()) {
    g_ClubLeagueCache[g_ClubLeagueCacheCount++] = {clubs.Id, clubs.IdCampionato};
    if (g_ClubLeagueCacheCount == kClubLeagueCacheSize) return false;
  }
  g_ClubLeagueCacheLoaded = true;
  return true;
}

}  // namespace

void CloseOpenTalksOfNegotiation(int negotiation) {
  char sql[200];
  std::snprintf(
      sql, sizeof sql,
      "UPDATE TrattativeContratti SET Progresso=%d, LastUpdate=?, ProxUpdate=0 WHERE IdTrattativa=? "
      "AND (Progresso IN (%d,%d) OR Progresso>=%d)",
      int(ContractWithdrawn), int(ContractMeetingSet), int(ContractAwaitingMeeting),
      int(ContractFirstDayScore));
  DbExecute(sql, g_CurrentDate, negotiation);
}

bool PlayerWillMove(int generale, int flessibilita, int clubGenerale, int clubGirone) {
  // Only a player rated above a star's 80 turns Serie A2 down outright; an
  // 80 is asked the strength question.
  if (generale > kStarRating && clubGirone == kSecondDivision) return false;
  return clubGenerale - 7 - flessibilita / 8 - generale <= kStrengthGapLimit;
}

void OpenContractNegotiation(int negotiation, int player, int club, int currentClub) {
  // Base text 8 joins Squadre, and a join takes no new row: the talk goes in
  // through a query on the table alone that selects nothing.
  TrattativeContrattiRow12 talk;
  talk.Open("FROM TrattativeContratti WHERE rowid<0");
  talk.AddNew();
  talk.SetField("IdTrattativa", negotiation);
  talk.SetField("IdGiocatore", player);
  talk.SetField("IDSquadra", club);
  talk.SetField("IdSquadraAttuale", currentClub);
  talk.SetField("Status", 0);
  talk.SetField("Stipendio", 0);
  talk.SetField("Anni", 0);
  talk.SetField("Clausola", false);
  talk.SetField("Incontri", 0);
  talk.SetField("Progresso", int(ContractMeetingSet));
  talk.SetField("ProxUpdate", g_CurrentDate + 1 + GameRand() % 5);
  talk.SetField("LastUpdate", g_CurrentDate);
  talk.Update();
}

double NextMeetingDate(int clubA, int clubB) {
  if (!g_ClubLeagueCacheLoaded && !LoadClubLeagueCache()) return g_CurrentDate + kUnknownClubDelay;
  int a = -1;
  int b = -1;
  for (int k = 0; k < g_ClubLeagueCacheCount && (a < 0 || b < 0); ++k) {
    if (g_ClubLeagueCache[k].club == clubA) a = g_ClubLeagueCache[k].league;
    if (g_ClubLeagueCache[k].club == clubB) b = g_ClubLeagueCache[k].league;
  }
  if (a < 0 || b < 0) return g_CurrentDate + kUnknownClubDelay;
  if (a == b) return g_CurrentDate + 1 + GameRand() % 2;
  if (a > kNationalLeagues || b > kNationalLeagues) return g_CurrentDate + 3 + GameRand() % 4;
  return g_CurrentDate + 2 + GameRand() % 3;
}

int AskPlayerWillingness(TrattativeContrattiSquadreRow17& talk) {
  GiocatoriRow21 player;
  BaseQueryText(5);
  player.Open(AppendQueryText("%s WHERE IdGiocatore=?"), talk.IdGiocatore);
  if (player.Eof()) return WillingnessNotInterested;  // a player who no longer exists signs nowhere

  // The offering club's values come joined with the talk.
  if (talk.IDSquadra != talk.IdSquadraAttuale) {
    return PlayerWillMove(player.Generale, player.Flessibilita, talk.Generale, talk.Girone)
               ? WillingnessWilling
               : WillingnessNotInterested;
  }

  if (player.Futuro == -1) return WillingnessRefusesRenewal;
  if (player.NBAEscape && player.FineContratto > g_CurrentDate + kEscapeClauseMinDays) {
    const int age = int((g_CurrentDate - player.Nascita) / 365);
    const int threshold = player.Generale + 85 - 5 * age;
    if (GameRand() % 100 + 1 < threshold) {
      player.SetField("Futuro", -1);
      player.Update();
      return WillingnessRefusesRenewal;
    }
  }
  StatoGiocatoriRow5 condition;
  condition.Open(
      "SELECT IdGiocatore, Problema1,Problema2,Problema3,Problema4 FROM StatoGiocatori WHERE IdGiocatore=?",
      talk.IdGiocatore);
  if (!condition.Eof() &&
      (condition.Problema1 >= kProblemBlocksRenewal || condition.Problema2 >= kProblemBlocksRenewal ||
       condition.Problema3 >= kProblemBlocksRenewal)) {
    return WillingnessNotInterested;
  }
  return WillingnessWilling;
}

void LengthenTalksUnderAYear() { DbExecute("UPDATE TrattativeContratti SET Anni=1 WHERE Anni<0"); }
