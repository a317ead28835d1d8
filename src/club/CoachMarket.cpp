// Coach vacancies: publication, the daily search, the hiring.

#include "club/CoachMarket.h"

#include <cstdio>
#include <string>

#include "club/CoachCareer.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsStaff.h"
#include "finance/GameDateParts.h"
#include "news/NewsCareer.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kStaffBase = 4;      // Staff joined with its club
constexpr int kClubBase = 7;       // Squadre, the news' club row
constexpr int kManagersBase = 10;  // Utenti joined with the managers' Staff rows
constexpr int kLowestDemand = 50;
constexpr int kWindow = 10;  // a candidate scores within the demand plus or minus this
constexpr int kOut = -100;   // the score of a candidate the club does not want
constexpr int kSettleDays = 180;
constexpr int kSummitNewCoach = 2;
constexpr int kNewsHired = 2;
constexpr int kNewsJobOffer = 3;
constexpr int kNewsCaretakerFollowUp = 6;

constexpr const char* kVacancyColumns =
    "SELECT IdSquadra, Nazione, Tipo, Utente1, Utente2,Utente3, Utente4,RepMin, Stipendio,Anni,ProxUpdate,"
    "IdAssunto,IdUltimoAll FROM Obiettivi_Allenatori";

int StateOf(const Obiettivi_AllenatoriRow13& v, int slot) {
  const int states[kMaxManagers + 1] = {0, v.Utente1, v.Utente2, v.Utente3, v.Utente4};
  return slot >= 1 && slot <= kMaxManagers ? states[slot] : VacancyNoContact;
}

// The days to the next search of a vacancy known long before it starts.
int DeferredDays() {
  const int month = CurrentMonth();
  if (month >= 7) return 90 + RandomUpTo(89);
  if (month <= 3) return 30 + RandomUpTo(29);
  return 20 + RandomUpTo(9);
}

// The row a vacancy now takes: any row of the club but a next-season row
// that names the person it committed (overwriting it would drop him).
bool SeekReusableRow(Obiettivi_AllenatoriRow13& rows) {
  for (; !rows.Eof(); rows.MoveNext()) {
    if (!(rows.Tipo == VacancyNextSeason && rows.IdAssunto != 0)) return true;
  }
  return false;
}

struct Candidate {
  int score = 0;
  int slot = 0;     // a manager's slot, or 0
  int staffId = 0;  // a computer coach, or 0
};

// Step 2 of the search: the human managers.
void ScoreManagers(const Obiettivi_AllenatoriRow13& v, int demand, Candidate* best) {
  UtentiStaffRow14 m;
  m.Open(BaseQueryText(kManagersBase));
  for (; !m.Eof(); m.MoveNext()) {
    const int slot = m.Id;
    if (slot < 1 || slot > kMaxManagers) continue;
    // A manager is judged on a settled contract: his first 180 days count.
    if (m.Futuro == CoachStaying && g_CurrentDate - m.InizioContratto < kSettleDays) continue;
    if (m.Futuro == CoachSignedForNextSeason && v.Tipo != VacancyCaretaker) continue;
    if (v.IdUltimoAll == -slot || v.IdSquadra == m.Squadra) continue;
    const bool local = v.Nazione == g_ManagerLeague[slot] || v.Nazione == m.Nazione;
    int s = 0;
    if (local) {
      s = m.RepNAZ;
    } else {
      s = m.RepEURO + 5;
      if (s < 75) s = 2 * (m.RepEURO + 5) - 75;
    }
    bool out = false;
    if (s < demand - kWindow || s > demand + kWindow) s = kOut;
    if (v.Tipo == VacancyCaretaker && !local) s -= 20;
    for (int i = 0; i < 3; ++i) {
      if (ListFieldToInt(m.SqLove, i) == v.IdSquadra) s += 5;
      if (ListFieldToInt(m.SqHate, i) == v.IdSquadra) s -= 5;
    }
    switch (StateOf(v, slot)) {
      case VacancyBarred:
        s = kOut;
        // Barred for good: the demand falling day by day never lets him back.
        out = true;
        break;
      case VacancyApplied:
        s += 5;
        if (m.Squadra == 0) s += 5;
        break;
      case VacancyNoContact:
        if (v.Tipo != VacancyNextSeason && m.Squadra != 0) s = kOut;
        break;
      default:
        break;
    }
    if (m.Squadra == 0 && v.RepMin < 70) s += 5;
    if (!out && s > v.RepMin && s > best->score) *best = Candidate{s, slot, 0};
  }
}

