// Team choice rows: offer terms, job offers, the managers' clubs and their
// head-coach rows.

#include "setup/TeamChoiceRows.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/RecordsClubs.h"
#include "db/RecordsStaff.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"
#include "shell/MessageIds.h"

// Filled by DrawJobOffers and indexed from 1 in both dimensions.
int g_JobOffers[kMaxManagers + 1][kJobOffers + 1] = {};

namespace {

constexpr char kManagersQuery[] =
    "SELECT Id, Nome, Cognome, Eta, Nazione, SqLove, SqHate, RepNAZ, RepEURO, Carattere, Faccia,Squadra FROM "
    "Utenti ORDER By Id";
constexpr char kLeagueClubsQuery[] =
    "SELECT Id,Nome,IdCampionato,IdCalendario,Girone FROM Squadre WHERE IdCampionato>0 AND IdCampionato<7 "
    "AND "
    "Girone < 3";
// The A2 clubs of Italy, Spain and Greece and the weaker A1 clubs of Turkey, Germany and France.
constexpr char kOfferCandidatesQuery[] =
    "SELECT Id,Nome,IdCampionato,IdCalendario,Girone,RND(Id) FROM Squadre WHERE IdCampionato> 0 And "
    "((Girone=2 AND IdCampionato<4) OR (Girone=1 AND IdCalendario>=12 AND IdCampionato>=4))";
constexpr char kHeadCoachQuery[] =
    "SELECT Cognome,Nome,Nascita,IdStaff,Descrizione,Squadra,Ruolo, Generale, Stipendio, InizioContratto, "
    "FineContratto,Palmares,Nazione,Futuro FROM Staff WHERE Squadra=%i AND Ruolo=1";
constexpr char kNewStaffQuery[] =
    "SELECT Cognome,Nome,Nascita,IdStaff,Descrizione,Squadra,Ruolo, Generale, Stipendio, InizioContratto, "
    "FineContratto,Palmares,Nazione,Futuro FROM Staff Order By IdStaff DESC";

constexpr int kFirstYear = 2002;
constexpr int kStrongLeagueBase = 100;  // Italy, Spain, Greece
constexpr int kWeakLeagueBase = 70;     // Turkey, Germany, France
constexpr int kHeadCoach = 1;

// Slot 2 and club 15 give key 2015. Keys stay distinct only while club ids are below 1000.
std::map<int, OfferTerms> g_OfferTerms;  // key 1000 x slot + club

int TermsKey(int slot, int club) { return 1000 * slot + club; }

// Looks through the offers before position (uptoSlot, uptoOffer), that position excluded. For (2,
// 3) it checks all six of slot 1 and the first two of slot 2.
bool OfferedToAManager(int club, int uptoSlot, int uptoOffer) {
  for (int s = 1; s <= uptoSlot; ++s)
    for (int k = 1; k <= kJobOffers; ++k) {
      if (s == uptoSlot && k >= uptoOffer) return false;
      if (g_JobOffers[s][k] == club) return true;
    }
  return false;
}

}  // namespace

void ComputeOfferTerms() {
  GameSeedFromClock();
  DrawOfferTerms();
}

void DrawOfferTerms() {
  g_OfferTerms.clear();
  UtentiRow12 manager;
  manager.Open(kManagersQuery);
  SquadreRow5 club;
  for (int slot = 1; slot <= g_NumManagers; ++slot) {
    // Every slot searches from the first row again, wherever the previous search left the cursor.
    manager.MoveFirst();
    manager.Find("Id=" + std::to_string(slot));
    if (manager.Eof()) continue;
    for (club.Open(kLeagueClubsQuery); !club.Eof(); club.MoveNext()) {
      const int h = club.IdCampionato <= 3 ? kStrongLeagueBase : kWeakLeagueBase;
      const int m = club.Girone == 2 ? club.IdCalendario + 20 : 0;
      // A Serie A1 club in Italy with a draw of 20 gives 100 + 20 - 0 + 400 = 520. An A2 club
      // there with IdCalendario 12 has m = 32 and gives 0 + 20 - 320 + 400 = 100, so a higher
      // calendar number in A2 lowers the offer.
      const int o = (2 - club.Girone) * h + GameRand() % 50 - 10 * m + 400;
      // A club in the manager's own country judges him by RepNAZ, any other by RepEURO. The value
      // works as a percentage: 80 turns 520 into 416, and the salary becomes 208 thousand.
      const int r = manager.Nazione == club.IdCampionato ? manager.RepNAZ : manager.RepEURO;
      const int t = r * o / 100;
      OfferTerms& terms = g_OfferTerms[TermsKey(slot, club.Id)];
      terms.salary = t / 2;
      // This is the second draw for the club, after the one for the salary. Swapping the two would
      // change the terms that a given seed produces.
      terms.years = GameRand() % 5 + 1;
    }
  }
}

OfferTerms OfferTermsOf(int slot, int club) {
  const auto it = g_OfferTerms.find(TermsKey(slot, club));
  return it == g_OfferTerms.end() ? OfferTerms{} : it->second;
}

