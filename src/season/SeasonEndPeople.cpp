// The season's end for the people: reputations and coaching jobs.

#include <algorithm>
#include <cstdio>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsMarket.h"
#include "db/RecordsStaff.h"
#include "finance/GameDateParts.h"
#include "club/CoachMarket.h"
#include "season/ManagerClub.h"
#include "season/SeasonEnd.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonSql.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kStaffBase = 4;
constexpr int kClubsBase = 7;
constexpr int kManagersBase = 10;
constexpr int kLowestReputation = 50;
constexpr int kHighestReputation = 100;
constexpr const char* kNoClubName = "<Nessuna Squadra>";

// Changes to add to the stored reputations, not new values; zero leaves a reputation as it was.
struct ReputationChange {
  int national = 0;  // N
  int european = 0;  // E
};

// Turns a season into reputation changes in three steps: the league outcome, the European outcome,
// then a spill-over from national to European. A title or a relegation replaces the comparison
// with the league objective, and a European win replaces the one with the European objective. The
// random parts make two equal seasons differ slightly.
ReputationChange JudgeSeason(const SeasonOutcome& o, int obiettivo, int obiettivoEU) {
  ReputationChange c;
  bool nationalDone = false;
  bool europeanDone = false;
  if (o.Champion()) {
    c.national = o.LeagueLevel() + 3;
    if (o.girone == 1) c.european = o.LeagueLevel() + 1;
    nationalDone = true;
  }
  if (o.Relegated()) {
    // Costs 3 to 5 points.
    c.national -= 3 + GameRand() % 3;
    nationalDone = true;
  }
  // The win is added to the league result and leaves nationalDone alone, so a club that neither
  // won its league nor went down is still measured against its league objective below.
  if (o.EuropeanWinner()) {
    if (o.coppe == 13) {
      c.national += 15 + GameRand() % 4;
      c.european += 10 + GameRand() % 3;
    } else {
      c.national += 10 + GameRand() % 4;
      c.european += 8 + GameRand() % 3;
    }
    europeanDone = true;
  }
  if (!nationalDone) {
    // Lower numbers are better on both scales: objective 3 with phase level 1 gives +2, objective
    // 1 with phase level 4 gives -3.
    c.national += obiettivo - o.PhaseLevel();
    if (o.raggiunto >= 4) c.national += 2;
  }
  if (o.InEurope() && !europeanDone) {
    int x = obiettivoEU - o.EuropeanPhaseLevel();
    // An objective met exactly still earns something, so x is never zero after this line.
    if (x == 0) x = o.raggiuntoEU == 4 ? 2 : 1;
    if (x > 0) {
      // Success grows with the square and also lifts the national side: x = 2 adds 5 European and
      // 6 national points. Falling short by 2 takes 4 European points and leaves the national ones
      // alone.
      c.european = x * x + c.european + 1;
      c.national += 3 * x;
    } else if (x < 0) {
      c.european += 2 * x;
    }
  }
  // A bad league season hurts abroad too, but only where Europe gave no change of its own:
  // national -3 makes European -5.
  if (c.national < 0 && c.european == 0) c.european = c.national - 2;
  return c;
}

int Bounded(int value) { return std::clamp(value, kLowestReputation, kHighestReputation); }

// Absolute values as stored in a row, unlike the changes above.
struct Reputations {
  int national;
  int european;
};

// Writes the two reputations of a row (the coach's or the manager's): the
// European one changes only when it stays at 50 or more; the row is stored,
// read again, and both are put back within 50..100. `read` gives the row's
// two values as its fields hold them.
template <class Record, class Read>
void WriteReputations(Record& row, const char* nationalColumn, const char* europeanColumn, Read read,
                      const ReputationChange& c) {
  const Reputations old = read(row);
  row.SetField(nationalColumn, old.national + c.national);
  // The two columns treat a fall differently. With both at 52 and a change of -5, the national one
  // is written as 47 and raised to 50 below, while the European one skips the write and stays at
  // 52.
  if (old.european + c.european >= kLowestReputation) row.SetField(europeanColumn, old.european + c.european);
  row.Update();
  row.RefreshRow();
  const Reputations written = read(row);
  row.SetField(nationalColumn, Bounded(written.national));
  row.SetField(europeanColumn, Bounded(written.european));
  row.Update();
}