const char* CoachFilter(int type) {
  switch (type) {
    case VacancyNow:
      return "%s WHERE Ruolo=1 AND IdStaff NOT IN (SELECT IdAssunto FROM Obiettivi_Allenatori WHERE "
             "IdAssunto>0) AND Staff.Squadra=0 AND IdStaff<>%d AND Futuro<>2 AND IdStaff>0";
    case VacancyNextSeason:
      return "%s WHERE Ruolo=1 AND IdStaff NOT IN (SELECT IdAssunto FROM Obiettivi_Allenatori WHERE "
             "IdAssunto>0) AND IdStaff<>%d AND Futuro<>2 AND IdStaff>0";
    default:
      return "%s WHERE Ruolo=1 AND Staff.Squadra=0 AND IdStaff<>%d AND IdStaff>0";
  }
}

// Step 3: the computer coaches.
void ScoreCoaches(const Obiettivi_AllenatoriRow13& v, int demand, Candidate* best) {
  StaffSquadreRow33 c;
  BaseQueryText(kStaffBase);
  c.Open(AppendQueryText(CoachFilter(v.Tipo), v.IdUltimoAll));
  const int month = CurrentMonth();
  for (; !c.Eof(); c.MoveNext()) {
    // Only a coach who has not settled at his club listens (the managers'
    // rule is the other way round, as the clubs have always judged them).
    if (c.Futuro == CoachStaying && g_CurrentDate - c.InizioContratto > kSettleDays) continue;
    if (c.Futuro == CoachSignedForNextSeason && v.Tipo != VacancyCaretaker) continue;
    if (c.IDStaff == v.IdUltimoAll || c.Squadra == v.IdSquadra) continue;
    const bool local = v.Nazione == c.IdCampionato || v.Nazione == c.Nazione;
    int w = local ? c.Reputazione + 5 : c.ReputazioneEU;
    if (w < demand - kWindow || w > demand + kWindow) w = kOut;
    if (month >= 4 && month <= 7 && c.Squadra != 0 && c.Futuro != CoachLeavingAtSeasonEnd) w = kOut;
    if (v.Tipo != VacancyNow && !local) w += 10 - 10 * v.Tipo;
    w += GameRand() % 7 - 3;
    if (v.Tipo == VacancyNextSeason) {
      if (c.Futuro == CoachStaying && v.RepMin - c.Squadre_Generale < 25) w = kOut;
      if (c.Futuro == CoachWithoutClub) w += 5;
      if (c.Futuro == CoachSignedForNextSeason) w = kOut;
    }
    if (w <= best->score) continue;
    if (best->slot != 0) {
      // A manager in the lead gives way only to a clearly better coach, and not always.
      if (w - best->score <= 5) continue;
      if (GameRand() % 100 + 1 <= 20) continue;
    }
    *best = Candidate{w, 0, c.IDStaff};
  }
}

void OfferToManager(Obiettivi_AllenatoriRow13& v, int slot) {
  v.SetField(VacancyStateColumn(slot), static_cast<int>(VacancyOffered));
  v.Update();
  ++g_CoachCareerCounts.jobOffers;
  SquadreRow15 club;
  BaseQueryText(kClubBase);
  club.Open(AppendQueryText("%s WHERE Id=%d", v.IdSquadra));
  if (club.Eof()) return;
  NewsCoachCareer news;
  news.PostForManager(kNewsJobOffer, v.Tipo, slot, club, v.Stipendio, v.Anni, 0);
}

