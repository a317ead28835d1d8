// The human manager's career: resignation, applications, offers, renewals.

#include "club/ManagerCareer.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "club/CoachCareer.h"
#include "club/CoachMarket.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsMarket.h"
#include "db/RecordsStaff.h"
#include "finance/FinanceBudgets.h"
#include "finance/FinanceLedger.h"
#include "finance/GameDateParts.h"
#include "news/NewsCareer.h"
#include "season/ManagerClub.h"
#include "season/ManagerFixtures.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kStaffBase = 4;
constexpr int kClubBase = 7;
constexpr int kManagersBase = 10;
constexpr int kClubsWithStaffBase = 32;
constexpr int kRelaxedPresident = 75;  // a president this flexible lets an application pass
constexpr int kLowestAfterReaction = 30;

enum CareerNews {
  NewsResigned = 0,
  NewsLeaves = 1,
  NewsHired = 2,
  NewsRefused = 4,
  NewsRenewed = 9,
  NewsPresidentReacts = 11,
  NewsFansReact = 12,
  NewsPlayersReact = 13,
  NewsApplicationPasses = 14,
};

constexpr const char* kVacancyColumns =
    "SELECT IdSquadra, Nazione, Tipo, Utente1, Utente2,Utente3, Utente4,RepMin, Stipendio,Anni,ProxUpdate,"
    "IdAssunto,IdUltimoAll FROM Obiettivi_Allenatori";

bool OpenManager(UtentiStaffRow14& m, int slot) {
  BaseQueryText(kManagersBase);
  m.Open(AppendQueryText("%s AND Id=%d", slot));
  return !m.Eof();
}

bool OpenClub(SquadreRow15& club, int id) {
  BaseQueryText(kClubBase);
  club.Open(AppendQueryText("%s WHERE Id=%d", id));
  return !club.Eof();
}

void OpenClubConfidence(SquadreRow24& club, int id) {
  char sql[512];
  std::snprintf(
      sql, sizeof sql,
      "SELECT Id,Nome,Generale,Nextra,IdCampionato,Coppe,IdCalendario,Capienza,DataFondazione,Girone,"
      "Obiettivo,Raggiunto,Qualificata,ObiettivoEU,RaggiuntoEU,QualificataEU,GradoFin,DataSummit,"
      "ProxUpDate,FiduciaTIF,FiduciaGIOC,FiduciaDIR,CambiaALL,ProxUpDateEURO FROM Squadre WHERE Id=%d",
      id);
  club.Open(sql);
}

int StateOf(const Obiettivi_AllenatoriRow13& v, int slot) {
  const int states[kMaxManagers + 1] = {0, v.Utente1, v.Utente2, v.Utente3, v.Utente4};
  return states[slot];
}

int RandomDrop(int base) { return base + RandomUpTo(11); }

// A manager leaving in March to June leaves a caretaker's job; otherwise one for now.
int ResignationVacancyType() {
  const int month = CurrentMonth();
  return month >= 3 && month <= 6 ? VacancyCaretaker : VacancyNow;
}

void PublishResignationVacancy(int slot, const SquadreRow15& club, int league) {
  PublishCoachVacancy(club.Id, league, ResignationVacancyType(), club.Generale * kVacancySalaryPerRating,
                      1 + RandomUpTo(4), club.Generale, -slot, false);
}

void SetState(Obiettivi_AllenatoriRow13& v, int slot, int state) {
  v.SetField(VacancyStateColumn(slot), state);
}

