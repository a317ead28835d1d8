/*
 * Splits the current date, draws random numbers, clears a manager's club globals and queries or
 * updates the database for the coach market; the only state defined here is the counts.
 */
#include "club/CoachCareer.h"

#include <cstdio>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/RecordsClubs.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

CoachCareerCounts g_CoachCareerCounts;

int CurrentMonth() {
  int day = 0, month = 0, year = 0;
  DateSerialToParts(g_CurrentDate, &day, &month, &year);
  return month;
}

int CurrentDay() {
  int day = 0, month = 0, year = 0;
  DateSerialToParts(g_CurrentDate, &day, &month, &year);
  return day;
}

// The + 1 puts k itself within reach: k = 4 takes the remainder by 5, so up to 4. A k of -1 would
// divide by zero.
int RandomUpTo(int k) { return GameRand() % (k + 1); }

void ClearManagerClubGlobals(int slot) {
  g_ManagerTeam[slot] = 0;
  g_ManagerLeague[slot] = 0;
  g_ManagerGroup[slot] = 0;
  std::snprintf(g_ManagerTeamName[slot], sizeof g_ManagerTeamName[slot], "%s", kNoClubName);
}

void LapseRenewalOffer(int slot) {
  DbExecute(
      "UPDATE News SET Sbloccata=true WHERE tiponews=1 AND Gruppo=5 AND sottogruppo=0 AND sezione=10 AND "
      "Utente=?",
      slot);
}

std::string VacancyStateColumn(int slot) { return "Utente" + std::to_string(slot); }

bool ClubInDivisionsNextSeason(int club) {
  SquadreRow2b row;
  // Id and condition must both match, so an id absent from Squadre gives false too.
  row.Open(std::string("SELECT Id, IdCampionato FROM Squadre WHERE Id=? AND ") + kInDivisionsNextSeason,
           club);
  return !row.Eof();
}