// A computer coach committed now to join the club on 1 July.
void CommitCoach(const Obiettivi_AllenatoriRow13& v, int staffId) {
  StaffSquadreRow33 c;
  BaseQueryText(kStaffBase);
  c.Open(AppendQueryText("%s WHERE IdStaff=%d", staffId));
  if (c.Eof()) return;
  const int futureBefore = c.Futuro;
  c.SetField("Futuro", static_cast<int>(CoachSignedForNextSeason));
  c.Update();
  NewsCoachCareer committed;
  committed.PostForCoach(kNewsHired, VacancyNextSeason, c, v.Stipendio, v.Anni, v.IdSquadra);
  if (c.Squadra > 0 && futureBefore == CoachStaying) {
    PublishCoachVacancy(c.Squadra, c.IdCampionato, VacancyNextSeason,
                        c.Squadre_Generale * kVacancySalaryPerRating, 1 + RandomUpTo(4), c.Squadre_Generale,
                        c.IDStaff, true);
    NewsCoachCareer leaving;
    leaving.PostForCoach(kNewsCaretakerFollowUp, VacancyNextSeason, c, 0, 0, 0);
  }
}

// Offers still waiting from clubs that have since gone down below Serie A2.
void LapseOffersOfClubsGoneDown() {
  Obiettivi_AllenatoriRow13 offers;
  offers.Open(
      std::string(kVacancyColumns) +
      " WHERE (Utente1=2 OR Utente2=2 OR Utente3=2 OR Utente4=2) AND IdSquadra NOT IN (SELECT Id FROM "
      "Squadre WHERE " +
      kInDivisionsNextSeason + ")");
  for (; !offers.Eof(); offers.MoveNext()) {
    for (int slot = 1; slot <= kMaxManagers; ++slot) {
      // A manager already signed for next season is settled on 1 July.
      if (StateOf(offers, slot) == VacancyOffered && offers.IdAssunto != -slot) LapseJobOffer(offers, slot);
    }
  }
}

void SearchVacancy(Obiettivi_AllenatoriRow13& v) {
  int demand = v.RepMin - (v.Tipo == VacancyCaretaker ? 10 : 0);
  if (demand < kLowestDemand) demand = kLowestDemand;
  Candidate best;
  // A club that will play below Serie A2 or outside the six leagues next
  // season takes a computer coach: a manager there would have no game to play.
  if (ClubInDivisionsNextSeason(v.IdSquadra)) ScoreManagers(v, demand, &best);
  ScoreCoaches(v, demand, &best);
  if (best.slot != 0) {
    OfferToManager(v, best.slot);
  } else if (best.staffId != 0) {
    v.SetField("IdAssunto", best.staffId);
    v.Update();
    v.RefreshRow();
    if (v.Tipo == VacancyNextSeason) {
      CommitCoach(v, best.staffId);
    } else {
      HireCoach(v);
    }
  } else {
    v.SetField("RepMin", v.RepMin - 5);
    v.SetField("ProxUpdate", g_CurrentDate + 1);
    v.Update();
  }
}

bool ClubHasHeadCoach(int club) {
  StaffSquadreRow33 coach;
  BaseQueryText(kStaffBase);
  coach.Open(AppendQueryText("%s WHERE Ruolo=1 AND Staff.Squadra=%d", club));
  return !coach.Eof();
}

bool HasNextSeasonVacancy(int club, const char* filter) {
  Obiettivi_AllenatoriRow13 rows;
  char sql[320];
  std::snprintf(sql, sizeof sql, "%s WHERE IdSquadra=%d AND Tipo=2%s", kVacancyColumns, club, filter);
  rows.Open(sql);
  return !rows.Eof();
}

}  // namespace

void ReleaseOtherHeadCoaches(int club, int staffId) {
  DbExecute(
      "UPDATE Staff SET Squadra=0, InizioContratto=?, FineContratto=0, Stipendio=0, Futuro=CASE WHEN "
      "Futuro=2 THEN 2 ELSE 3 END WHERE Ruolo=1 AND IdStaff>0 AND Squadra=? AND IdStaff<>?",
      g_CurrentDate, club, staffId);
}

bool SeeksCoachForNextSeason(int club) { return HasNextSeasonVacancy(club, ""); }

bool SignedCoachForNextSeason(int club) { return HasNextSeasonVacancy(club, " AND IdAssunto<>0"); }

