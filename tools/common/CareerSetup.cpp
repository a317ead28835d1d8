#include "common/CareerSetup.h"

#include <cstdio>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/RecordsClubs.h"
#include "db/RecordsStaff.h"
#include "news/TeamLogo.h"
#include "season/GameStateReset.h"
#include "season/NewCareer.h"
#include "season/RoundRobin.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kManagerAge = 20;
constexpr int kManagerReputation = 60;
constexpr int kManagerNation = 1;
constexpr int kDaysPerYear = 365;
constexpr int kCoppaEuropa = 13;
constexpr int kSuperLega = 14;
constexpr int kOfferedSponsors = 6;  // IdSponsor 1..6 are the wizard's offers

bool CheckClubs(const std::vector<int>& clubs, SquadreRow5b* rows, std::string* problem) {
  if (clubs.empty() || clubs.size() > static_cast<std::size_t>(kMaxManagers)) {
    *problem = "expects 1 to 4 club ids";
    return false;
  }
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j)
      if (clubs[i] == clubs[j]) {
        *problem = "names club " + std::to_string(clubs[i]) + " twice";
        return false;
      }
  }
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    SquadreRow5b& row = rows[i];
    row.Open("FROM Squadre WHERE Id=? AND IdCampionato>0 AND IdCampionato<7 AND Girone<3", clubs[i]);
    if (row.Eof()) {
      *problem = "no league club with id " + std::to_string(clubs[i]);
      return false;
    }
  }
  return true;
}

void ReadOptions() {
  OpzioniRow7 options;
  options.Open(
      "SELECT Draft,OfferteSq, Competizioni, Esonero, Invecchiamento, StepSim, VelPartita FROM Opzioni");
  if (options.Eof()) return;
  g_OptDraft = options.Draft != 0;
  g_OptTeamOffers = options.OfferteSq != 0;
  g_OptSacking = options.Esonero != 0;
  g_OptAgeing = options.Invecchiamento != 0;
  g_OptSimStep = options.StepSim;
  g_OptMatchSpeed = options.VelPartita;
}

// The manager's Utenti row: "Manager" and his slot, with the first step's defaults.
void WriteManager(int slot, int club) {
  UtentiRow12 manager;
  manager.Open(
      "SELECT Id, Nome, Cognome, Eta, Nazione, SqLove, SqHate, RepNAZ, RepEURO, Carattere, Faccia,Squadra "
      "FROM Utenti WHERE Id=?",
      slot);
  if (manager.Eof()) {
    manager.AddNew();
    manager.SetField("Id", slot);
  }
  manager.SetField("Nome", "Manager");
  manager.SetField("Cognome", std::to_string(slot));
  manager.SetField("Eta", kManagerAge);
  manager.SetField("Nazione", kManagerNation);
  manager.SetField("SqLove", "0;0;0");
  manager.SetField("SqHate", "0;0;0");
  manager.SetField("RepNAZ", kManagerReputation);
  manager.SetField("RepEURO", kManagerReputation);
  manager.SetField("Carattere", 0);
  manager.SetField("Squadra", club);
  manager.Update();
  std::snprintf(g_ManagerName[slot], sizeof g_ManagerName[slot], "Manager %d", slot);
}

// The contract the club offers the manager, as the team-choice step works it out.
void OfferTerms(const SquadreRow5b& club, int* salary, int* years) {
  const int h = club.IdCampionato <= 3 ? 100 : 70;
  const int m = club.Girone == 2 ? club.IdCalendario + 20 : 0;
  const int o = (2 - club.Girone) * h + GameRand() % 50 - 10 * m + 400;
  // RepNAZ and RepEURO are both the first step's 60.
  *salary = kManagerReputation * o / 100 / 2 * 1000;
  *years = GameRand() % 5 + 1;
}

// The club's head coach becomes a free coach; the manager takes the bench.
void MakeHeadCoach(int slot, const SquadreRow5b& club) {
  StaffRow14 coach;
  coach.Open(
      "SELECT Cognome,Nome,Nascita,IdStaff,Descrizione,Squadra,Ruolo, Generale, Stipendio, InizioContratto, "
      "FineContratto,Palmares,Nazione,Futuro FROM Staff WHERE Squadra=? AND Ruolo=1",
      club.Id);
  if (!coach.Eof()) {
    coach.SetField("Squadra", 0);
    coach.Update();
  }
  int salary = 0, years = 0;
  OfferTerms(club, &salary, &years);
  StaffRow14 manager;
  manager.Open(
      "SELECT Cognome,Nome,Nascita,IdStaff,Descrizione,Squadra,Ruolo, Generale, Stipendio, "
      "InizioContratto, FineContratto,Palmares,Nazione,Futuro FROM Staff Order By IdStaff DESC");
  manager.AddNew();
  manager.SetField("Nome", "Manager");
  manager.SetField("Cognome", std::to_string(slot));
  manager.SetField("Stipendio", salary);
  manager.SetField("InizioContratto", g_CurrentDate);
  manager.SetField("FineContratto", DateSerialFromParts(1, 7, kCareerStartYear + years));
  manager.SetField("IdStaff", -slot);
  manager.SetField("Squadra", club.Id);
  manager.SetField("Ruolo", 1);
  manager.SetField("Nazione", kManagerNation);
  manager.SetField("Nascita", g_CurrentDate - kDaysPerYear * kManagerAge);
  manager.SetField("Futuro", 0);
  manager.Update();

  g_ManagerTeam[slot] = club.Id;
  std::snprintf(g_ManagerTeamName[slot], sizeof g_ManagerTeamName[slot], "%s", club.Nome);
  g_ManagerLeague[slot] = club.IdCampionato;
  g_ManagerGroup[slot] = club.Girone;
  g_ManagerCalendarSlot[slot] = club.IdCalendario;
}

// A club without a logo of its own signs the first offered sponsor still free.
void SignSponsor(int slot, int club) {
  if (ClubHasOwnLogo(club)) return;
  SponsorRow12 sponsor;
  sponsor.Open(
      "SELECT NomeSponsor,AnniContratto,SoldiContratto,TipoSponsor,Contratto,IdSponsor,Utente, "
      "Gradimento1,Gradimento2, Gradimento3, Gradimento4,SoldiStop  FROM Sponsor WHERE TipoSponsor<>3 "
      "AND Utente=0 AND IdSponsor<=? ORDER BY IdSponsor",
      kOfferedSponsors);
  if (sponsor.Eof()) return;
  sponsor.SetField("Utente", slot);
  sponsor.Update();
}

}  // namespace

bool WriteWizardRows(const std::vector<int>& clubs, std::string* problem) {
  SquadreRow5b rows[kMaxManagers];
  if (!CheckClubs(clubs, rows, problem)) return false;
  DbTransaction transaction;
  ResetGameState();
  ReadOptions();
  g_NumManagers = static_cast<int>(clubs.size());
  g_CurrentManager = 1;
  g_CurrentDate = DateQuery(kCareerStartDate, DateQuerySerial);
  for (int slot = 1; slot <= g_NumManagers; ++slot) {
    WriteManager(slot, clubs[slot - 1]);
    MakeHeadCoach(slot, rows[slot - 1]);
    SignSponsor(slot, clubs[slot - 1]);
  }
  CreateRoundRobin(kCoppaEuropa, 1, 1);
  CreateRoundRobin(kSuperLega, 1, 1);
  return true;
}
