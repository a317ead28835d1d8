// The career set-up: one function naming the steps, the steps beside it.

#include "season/NewCareer.h"

#include <cstdio>

#include "club/BoardMeetings.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStandings.h"
#include "finance/FinanceSetup.h"
#include "market/Shortlists.h"
#include "news/NewsCareer.h"
#include "news/NewsCompetition.h"
#include "season/DayCaches.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonRecords.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "squad/Lineup.h"
#include "squad/MarketStatus.h"
#include "squad/PlayerCondition.h"

namespace {

constexpr int kTeamTrainingKinds = 2;  // AllEsercizi Tipo 0 and 1
constexpr int kTrainingDays = 7;       // Allenamenti Giorno 1 to 7
constexpr int kClubBaseQuery = 7;
constexpr int kArrivalSection = 2;
constexpr int kArrivalSubgroup = 1;

// Gives the manager one row for each Tipo: slot 2 gets (2,0) and (2,1). Only the two key columns
// are set; no Car value is written. The record set is a global, so it outlives the call and is
// reopened for the next manager.
void AddTeamTraining(int slot) {
  g_AllEserciziRow15.Open(
      "SELECT Id,Tipo,Car1,Car2,Car3,Car4,Car5,Car6,Car7,Car8,Car9,Car10,Car11,Car12,Car13 FROM AllEsercizi");
  for (int kind = 0; kind < kTeamTrainingKinds; ++kind) {
    g_AllEserciziRow15.AddNew();
    g_AllEserciziRow15.SetField("Id", slot);
    g_AllEserciziRow15.SetField("Tipo", kind);
    g_AllEserciziRow15.Update();
  }
}

// Each player of the manager's club: his individual training, then his
// condition as this manager sees it.
void AddPlayerRows(int slot) {
  // A manager without a club has no players (club 0 is the free agents' pool).
  if (g_ManagerTeam[slot] <= 0) return;
  GiocatoriRow3 players;
  players.Open("SELECT IdGiocatore,IdSquadra,Stipendio FROM Giocatori WHERE IdSquadra=?",
               g_ManagerTeam[slot]);
  AllPersRow21 training;
  // Car13 is listed seven times, which brings the query to 21 columns, the number in the record
  // type's name; the other queries here match their types in the same way.
  training.Open(
      "SELECT AllPers.Utente,AllPers.IdGiocatore,AllPers.Car1,AllPers.Car2,AllPers.Car3,AllPers.Car4,"
      "AllPers.Car5,AllPers.Car6,AllPers.Car7,AllPers.Car8,AllPers.Car9,AllPers.Car10,AllPers.Car11,"
      "AllPers.Car12,AllPers.Car13,AllPers.Car13,AllPers.Car13,AllPers.Car13,AllPers.Car13,AllPers.Car13,"
      "AllPers.Car13 FROM AllPers");
  for (; !players.Eof(); players.MoveNext()) {
    training.AddNew();
    training.SetField("Utente", slot);
    training.SetField("IdGiocatore", players.IdGiocatore);
    training.Update();
    // The condition is stored per manager as well as per player, hence the slot beside the
    // player's id.
    AddPlayerCondition(players.IdGiocatore, slot, kConditionBaseStart, true);
  }
}

void AddWeeklyPlan(int slot) {
  AllenamentiRow5 plan;
  plan.Open("SELECT Giorno,Es1,Es2,Es3,Utente FROM Allenamenti");
  for (int day = 1; day <= kTrainingDays; ++day) {
    plan.AddNew();
    plan.SetField("Giorno", day);
    plan.SetField("Es1", 0);
    plan.SetField("Es2", 0);
    plan.SetField("Es3", 0);
    plan.SetField("Utente", slot);
    plan.Update();
  }
}

// Slots count from 1. A manager without a club still gets his team training and weekly plan; only
// the player rows are skipped.
void AddManagerRows() {
  for (int slot = 1; slot <= g_NumManagers; ++slot) {
    AddTeamTraining(slot);
    g_ManagerTurnDone[slot] = false;
    AddPlayerRows(slot);
    AddWeeklyPlan(slot);
  }
}

void ChooseEveryLineup() {
  SquadreRow2b clubs;
  // Id>0 leaves out the free agents' pool, which needs no line-up.
  clubs.Open("SELECT Id, IdCampionato FROM Squadre WHERE Id>0");
  for (; !clubs.Eof(); clubs.MoveNext()) AutoSelectLineup(clubs.Id);
}

// Each manager's arrival at his club and the board's objectives; a club in
// a European cup also hears of its entry and its European objective.
void PostWelcomeNews() {
  // The %s in the query below has no argument of its own: it stands for the base text selected
  // here, so this call must come first.
  BaseQueryText(kClubBaseQuery);
  SquadreRow15 clubs;
  // All four slots are named whatever the number of managers; a slot holding 0 matches nothing
  // because of Id>0. Clubs 12,0,0,0 give one row.
  clubs.Open(AppendQueryText("%s WHERE Id IN (%d,%d,%d,%d) AND Id>0", g_ManagerTeam[1], g_ManagerTeam[2],
                             g_ManagerTeam[3], g_ManagerTeam[4]));
  for (; !clubs.Eof(); clubs.MoveNext()) {
    // The rows follow the query's order, not the slots', so the slot is looked up from the club.
    const int slot = UserSlotOfTeam(clubs.Id);
    NewsCoachCareer().PostForManager(kArrivalSection, kArrivalSubgroup, slot, clubs, 0, 0, 0);
    NewsSeasonObjective().Post(true, clubs);
    if (clubs.Coppe == 13 || clubs.Coppe == 14) {
      NewsCompetitionResult().PostEuropeanEntry(clubs, clubs.Coppe);
      NewsSeasonObjective().Post(false, clubs);
    }
  }
}

// Adds the row of the starting year with its fourteen title columns left unset.
void OpenRollOfHonour() {
  AlboRow15 albo;
  albo.Open(
      "SELECT "
      "CampITA,CampSPA,CampGRE,CampTUR,CampGER,CampFRA,CoppaNazITA,CoppaNazSPA,CoppaNazGRE,CoppaNazTUR,"
      "CoppaNazGER,CoppaNazFRA,CoppaSupro,CoppaEuro,Anno FROM Albo");
  albo.AddNew();
  albo.SetField("Anno", kCareerStartYear);
  albo.Update();
}

}  // namespace

// Meant to run once on a fresh career: the steps add rows without looking for existing ones.
void StartNewCareer() {
  // Both an earlier career in the same run and this one start on the same day, so a cache checked
  // by date alone could not tell them apart.
  ResetDayCaches();
  GameSeedFromClock();
  g_CurrentDate = g_TrainingFromDate = DateQuery(kCareerStartDate, DateQuerySerial);
  AddManagerRows();
  ChooseEveryLineup();
  ResetPlayerUpdateDates();
  UpdateMarketStatus();
  FillCoachShortlists(0);
  ScheduleBoardMeetings();
  PostWelcomeNews();
  InitClubFinances();
  OpenRollOfHonour();
}