void PublishCoachVacancy(int club, int league, int type, int salary, int years, int repAsked, int lastCoach,
                         bool deferred) {
  // A club seeks one coach for next season: a second reason to part with its
  // coach (a sacking in spring after the board let him go, or he signs
  // elsewhere) leaves the search that stands, which would otherwise bring two
  // new coaches on 1 July.
  if (type == VacancyNextSeason && SeeksCoachForNextSeason(club)) return;
  int states[kMaxManagers + 1] = {};
  if (lastCoach < 0 && -lastCoach <= kMaxManagers) states[-lastCoach] = VacancyBarred;
  if (type == VacancyCaretaker) years = 1;
  if (repAsked < kLowestDemand) repAsked = kLowestDemand;

  Obiettivi_AllenatoriRow13 rows;
  char sql[256];
  std::snprintf(sql, sizeof sql, "%s WHERE IdSquadra=%d", kVacancyColumns, club);
  rows.Open(sql);
  if (type != VacancyNow || !SeekReusableRow(rows)) rows.AddNew();
  rows.SetField("Tipo", type);
  rows.SetField("IdSquadra", club);
  rows.SetField("Nazione", league);
  for (int slot = 1; slot <= kMaxManagers; ++slot) rows.SetField(VacancyStateColumn(slot), states[slot]);
  rows.SetField("Stipendio", salary);
  rows.SetField("Anni", years);
  rows.SetField("RepMin", repAsked);
  rows.SetField("IdUltimoAll", lastCoach);
  const int days = deferred ? DeferredDays() : 5 + RandomUpTo(6);
  rows.SetField("ProxUpdate", g_CurrentDate + days);
  rows.Update();
}

void LapseJobOffer(Obiettivi_AllenatoriRow13& vacancy, int slot) {
  vacancy.SetField(VacancyStateColumn(slot), static_cast<int>(VacancyBarred));
  vacancy.SetField("ProxUpdate", g_CurrentDate + 1);
  vacancy.Update();
  char sql[160];
  std::snprintf(
      sql, sizeof sql,
      "UPDATE News SET Sbloccata=true WHERE Gruppo=5 AND Sezione=3 AND Utente=%d AND IdAssociato=%d", slot,
      vacancy.IdSquadra);
  DbExecute(sql);
}

void SearchCoaches() {
  LapseOffersOfClubsGoneDown();
  Obiettivi_AllenatoriRow13 v;
  // Today goes in as a parameter: one statement for every day of the season.
  v.Open(std::string(kVacancyColumns) + " WHERE ProxUpdate=?", g_CurrentDate);
  for (; !v.Eof(); v.MoveNext()) SearchVacancy(v);
}