// He takes the bench of the vacancy's club now (a vacancy now or a caretaker's job).
void TakeOverNow(int slot, const Obiettivi_AllenatoriRow13Fields& v, UtentiStaffRow14& m) {
  GameDateParts date;
  date.SplitCurrentDate();
  const int oldClub = m.Squadra;
  const int oldLeague = g_ManagerLeague[slot];
  m.SetField("InizioContratto", g_CurrentDate);
  m.SetField("FineContratto", ContractEndDate(date.SeasonYear + v.Anni));
  m.SetField("Stipendio", v.Stipendio);
  m.SetField("Squadra", v.IdSquadra);
  m.SetField("RiSquadra", v.IdSquadra);
  if (v.Tipo == VacancyNow) {
    m.SetField("Futuro", static_cast<int>(CoachStaying));
  } else if (m.Futuro != CoachSignedForNextSeason) {
    m.SetField("Futuro", static_cast<int>(CoachLeavingAtSeasonEnd));
  }
  m.Update();

  SquadreRow24 club;
  OpenClubConfidence(club, v.IdSquadra);
  if (club.Eof()) return;
  g_ManagerTeam[slot] = club.Id;
  g_ManagerLeague[slot] = club.IdCampionato;
  g_ManagerGroup[slot] = club.Girone;
  std::snprintf(g_ManagerTeamName[slot], sizeof g_ManagerTeamName[slot], "%s", club.Nome);
  if (club.ProxUpDate > 0) {
    club.SetField("ProxUpDate", g_CurrentDate + 30);
    club.Update();
  }

  SquadreRow15 newClub;
  if (OpenClub(newClub, v.IdSquadra)) {
    NewsCoachCareer news;
    news.PostForManager(NewsHired, v.Tipo, slot, newClub, v.Stipendio, v.Anni, 0);
  }
  if (oldClub > 0) {
    // The club he walks out of is left as a resignation leaves it: with a
    // vacancy, not without a coach until the summer.
    SquadreRow15 left;
    if (OpenClub(left, oldClub)) PublishResignationVacancy(slot, left, oldLeague);
    ManagerLeavesClub(oldClub, slot);
  }
  ManagerTakesOverClub(v.IdSquadra, slot);
  ReleaseOtherHeadCoaches(v.IdSquadra, -slot);
  ComputeSeasonBudget(v.IdSquadra);
  OpenFinancePeriodRows(true, slot);
  // Only his own pending renewal offer lapses with his old bench.
  LapseRenewalOffer(slot);
  DbExecute("DELETE * FROM Impegni_Utente");
  CopyManagerFixtures();
}

// He signs now to join the vacancy's club on 1 July.
void CommitForNextSeason(int slot, Obiettivi_AllenatoriRow13& vacancy, UtentiStaffRow14& m) {
  vacancy.SetField("IdAssunto", -slot);
  vacancy.Update();
  m.SetField("Futuro", static_cast<int>(CoachSignedForNextSeason));
  m.Update();
  LapseRenewalOffer(slot);
  SquadreRow15 current;
  if (!OpenClub(current, m.Squadra)) return;
  NewsCoachCareer news;
  news.PostForManager(NewsHired, VacancyNextSeason, slot, current, vacancy.Stipendio, vacancy.Anni,
                      vacancy.IdSquadra);
  if (m.Squadra > 0) {
    PublishCoachVacancy(current.Id, g_ManagerLeague[slot], VacancyNextSeason,
                        current.Generale * kVacancySalaryPerRating, 1 + RandomUpTo(4), current.Generale,
                        -slot, true);
  }
}

// His other offers that clash with the job taken lapse; their clubs search again.
void WithdrawOtherOffers(int slot, int acceptedType) {
  const char* types = acceptedType == VacancyNow          ? ""
                      : acceptedType == VacancyNextSeason ? " WHERE Tipo IN (1,2)"
                                                          : " WHERE Tipo IN (1,3)";
  Obiettivi_AllenatoriRow13 v;
  v.Open(std::string(kVacancyColumns) + types);
  for (; !v.Eof(); v.MoveNext()) {
    if (StateOf(v, slot) != VacancyOffered || v.IdAssunto == -slot) continue;
    SetState(v, slot, VacancyBarred);
    v.SetField("ProxUpdate", g_CurrentDate + 1);
    v.Update();
  }
  // Only his own offer messages count as answered: another manager's offer
  // still waits for his reply.
  const char* kinds = acceptedType == VacancyNow          ? ""
                      : acceptedType == VacancyNextSeason ? " AND (Sottogruppo=1 OR Sottogruppo=2)"
                                                          : " AND (Sottogruppo=1 OR Sottogruppo=3)";
  char sql[200];
  std::snprintf(sql, sizeof sql,
                "UPDATE News SET Sbloccata=true WHERE Gruppo=5%s AND Sezione=3 AND Utente=%d", kinds, slot);
  DbExecute(sql);
}

void AcceptOffer(int slot, Obiettivi_AllenatoriRow13& vacancy, UtentiStaffRow14& m) {
  const Obiettivi_AllenatoriRow13Fields v = vacancy;
  if (v.Tipo == VacancyNextSeason) {
    CommitForNextSeason(slot, vacancy, m);
  } else {
    TakeOverNow(slot, v, m);
    vacancy.Delete();
  }
  WithdrawOtherOffers(slot, v.Tipo);
}