// Applies a change already worked out from the club's season. The join finds no row for a manager
// without a club, and then nothing is written.
void JudgeManager(int slot, const ReputationChange& c) {
  SquadreUtentiRow10 manager;
  manager.Open(SeasonSql(
      "SELECT Utenti.Id,Squadre.Id,Utenti.RepNaz,Utenti.RepEuro,Squadre.Obiettivo,Squadre.ObiettivoEU,"
      "Squadre.Raggiunto,Squadre.RaggiuntoEU,Squadre.Girone,Squadre.Coppe FROM Squadre,Utenti WHERE "
      "Utenti.Squadra=Squadre.Id AND Utenti.Id=%d",
      slot));
  if (manager.Eof()) return;
  WriteReputations(
      manager, "Utenti.RepNaz", "Utenti.RepEuro",
      [](const SquadreUtentiRow10& r) {
        return Reputations{r.RepNaz, r.RepEuro};
      },
      c);
}

// Judges every head coach of a league club, or the manager in his place.
void JudgeReputations() {
  StaffSquadreRow13 coaches;
  coaches.Open(
      "SELECT Staff.IdStaff,Staff.Squadra, Squadre.IdCampionato,Squadre.Girone,Squadre.Coppe,"
      "Squadre.Obiettivo,Squadre.Raggiunto,Squadre.Qualificata,ObiettivoEU,RaggiuntoEU,QualificataEU,"
      "Reputazione,ReputazioneEU FROM Staff INNER JOIN Squadre ON Staff.Squadra=Squadre.Id WHERE "
      "Staff.Ruolo=1 AND Squadra>0 AND IdCampionato IN(1,2,3,4,5,6)");
  for (; !coaches.Eof(); coaches.MoveNext()) {
    // Worked out before it is known who receives it, so a manager is judged by the same rules as a
    // coach. The club's head coach row is what brings him into this loop.
    const ReputationChange c = JudgeSeason(OutcomeOf(coaches), coaches.Obiettivo, coaches.ObiettivoEU);
    const int slot = UserSlotOfTeam(coaches.Squadra);
    if (slot > 0) {
      JudgeManager(slot, c);
      continue;
    }
    WriteReputations(
        coaches, "Reputazione", "ReputazioneEU",
        [](const StaffSquadreRow13& r) {
          return Reputations{r.Reputazione, r.ReputazioneEU};
        },
        c);
  }
}

// Resets only the globals; the manager's database row is the caller's job. Team 0 marks a manager
// without a club.
void ClearManagerSlot(int slot) {
  g_ManagerTeam[slot] = 0;
  g_ManagerLeague[slot] = 0;
  g_ManagerGroup[slot] = 0;
  std::snprintf(g_ManagerTeamName[slot], sizeof g_ManagerTeamName[slot], "%s", kNoClubName);
}

// Lets the head coaches go who leave at the end of the season.
void SettleDepartures() {
  StaffSquadreRow33 coaches;
  BaseQueryText(kStaffBase);
  coaches.Open(AppendQueryText("%s WHERE Ruolo=1 AND Futuro=1"));
  for (; !coaches.Eof(); coaches.MoveNext()) {
    const int club = coaches.Squadra;
    const int slot = UserSlotOfTeam(club);
    // A manager's own staff row carries his slot as a negative id. Another head coach leaving a
    // manager's club fails this test and is released as an ordinary coach below.
    if (slot > 0 && coaches.IDStaff == -slot) {
      UtentiStaffRow14 manager;
      BaseQueryText(kManagersBase);
      // The base text already ends in a condition, so the slot is added with AND.
      manager.Open(AppendQueryText("%s AND Id=%d", slot));
      if (!manager.Eof()) {
        manager.SetField("Squadra", 0);
        manager.SetField("RiSquadra", 0);
        manager.SetField("Stipendio", 0);
        manager.SetField("FineContratto", 0.0);
        manager.SetField("Futuro", 3);
        manager.SetField("InizioContratto", g_CurrentDate);
        manager.Update();
      }
      ClearManagerSlot(slot);
      // His rows of the club go with him now: were he hired elsewhere in the
      // next step, his old club would no longer be known there.
      ManagerLeavesClub(club, slot);
      continue;
    }
    coaches.SetField("Staff.Squadra", 0);
    coaches.SetField("InizioContratto", g_CurrentDate);
    coaches.SetField("FineContratto", 0.0);
    coaches.SetField("Stipendio", 0);
    coaches.SetField("Futuro", 3);
    coaches.Update();
  }
}