void HireCoach(Obiettivi_AllenatoriRow13& vacancy) {
  const Obiettivi_AllenatoriRow13Fields v = vacancy;
  // A manager's club takes no computer coach while he is there: he left it
  // this morning if he was leaving.
  if (UserSlotOfTeam(v.IdSquadra) > 0) {
    vacancy.Delete();
    return;
  }
  GameDateParts date;
  date.SplitCurrentDate();
  // A coach hired now where the successor for next season has already
  // signed holds the bench to the season's end, as a caretaker does.
  const bool untilSeasonEnd =
      v.Tipo == VacancyCaretaker || (v.Tipo == VacancyNow && SignedCoachForNextSeason(v.IdSquadra));

  SquadreRow24 club;
  char sql[512];
  std::snprintf(
      sql, sizeof sql,
      "SELECT Id,Nome,Generale,Nextra,IdCampionato,Coppe,IdCalendario,Capienza,DataFondazione,Girone,"
      "Obiettivo,Raggiunto,Qualificata,ObiettivoEU,RaggiuntoEU,QualificataEU,GradoFin,DataSummit,"
      "ProxUpDate,FiduciaTIF,FiduciaGIOC,FiduciaDIR,CambiaALL,ProxUpDateEURO FROM Squadre WHERE Id=%d",
      v.IdSquadra);
  club.Open(sql);
  if (!club.Eof()) {
    const int dir = 70 + RandomUpTo(14);
    const int fans = 70 + RandomUpTo(14);
    const int players = 70 + RandomUpTo(14);
    club.SetField("FiduciaDIR", dir);
    club.SetField("FiduciaTIF", fans);
    club.SetField("FiduciaGIOC", players);
    if (club.ProxUpDate > 0) club.SetField("ProxUpDate", g_CurrentDate + 30);
    club.Update();
  }

  StaffSquadreRow33 coach;
  BaseQueryText(kStaffBase);
  coach.Open(AppendQueryText("%s WHERE IdStaff=%d", v.IdAssunto));
  if (coach.Eof()) return;
  ++g_CoachCareerCounts.hirings;
  const int formerClub = coach.Squadra;
  const bool formerClubOutsideLeagues = coach.IdCampionato > kLastLeague;
  coach.SetField("Staff.Squadra", v.IdSquadra);
  coach.SetField("InizioContratto", g_CurrentDate);
  coach.SetField("Stipendio", v.Stipendio);
  if (untilSeasonEnd) {
    coach.SetField("FineContratto", ContractEndDate(date.SeasonYear + 1));
    if (coach.Futuro != CoachSignedForNextSeason)
      coach.SetField("Futuro", static_cast<int>(CoachLeavingAtSeasonEnd));
  } else {
    coach.SetField("FineContratto", ContractEndDate(date.SeasonYear + v.Anni));
    coach.SetField("Futuro", static_cast<int>(CoachStaying));
  }
  coach.Update();
  ReleaseOtherHeadCoaches(v.IdSquadra, v.IdAssunto);
  // The club he leaves outside the six leagues is not left without a coach
  // (once he is gone, so that it is seen empty).
  if (formerClubOutsideLeagues) HireBestFreeCoach(formerClub);
  // Read him again with his new club, which the news names.
  BaseQueryText(kStaffBase);
  coach.Open(AppendQueryText("%s WHERE IdStaff=%d", v.IdAssunto));
  {
    NewsCoachCareer hired;
    hired.PostForCoach(kNewsHired, v.Tipo == VacancyCaretaker ? VacancyCaretaker : VacancyNow, coach, 0, 0,
                       0);
  }
  vacancy.Delete();

  if (v.Tipo == VacancyCaretaker && !SeeksCoachForNextSeason(v.IdSquadra)) {
    PublishCoachVacancy(v.IdSquadra, v.Nazione, VacancyNextSeason, v.RepMin * kVacancySalaryPerRating,
                        1 + RandomUpTo(4), v.RepMin, v.IdUltimoAll, false);
    NewsCoachCareer followUp;
    followUp.PostForCoach(kNewsCaretakerFollowUp, VacancyCaretaker, coach, 0, 0, 0);
  }
  if (v.Tipo == VacancyNow && date.Month <= 3) {
    SquadreRow15 summit;
    BaseQueryText(kClubBase);
    summit.Open(AppendQueryText("%s WHERE Id=%d", v.IdSquadra));
    if (!summit.Eof()) {
      summit.SetField("DataSummit", g_CurrentDate + 3 + RandomUpTo(7));
      summit.SetField("CausaSummit", kSummitNewCoach);
      summit.Update();
    }
  }
}

void HireBestFreeCoach(int club) {
  // A bench is filled only when empty: not while its coach or manager is
  // there, nor when the successor for next season has signed.
  if (club <= 0 || ClubHasHeadCoach(club) || SignedCoachForNextSeason(club)) return;
  GameDateParts date;
  date.SplitCurrentDate();
  StaffSquadreRow33 coach;
  BaseQueryText(kStaffBase);
  // Computer coaches only: the query would also find a jobless manager's own
  // Staff row and seat him at a club behind his back.
  coach.Open(AppendQueryText(
      "%s WHERE Ruolo=1 AND Staff.Squadra=0 AND Futuro<>2 AND IdStaff>0 ORDER BY Reputazione DESC"));
  if (coach.Eof()) return;
  coach.SetField("Staff.Squadra", club);
  coach.SetField("Stipendio", coach.Staff_Generale * 1000);
  coach.SetField("InizioContratto", g_CurrentDate);
  coach.SetField("FineContratto", ContractEndDate(date.SeasonYear + 1 + RandomUpTo(4)));
  coach.SetField("Futuro", static_cast<int>(CoachStaying));
  coach.Update();
}

void FillEmptyLeagueBenches() {
  SquadreRow15 clubs;
  BaseQueryText(kClubBase);
  clubs.Open(AppendQueryText(
      "%s WHERE IdCampionato BETWEEN %d AND %d AND Id NOT IN (SELECT Squadra FROM Staff WHERE Ruolo=1) AND "
      "Id NOT IN (SELECT IdSquadra FROM Obiettivi_Allenatori)",
      kFirstLeague, kLastLeague));
  for (; !clubs.Eof(); clubs.MoveNext()) HireBestFreeCoach(clubs.Id);
}