void RefuseOffer(int slot, Obiettivi_AllenatoriRow13& vacancy, const UtentiStaffRow14& m) {
  SetState(vacancy, slot, VacancyBarred);
  vacancy.SetField("ProxUpdate", g_CurrentDate + 1 + RandomUpTo(3));
  vacancy.Update();
  SquadreRow15 current;
  if (!OpenClub(current, m.Squadra)) return;
  NewsCoachCareer news;
  news.PostForManager(NewsRefused, vacancy.Tipo, slot, current, 0, 0, vacancy.IdSquadra);
}

}  // namespace

void LeaveTeam(int slot) {
  UtentiStaffRow14 m;
  if (!OpenManager(m, slot) || m.Squadra <= 0) return;
  SquadreRow15 club;
  if (!OpenClub(club, m.Squadra)) return;
  PublishResignationVacancy(slot, club, g_ManagerLeague[slot]);

  Obiettivi_AllenatoriRow13 vacancy;
  char sql[256];
  std::snprintf(sql, sizeof sql, "%s WHERE IdSquadra=%d AND Tipo<>2", kVacancyColumns, club.Id);
  vacancy.Open(sql);
  if (!vacancy.Eof()) {
    NewsCoachCareer news;
    news.PostForManager(NewsResigned, vacancy.Tipo, slot, club, 0, 0, 0);
  }

  ManagerLeavesClub(club.Id, slot);
  ClearManagerClubGlobals(slot);
  m.SetField("Squadra", 0);
  m.SetField("RiSquadra", 0);
  m.SetField("Stipendio", 0);
  m.SetField("FineContratto", 0.0);
  if (m.Futuro != CoachSignedForNextSeason) m.SetField("Futuro", static_cast<int>(CoachWithoutClub));
  m.SetField("InizioContratto", g_CurrentDate);
  m.Update();
  std::snprintf(sql, sizeof sql, "DELETE * FROM Impegni_utente WHERE Id=%d", slot);
  DbExecute(sql);
}

void ReactToJobApplication(int clubApplied) {
  const int slot = g_CurrentManager;
  if (slot < 1 || slot > kMaxManagers || g_ManagerTeam[slot] == 0) return;
  GameSeedFromClock();
  StaffSquadreRow33 president;
  BaseQueryText(kStaffBase);
  president.Open(AppendQueryText("%s WHERE Ruolo=4 AND Squadra=%d", g_ManagerTeam[slot]));
  SquadreRow15 own, applied;
  if (president.Eof() || !OpenClub(own, g_ManagerTeam[slot]) || !OpenClub(applied, clubApplied)) return;
  const bool relaxed = president.Flessibilita > kRelaxedPresident;

  NewsCoachCareer news;
  if (applied.Girone > g_ManagerGroup[slot] && relaxed) {
    news.PostForManager(NewsApplicationPasses, 0, slot, own, 0, 0, 0);
    return;
  }
  if (applied.Generale > own.Generale + 15 && relaxed) {
    news.PostForManager(NewsApplicationPasses, 0, slot, applied, 0, 0, 0);
    return;
  }
  const int c = president.Flessibilita + GameRand() % 41 - 20;
  const int d = 25 + RandomUpTo(75);
  const int e = RandomUpTo(70);

  SquadreRow24 club;
  OpenClubConfidence(club, own.Id);
  if (club.Eof()) return;
  if (c + d + e > 200) {
    const int dir = RandomDrop(15);
    const int fans = RandomDrop(15);
    const int players = RandomDrop(15);
    club.SetField("FiduciaDIR", club.FiduciaDIR - dir);
    club.SetField("FiduciaTIF", club.FiduciaTIF - fans);
    club.SetField("FiduciaGIOC", club.FiduciaGIOC - players);
    club.Update();
    return;
  }
  int dir = club.FiduciaDIR, fans = club.FiduciaTIF, players = club.FiduciaGIOC;
  if (c > 80) {
    NewsCoachCareer president11;
    president11.PostForManager(NewsPresidentReacts, 0, slot, applied, 0, 0, 0);
    dir -= RandomDrop(10);
  }
  if (d > 70) {
    NewsCoachCareer fans12;
    fans12.PostForManager(NewsFansReact, 0, slot, own, 0, 0, 0);
    fans -= RandomDrop(10);
  }
  // The players speak up too when the third draw runs high.
  if (e > 60) {
    NewsCoachCareer players13;
    players13.PostForManager(NewsPlayersReact, 0, slot, applied, 0, 0, 0);
    players -= RandomDrop(10);
  }
  club.SetField("FiduciaDIR", dir < kLowestAfterReaction ? kLowestAfterReaction : dir);
  club.SetField("FiduciaTIF", fans < kLowestAfterReaction ? kLowestAfterReaction : fans);
  club.SetField("FiduciaGIOC", players < kLowestAfterReaction ? kLowestAfterReaction : players);
  club.Update();
}