// Moves a manager into the club of the vacancy: first his contract, then the globals, then the
// handover between the clubs. The vacancy row must stay readable until the end, so the caller
// deletes it afterwards.
void HireManager(Obiettivi_AllenatoriRow13& vacancy, int slot) {
  UtentiStaffRow14 manager;
  BaseQueryText(kManagersBase);
  manager.Open(AppendQueryText("%s AND Id=%d", slot));
  if (manager.Eof()) return;
  // Read before Squadra is overwritten, as the handover below needs it. It is 0 if
  // SettleDepartures has already released him, and the leaving step is then skipped.
  const int oldClub = manager.Squadra;
  GameDateParts parts;
  parts.SplitCurrentDate();
  manager.SetField("InizioContratto", g_CurrentDate);
  // The length counts from the season year: 2002 with Anni 2 passes 2004.
  manager.SetField("FineContratto", ContractEndDate(parts.SeasonYear + vacancy.Anni));
  manager.SetField("Stipendio", vacancy.Stipendio);
  manager.SetField("Squadra", vacancy.IdSquadra);
  manager.SetField("RiSquadra", vacancy.IdSquadra);
  manager.SetField("Futuro", 0);
  manager.Update();
  SquadreRow15 club;
  BaseQueryText(kClubsBase);
  club.Open(AppendQueryText("%s WHERE Id=%d", vacancy.IdSquadra));
  if (!club.Eof()) {
    g_ManagerTeam[slot] = club.Id;
    g_ManagerLeague[slot] = club.IdCampionato;
    g_ManagerGroup[slot] = club.Girone;
    // The precision cuts a long name to fit, leaving room for the terminating null.
    std::snprintf(g_ManagerTeamName[slot], sizeof g_ManagerTeamName[slot], "%.*s", kManagerTeamNameSize - 1,
                  club.Nome);
    // Dates are day serials, so this is thirty days from today; a club with no date set keeps
    // none.
    if (club.ProxUpdate > 0) club.SetField("ProxUpdate", g_CurrentDate + 30);
    club.Update();
  }
  if (oldClub != 0) ManagerLeavesClub(oldClub, slot);
  ManagerTakesOverClub(vacancy.IdSquadra, slot);
  // The negative slot is the manager's own staff id, which tells him apart from the club's other
  // head coaches.
  ReleaseOtherHeadCoaches(vacancy.IdSquadra, -slot);
}

// The people committed to a club for the new season join it: the managers
// first, so that a club a manager leaves for another is free for the coach
// it signed.
void HireForNewSeason() {
  Obiettivi_AllenatoriRow13 vacancies;
  vacancies.Open(
      "SELECT IdSquadra, Nazione, Tipo, Utente1, Utente2,Utente3, Utente4,RepMin, Stipendio,Anni,"
      "ProxUpdate,IdAssunto,IdUltimoAll FROM Obiettivi_Allenatori WHERE tipo=2 AND idassunto<>0 ORDER BY "
      "IdAssunto<0 DESC");
  for (; !vacancies.Eof(); vacancies.MoveNext()) {
    // The sign tells who was signed: a positive IdAssunto is a coach, a negative one a manager's
    // slot, so -2 hires the manager in slot 2.
    if (vacancies.IdAssunto > 0) {
      HireCoach(vacancies);
      continue;
    }
    HireManager(vacancies, -vacancies.IdAssunto);
    vacancies.Delete();
  }
}

// A club left without a head coach takes the best free one.
void FillEmptyBenches() {
  SquadreRow15 clubs;
  BaseQueryText(kClubsBase);
  // Covers clubs of every league, and must run after the hirings, or a club whose new coach is
  // already signed could be given another.
  clubs.Open(AppendQueryText("%s WHERE Id>0 AND Id NOT IN (SELECT Squadra FROM Staff WHERE Ruolo=1)"));
  for (; !clubs.Eof(); clubs.MoveNext()) HireBestFreeCoach(clubs.Id);
}

}  // namespace

void EvaluateSeasonPeople() {
  // Judged first, while the coaches are still tied to the clubs whose season they played; a
  // released coach has Squadra 0 and would drop out of the query.
  JudgeReputations();
  SettleDepartures();
  HireForNewSeason();
  FillEmptyBenches();
  // Futuro is reset only now because SettleDepartures picks the leavers by it. Those with a club
  // start the season at 0, those without one at 3, the value a release also writes.
  DbExecute("UPDATE Staff SET Futuro=0 WHERE Squadra>0");
  DbExecute("UPDATE Staff SET Futuro=3 WHERE Squadra=0");
  DbExecute("DELETE * FROM Obiettivi_Allenatori");
}

void EvaluateSeasonEnd() {
  if (!g_DbConnection.IsOpen()) return;
  // People come before clubs: the judgement reads the division, cup and objectives of the season
  // just played, which EvaluateSeasonClubs overwrites with the next season's.
  EvaluateSeasonPeople();
  EvaluateSeasonClubs();
}