void DrawJobOffers() {
  GameSeedFromClock();
  // An earlier game's offers would block candidates of this one.
  for (auto& offers : g_JobOffers)
    for (int& club : offers) club = 0;
  std::vector<int> candidates;
  SquadreRow5 row;
  for (row.Open(kOfferCandidatesQuery); !row.Eof(); row.MoveNext()) candidates.push_back(row.Id);
  const int n = static_cast<int>(candidates.size());
  if (n == 0) return;
  int taken = 0;  // distinct clubs offered to the managers so far
  // Every slot gets its draw, so the random sequence does not depend on the
  // number of managers; only slots 1..g_NumManagers must not share a club.
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    for (int k = 1; k <= kJobOffers; ++k) {
      // For slots past g_NumManagers the check covers all six offers of every active manager:
      // kJobOffers + 1 lies beyond the last offer, so nothing is excluded. Such slots may repeat
      // clubs among themselves, which is why they do not raise taken.
      const int limit = slot <= g_NumManagers ? slot : g_NumManagers;
      const int offer = slot <= g_NumManagers ? k : kJobOffers + 1;
      // Short of candidates the draw stops instead of looping for ever.
      if (taken >= n) return;
      int club = 0;
      do club = candidates[GameRand() % n];
      while (OfferedToAManager(club, limit, offer));
      g_JobOffers[slot][k] = club;
      if (slot <= g_NumManagers) ++taken;
    }
  }
}

// Both checks come before the first write, so a club held by another manager, or one without a
// Squadre row, leaves the database and the globals as they were. Choosing again simply replaces
// the slot's earlier club.
int AssignClubToManager(int slot, int club) {
  for (int other = 1; other <= g_NumManagers; ++other)
    if (other != slot && g_ManagerTeam[other] == club) return MsgTeamTaken;
  SquadreRow5 clubRow;
  clubRow.Open("SELECT Id,Nome,IdCampionato,IdCalendario,Girone FROM Squadre WHERE Id=?", club);
  if (clubRow.Eof()) return MsgTeamTaken;
  DbExecute("UPDATE Utenti SET Squadra=? WHERE Id=?", club, slot);
  g_ManagerTeam[slot] = club;
  std::snprintf(g_ManagerTeamName[slot], kManagerTeamNameSize, "%s", std::string(clubRow.Nome).c_str());
  g_ManagerLeague[slot] = clubRow.IdCampionato;
  return 0;
}

int ConfirmTeamChoiceRows() {
  for (int slot = 1; slot <= g_NumManagers; ++slot)
    if (g_ManagerTeam[slot] == 0) return MsgAllManagersNeedTeam;
  UtentiRow12 manager;
  manager.Open(kManagersQuery);
  // The rows come in Id order and slot only limits how many are handled; the club is the Squadra
  // that AssignClubToManager stored, and the globals are indexed by manager.Id.
  for (int slot = 1; !manager.Eof() && slot <= g_NumManagers; manager.MoveNext(), ++slot) {
    const int club = manager.Squadra;
    char sql[400];
    std::snprintf(sql, sizeof sql, kHeadCoachQuery, club);
    StaffRow14 coach;
    coach.Open(sql);
    // A club without a head coach still gets its manager.
    if (!coach.Eof()) {
      // The old coach leaves before the manager's row is added, as both would otherwise match
      // Squadra and Ruolo=1 for this club.
      coach.SetField("Squadra", 0);
      coach.Update();
    }
    g_CurrentDate = DateSerialFromParts(1, 7, kFirstYear);
    const OfferTerms terms = OfferTermsOf(manager.Id, club);
    StaffRow14 row;
    row.Open(kNewStaffQuery);
    row.AddNew();
    row.SetField("Nome", manager.Nome);
    row.SetField("Cognome", manager.Cognome);
    // Terms are kept in thousands and Staff in whole units: 208 becomes 208000.
    row.SetField("Stipendio", terms.salary * 1000);
    row.SetField("InizioContratto", g_CurrentDate);
    // Contracts run from 1 July to 1 July, so three years end on 1 July 2005.
    row.SetField("FineContratto", DateSerialFromParts(1, 7, kFirstYear + terms.years));
    // The negated manager Id ties the staff row to its Utenti row: manager 2 becomes staff member
    // -2.
    row.SetField("IdStaff", -manager.Id);
    row.SetField("Squadra", club);
    row.SetField("Ruolo", kHeadCoach);
    row.SetField("Nazione", manager.Nazione);
    // Only the age is known, so the birth date is counted back in years of 365 days. Age 40 gives
    // 14600 days, which lands on 11 July 1962.
    row.SetField("Nascita", g_CurrentDate - 365.0 * manager.Eta);
    row.SetField("Futuro", 0);
    row.Update();
    SquadreRow5 clubRow;
    clubRow.Open("SELECT Id,Nome,IdCampionato,IdCalendario,Girone FROM Squadre WHERE Id=?", club);
    g_ManagerTeam[manager.Id] = club;
    if (!clubRow.Eof()) {
      g_ManagerCalendarSlot[manager.Id] = clubRow.IdCalendario;
      g_ManagerGroup[manager.Id] = clubRow.Girone;
    }
  }
  return 0;
}