void AnswerJobOffer(int club, bool accept) {
  const int slot = g_CurrentManager;
  if (slot < 1 || slot > kMaxManagers) return;
  // The offer is the club's vacancy that waits for him: a club may hold a
  // caretaker's job and a next-season job at once.
  Obiettivi_AllenatoriRow13 vacancy;
  char sql[256];
  std::snprintf(sql, sizeof sql, "%s WHERE IdSquadra=%d AND Utente%d=2", kVacancyColumns, club, slot);
  vacancy.Open(sql);
  UtentiStaffRow14 m;
  if (vacancy.Eof() || !OpenManager(m, slot)) return;
  if (accept && !ClubInDivisionsNextSeason(club)) {
    // The club went down below Serie A2 after its offer: there is no bench to take.
    LapseJobOffer(vacancy, slot);
  } else if (accept) {
    AcceptOffer(slot, vacancy, m);
  } else {
    RefuseOffer(slot, vacancy, m);
  }
}

void AnswerBoardRenewal(int slot, bool accept) {
  UtentiStaffRow14 m;
  if (!OpenManager(m, slot) || m.Squadra <= 0) return;
  SquadreRow15 club;
  SquadreStaffRow26 board;
  if (!OpenClub(club, m.Squadra)) return;
  BaseQueryText(kClubsWithStaffBase);
  // The president speaks for the board.
  board.Open(AppendQueryText("%s WHERE Id=%d AND Staff.Ruolo=4", m.Squadra));
  if (board.Eof()) return;
  // An offer the board made before parting with him, or before he signed
  // elsewhere, no longer stands: the desk says what happens.
  if (m.Futuro != CoachStaying) return;
  GameDateParts date;
  date.SplitCurrentDate();
  NewsCoachCareer news;
  if (accept) {
    const int64_t raised = int64_t{m.Stipendio} + int64_t{m.Stipendio} * 15 / 100;
    const int extra = board.FiduciaDIR > 85 ? 4 : board.FiduciaDIR > 70 ? 3 : 2;
    const int endYear = date.SeasonYear + extra;
    const int oldWage = m.Stipendio;
    // The new contract keeps the day he took the club: his tenure, the
    // board's patience with a new coach and the budget's wage bill count
    // from it.
    m.SetField("Stipendio", raised > INT32_MAX ? INT32_MAX : static_cast<int>(raised));
    m.SetField("FineContratto", ContractEndDate(endYear));
    m.Update();
    m.RefreshRow();
    // The raise is paid from today, out of the money still available, as a
    // player's renewal is.
    AdjustAvailableBudget(slot, 0,
                          WagesToSeasonEnd(int64_t{m.Stipendio} - oldWage, g_CurrentDate, g_SeasonYear));
    news.PostForManager(NewsRenewed, 0, slot, club, m.Stipendio, endYear - date.SeasonYear - 1, 0);
    return;
  }
  const int t = board.Flessibilita + RandomUpTo(50) - 50;
  if (GameRand() % 100 <= t) return;  // the board insists and asks again later
  m.SetField("Futuro", static_cast<int>(CoachLeavingAtSeasonEnd));
  m.Update();
  news.PostForManager(NewsLeaves, VacancyNextSeason, slot, club, 0, 0, 0);
  PublishCoachVacancy(club.Id, g_ManagerLeague[slot], VacancyNextSeason,
                      club.Generale * kVacancySalaryPerRating, 1 + RandomUpTo(4), club.Generale, -slot,
                      false);
}
