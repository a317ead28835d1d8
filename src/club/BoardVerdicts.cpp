// Board verdicts and sackings.

#include "club/BoardVerdicts.h"

#include "club/CoachCareer.h"
#include "club/CoachMarket.h"
#include "db/QueryText.h"
#include "news/NewsCareer.h"
#include "season/ManagerClub.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kStaffBase = 4;
constexpr int kClubBase = 7;
constexpr int kManagersBase = 10;
constexpr int kCalmAbove = 50;       // all three values above it: a warning at most
constexpr int kWarningLimit = 60;    // a value at or below it may be voiced
constexpr int kWarningChance = 39;   // in 100
constexpr int kProtectedDays = 150;  // a coach this new cannot be sacked
constexpr int kSummitAfterReview = 3;
constexpr int kSummitWarning = 4;
constexpr int kFallbackConfidence = 40;

enum CareerNews {
  NewsLeaves = 1,
  NewsBoardWarning = 5,
  NewsFansWarning = 6,
  NewsPlayersWarning = 7,
  NewsCrisis = 8,
};

// July to January a successor now; February and March a caretaker; April to
// June the coach stays to the season's end.
int VacancyTypeOfMonth(int month) {
  if (month == 2 || month == 3) return VacancyCaretaker;
  if (month >= 4 && month <= 6) return VacancyNextSeason;
  return VacancyNow;
}

bool Chance(int inHundred) { return GameRand() % 100 < inHundred; }

int Bounded(int value) {
  if (value < 0) return kFallbackConfidence;
  return value > 100 ? 100 : value;
}

// The head coach of the club under review: the manager of a slot, or the
// club's computer coach.
struct HeadCoach {
  int slot = -1;
  SquadreRow15 club;         // the manager's club row
  UtentiStaffRow14 manager;  // his own row
  StaffSquadreRow33 coach;   // a computer coach
};

bool FindHeadCoach(int clubId, HeadCoach* h) {
  h->slot = UserSlotOfTeam(clubId);
  if (h->slot > 0) {
    BaseQueryText(kClubBase);
    h->club.Open(AppendQueryText("%s WHERE Id=%d", g_ManagerTeam[h->slot]));
    BaseQueryText(kManagersBase);
    h->manager.Open(AppendQueryText("%s AND Id=%d", h->slot));
    return !h->club.Eof() && !h->manager.Eof();
  }
  BaseQueryText(kStaffBase);
  h->coach.Open(AppendQueryText("%s WHERE Ruolo=1 AND Staff.Squadra=%d", clubId));
  return !h->coach.Eof();
}

void PostAboutHeadCoach(HeadCoach& h, int sezione) {
  NewsCoachCareer news;
  if (h.slot > 0) {
    news.PostForManager(sezione, 0, h.slot, h.club, 0, 0, 0);
  } else {
    news.PostForCoach(sezione, 0, h.coach, 0, 0, 0);
  }
}

// All three values above 50: the board, the fans or the players may grumble.
void Warn(const SquadreStaffRow26& club, HeadCoach& h, int month) {
  int sezione = 0;
  if (club.FiduciaTIF <= kWarningLimit && Chance(kWarningChance)) sezione = NewsFansWarning;
  if (club.FiduciaDIR <= kWarningLimit && Chance(kWarningChance)) sezione = NewsBoardWarning;
  if (club.FiduciaGIOC <= kWarningLimit && Chance(kWarningChance)) sezione = NewsPlayersWarning;
  if (sezione != 0 && (month >= 10 || month <= 3)) PostAboutHeadCoach(h, sezione);
}

// A computer coach who survives a crisis in autumn or winter meets his board.
void CallCrisisSummit(StaffSquadreRow33& coach) {
  coach.SetField("Squadre.DataSummit", g_CurrentDate + 3 + RandomUpTo(3));
  const int threshold = coach.Flessibilita * 6 / 10 + RandomUpTo(39) + 1;
  if (GameRand() % 100 + 1 > threshold) {
    coach.SetField("Squadre.CausaSummit", kSummitWarning);
  } else if (coach.CausaSummit != kSummitAfterReview) {
    coach.SetField("Squadre.CausaSummit", kSummitAfterReview);
  }
  coach.Update();
}

// The president's flexibility wins back part of the lost confidence.
void RestoreConfidence(SquadreStaffRow26& club) {
  const int f = club.Flessibilita;
  club.SetField("FiduciaDIR", club.FiduciaDIR + f / 3);
  club.SetField("FiduciaTIF", club.FiduciaTIF + f / 6);
  club.SetField("FiduciaGIOC", club.FiduciaGIOC + f / 4);
  club.Update();
  club.RefreshRow();
  club.SetField("FiduciaDIR", Bounded(club.FiduciaDIR));
  club.SetField("FiduciaTIF", Bounded(club.FiduciaTIF));
  club.SetField("FiduciaGIOC", Bounded(club.FiduciaGIOC));
  club.Update();
  club.RefreshRow();
}

}  // namespace

int SackingChance(int ambition, int flexibility, int confidenceSum, int month, int daysInOffice) {
  if (daysInOffice < kProtectedDays) return 0;
  const int m = month <= 3 ? 0 : 7 * (2 - month);
  return (75 - ambition) / 3 + (300 - confidenceSum) * 100 / 210 + (flexibility - 75) / 2 + m;
}

void BoardVerdict(SquadreStaffRow26& club) {
  if (club.IdCampionato < kFirstLeague || club.IdCampionato > kLastLeague) return;
  GameSeedFromClock();
  const int month = CurrentMonth();
  HeadCoach h;
  if (!FindHeadCoach(club.Id, &h)) return;

  if (club.FiduciaDIR > kCalmAbove && club.FiduciaGIOC > kCalmAbove && club.FiduciaTIF > kCalmAbove) {
    Warn(club, h, month);
    return;
  }

  const double contractStart = h.slot > 0 ? h.manager.InizioContratto : h.coach.InizioContratto;
  const int p =
      SackingChance(club.Ambizione, club.Flessibilita, club.FiduciaGIOC + club.FiduciaTIF + club.FiduciaDIR,
                    month, static_cast<int>(g_CurrentDate - contractStart));
  if (GameRand() % 100 + 1 < p) {
    ++g_CoachCareerCounts.sackings;
    const int type = h.slot > 0 ? ManagerLeavesTeam(h.slot, h.club, false) : CoachLeavesTeam(h.coach);
    if (type == VacancyNow) {
      club.SetField("Squadre.ProxUpdate", 0.0);
    } else {
      club.SetField("CambiaALL", true);
    }
    club.Update();
    club.RefreshRow();
    return;
  }

  if (h.slot > 0) {
    PostAboutHeadCoach(h, NewsCrisis);
  } else if (month <= 2 || month >= 10) {
    PostAboutHeadCoach(h, NewsCrisis);
    CallCrisisSummit(h.coach);
  }
  RestoreConfidence(club);
}

int CoachLeavesTeam(StaffSquadreRow33& coach) {
  const int type = VacancyTypeOfMonth(CurrentMonth());
  if (type == VacancyNextSeason) {
    coach.SetField("Futuro", static_cast<int>(CoachLeavingAtSeasonEnd));
  } else {
    coach.SetField("Staff.Squadra", 0);
    if (coach.Futuro != CoachSignedForNextSeason)
      coach.SetField("Futuro", static_cast<int>(CoachWithoutClub));
  }
  coach.Update();
  // The fields still show the club he leaves, which the vacancy and the news name.
  PublishCoachVacancy(coach.Squadra, coach.IdCampionato, type,
                      coach.Squadre_Generale * kVacancySalaryPerRating, 1 + RandomUpTo(4),
                      coach.Squadre_Generale, coach.IDStaff, false);
  NewsCoachCareer news;
  news.PostForCoach(NewsLeaves, type, coach, 0, 0, 0);
  return type;
}

int ManagerLeavesTeam(int slot, SquadreRow15& club, bool replaceNow) {
  const int type = VacancyTypeOfMonth(CurrentMonth());
  if (!replaceNow) {
    PublishCoachVacancy(g_ManagerTeam[slot], g_ManagerLeague[slot], type,
                        club.Generale * kVacancySalaryPerRating, 1 + RandomUpTo(4), club.Generale, -slot,
                        false);
  }
  UtentiStaffRow14 manager;
  BaseQueryText(kManagersBase);
  manager.Open(AppendQueryText("%s AND Id=%d", slot));
  if (type == VacancyNextSeason) {
    if (!manager.Eof()) manager.SetField("Futuro", static_cast<int>(CoachLeavingAtSeasonEnd));
  } else {
    if (!manager.Eof()) {
      manager.SetField("Squadra", 0);
      manager.SetField("RiSquadra", 0);
      manager.SetField("Stipendio", 0);
      manager.SetField("FineContratto", 0.0);
      manager.SetField("InizioContratto", g_CurrentDate);
    }
    ManagerLeavesClub(club.Id, slot);
    ClearManagerClubGlobals(slot);
  }
  if (!manager.Eof()) manager.Update();
  LapseRenewalOffer(slot);
  // The free coach takes the bench once the manager has left it.
  if (replaceNow) HireBestFreeCoach(club.Id);
  NewsCoachCareer news;
  news.PostForManager(NewsLeaves, type, slot, club, 0, 0, 0);
  return type;
}
