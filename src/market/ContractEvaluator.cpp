// The player's side of a contract talk: his requests, the computer club's
// offer, the score of an offer and the manager's meeting in the pop-up.

#include "market/ContractEvaluator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "market/ContractMoney.h"
#include "market/ContractTalks.h"
#include "market/TransferMachine.h"
#include "market/TransferTalks.h"
#include "news/NewsContract.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kAcceptable = 400;      // an offer scoring this much is accepted
constexpr int kLastMeeting = 2;       // meetings held when the third one starts
constexpr int kPlainStaffSkill = 50;  // a club with neither coach nor director
constexpr int kMaxOffersPerMeeting = 3;
constexpr int kNegativeSalaryStored = 10000;
constexpr int kCoppaEuropa = 13;
// The years a computer club's contract runs: one to five.
constexpr int kShortestContract = 1;
constexpr int kLongestContract = 5;
constexpr int kSuperLega = 14;

// The talk's third meeting, the last, is being held (or one past it, in a
// game saved while a talk could run on).
bool IsLastMeeting(const TrattativeContrattiSquadreRow17& talk) { return talk.Incontri >= kLastMeeting; }

int YearOf(double serial) {
  int day = 0, month = 0, year = 0;
  DateSerialToParts(serial, &day, &month, &year);
  return year;
}

// Whole years of 365 days lived by the current date.
int YearsOfAge(double birth) { return int((g_CurrentDate - birth) * (1.0 / 365)); }

int ClampToInt(int64_t value) { return int(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

int RequestedStatusFor(int age, int diff, int ambizione) {
  if (age > 22) {
    if (diff <= -15) return 1;
    if (diff <= 4) return 2;
    if (diff <= 10) return 3;
    return 4;
  }
  if (diff >= 10) return ambizione > 90 ? 3 : ambizione > 80 ? 4 : 5;
  if (diff < -15) return 2;
  return ambizione <= 70 ? 5 : 4;
}

// The head coach's (else the director's) values a club negotiates by.
#define ClubNegotiatorRow_COLUMNS(C)         \
  C(Ambizione, DbInt, "Ambizione")           \
  C(Valutazione, DbInt, "Valutazione")       \
  C(Flessibilita, DbInt, "Flessibilita")     \
  C(TalentScouting, DbInt, "TalentScouting") \
  C(CapDirigenziali, DbInt, "CapDirigenziali")
DB_RECORD(ClubNegotiatorRow)

// The same values of several clubs' staff, with the club.
#define ClubNegotiatorsRow_COLUMNS(C)        \
  C(Squadra, DbInt, "Squadra")               \
  C(Ambizione, DbInt, "Ambizione")           \
  C(Valutazione, DbInt, "Valutazione")       \
  C(Flessibilita, DbInt, "Flessibilita")     \
  C(TalentScouting, DbInt, "TalentScouting") \
  C(CapDirigenziali, DbInt, "CapDirigenziali")
DB_RECORD(ClubNegotiatorsRow)

// The staff values the club's offer is made by.
struct Negotiator {
  int A = kPlainStaffSkill;  // Ambizione
  int V = kPlainStaffSkill;  // Valutazione
  int F = kPlainStaffSkill;  // Flessibilita
  int T = kPlainStaffSkill;  // TalentScouting
  int C = kPlainStaffSkill;  // CapDirigenziali
};

}  // namespace

int VeteranExtraYearPenalty(int age, int flessibilita, int ambizione) {
  static const int kBase[] = {70, 75, 80, 85, 90, 100, 110};  // ages 33 to 39
  const int base = (age >= 33 && age <= 39) ? kBase[age - 33] : 130;
  return base - (flessibilita / 15 + ambizione / 15);
}

void ContractEvaluator::ComputePlayerRequests() {
  const GiocatoriRow21& p = PlayerRecord;
  const int a = YearsOfAge(p.Nascita);  // not Age: whole years of 365 days
  RequestedStatus = RequestedStatusFor(a, ClubRecord.Generale - p.Generale, p.Ambizione);

  RequestedSalary = ContractSalaryRequest(p.Generale, p.Ambizione, p.Flessibilita, a, Talk->Incontri);

  if (a > 32) {
    RequestedYears = p.Flessibilita > 75 ? 2 : 1;
  } else {
    // A rigid player wants a short contract, never none at all.
    RequestedYears = std::max((p.Flessibilita - 50) / 10, 1);
  }
  const bool star = (p.Generale >= 85 && p.Ambizione > 70) || (p.Generale >= 80 && p.Ambizione > 80);
  RequestedClause = star && a < 30;
}

void ContractEvaluator::ReadClubNegotiators(const std::vector<int>& clubs) {
  if (clubs.empty()) return;
  const std::array<int, 5> plain{kPlainStaffSkill, kPlainStaffSkill, kPlainStaffSkill, kPlainStaffSkill,
                                 kPlainStaffSkill};
  for (int club : clubs) ClubNegotiators.emplace(club, plain);
  ClubNegotiatorsRow coaches;
  coaches.Open(
      "SELECT Squadra, Ambizione, Valutazione, Flessibilita, TalentScouting, CapDirigenziali FROM Staff "
      "WHERE Squadra IN (" +
      IdListText(clubs) + ") AND (Ruolo=1 OR Ruolo=2) ORDER BY Squadra, Ruolo");
  // The head coach comes first, else the director.
  for (int last = 0; !coaches.Eof(); coaches.MoveNext()) {
    if (coaches.Squadra == last) continue;
    last = coaches.Squadra;
    ClubNegotiators[last] = {coaches.Ambizione, coaches.Valutazione, coaches.Flessibilita,
                             coaches.TalentScouting, coaches.CapDirigenziali};
  }
}

void ContractEvaluator::ComputeClubOffer() {
  auto known = ClubNegotiators.find(Talk->IDSquadra);
  if (known == ClubNegotiators.end()) {
    // The ids go in as parameters: one prepared statement serves every club.
    // The club has its row in Squadre: the talk comes joined with it.
    ClubNegotiatorRow coach;
    coach.Open(
        "SELECT Ambizione, Valutazione, Flessibilita, TalentScouting, CapDirigenziali FROM Staff WHERE "
        "Squadra=? AND (Ruolo=1 OR Ruolo=2) ORDER BY Ruolo",
        Talk->IDSquadra);
    std::array<int, 5> values{kPlainStaffSkill, kPlainStaffSkill, kPlainStaffSkill, kPlainStaffSkill,
                              kPlainStaffSkill};
    if (!coach.Eof())
      values = {coach.Ambizione, coach.Valutazione, coach.Flessibilita, coach.TalentScouting,
                coach.CapDirigenziali};
    known = ClubNegotiators.emplace(Talk->IDSquadra, values).first;
  }
  const std::array<int, 5>& v = known->second;
  const Negotiator n{v[0], v[1], v[2], v[3], v[4]};

  OfferStatus = RequestedStatus;
  if (Talk->Incontri > 0) {
    OfferSalary = RequestedSalary;
    OfferYears = RequestedYears;
    OfferClause = RequestedClause;
    return;
  }

  const int64_t s = RequestedSalary;
  // The sign of a prime-age player's years is drawn only for him.
  const auto sign = [] { return GameRand() % 2 + 1 == 1 ? -1 : 1; };
  if (ComparisonMode) {
    OfferSalary = ClampToInt(s + (((n.C - 85) * 7 / 100) * s) / 100 - (((75 - n.A) * 20 / 100) * s) / 100);
    if (Age <= 23) {
      OfferYears = RequestedYears - (n.T - 75) / 11;
    } else if (Age >= 33) {
      OfferYears = RequestedYears + (100 - n.V) / 25;
    } else {
      OfferYears = RequestedYears - int(std::trunc(sign() * (n.V - 85) * 0.05));
    }
    // A compared offer runs one to five years as any other: by these terms
    // alone a club whose scout rates youth highly would answer a youngster's
    // one-year request with -1 years.
    OfferYears = std::clamp(OfferYears, kShortestContract, kLongestContract);
    OfferClause = RequestedClause;
    return;
  }
  OfferSalary = ClampToInt(s + (((n.C - 150) * 15 / 100) * s) / 100 - (((150 - n.V) * 15 / 100) * s) / 100);
  if (Age <= 23) {
    OfferYears = RequestedYears - (n.T - 75) / 10;
  } else if (Age >= 33) {
    OfferYears = RequestedYears + (100 - n.V) / 22;
  } else {
    OfferYears = RequestedYears - int(std::trunc(sign() * (n.V - 85) * 0.1));
  }
  OfferYears = std::clamp(OfferYears, kShortestContract, kLongestContract);
  OfferClause = RequestedClause && n.F > 70;
}

int ContractEvaluator::ScoreOffer() {
  const GiocatoriRow21& p = PlayerRecord;
  int objection = 0;
  const int minimum = ContractMinimumSalary(RequestedSalary, p.Ambizione, p.Flessibilita);
  if (OfferSalary < minimum) objection = ContractObjectionSalary;
  // A request worn down to nothing leaves no minimum to measure by: the
  // salary then counts for nothing.
  int score = minimum > 0 ? ClampToInt(int64_t(OfferSalary) * kAcceptable / minimum) : 0;

  const int d = RequestedStatus - OfferStatus;
  score += (d * p.Ambizione) / 2 + 70 * d;
  const auto object = [&](int kind) {
    if (score < kAcceptable && !ComparisonMode && objection == 0) objection = kind;
  };
  object(ContractObjectionOffer);

  const int o = OfferYears;
  const int q = RequestedYears;
  if (o > q) {
    if (Age <= 23) {
      score -= 10 * (o - q);
    } else if (Age >= 33) {
      score -= (VeteranExtraYearPenalty(Age, p.Flessibilita, p.Ambizione) / 2) * (o - q);
    } else {
      score -= 40 * (o - q);
    }
  } else if (Age <= 23) {
    if (OfferStatus <= 5) {
      score += 10 * (q - o);
    } else {
      score = -50 * (q - o);
    }
  } else if (Age >= 33) {
    score += 10 * (q - o);
  } else {
    score += 40 * (q - o);
  }
  object(ContractObjectionYears);

  if (RequestedClause && !OfferClause) score += -75 - (p.Flessibilita * 50) / 100;
  object(ContractObjectionClause);

  if (ComparisonMode) {
    score += 10 * (ClubRecord.Generale - p.Generale);
    if (ClubRecord.Coppe == kCoppaEuropa) score += 100;
    if (ClubRecord.Coppe == kSuperLega) score += 70;
    return score > 100 ? score : 150;
  }
  return objection != 0 ? objection : score;
}

namespace {

// Loads the player of the talk; false when he is gone.
bool LoadTalkPlayer(ContractEvaluator& e, const TrattativeContrattiSquadreRow17& talk) {
  BaseQueryText(5);
  e.PlayerRecord.Open(AppendQueryText("%s WHERE idgiocatore=?"), talk.IdGiocatore);
  if (e.PlayerRecord.Eof()) return false;
  e.Age = YearOf(g_CurrentDate) - YearOf(e.PlayerRecord.Nascita);
  return true;
}

}  // namespace

int ContractEvaluator::EvaluateTalk(TrattativeContrattiSquadreRow17& talk, bool comparison) {
  Talk = &talk;
  ComparisonMode = comparison;
  // The offering club's strength and cup come joined with the talk.
  ClubRecord.Generale = talk.Generale;
  ClubRecord.Coppe = talk.Coppe;
  // A player who is gone agrees to nothing: the talk lapses, with no terms.
  if (!LoadTalkPlayer(*this, talk)) {
    OfferStatus = OfferSalary = OfferYears = 0;
    OfferClause = false;
    return ContractLapsed;
  }
  ComputePlayerRequests();
  ComputeClubOffer();
  const int score = ScoreOffer();
  if (score >= kAcceptable) return score;
  return IsLastMeeting(talk) ? int(ContractLapsed) : int(ContractMeetingSet);
}

void ContractEvaluator::PrepareTalk(TrattativeContrattiSquadreRow17& talk) {
  Talk = &talk;
  {
    TrattativeContrattiSquadreRow17 talks;
    BaseQueryText(8);
    talks.Open(AppendQueryText("%s WHERE Idgiocatore=%d", talk.IdGiocatore));
    ComparisonMode = talks.RecordCount() > 1;
  }
  if (!ComparisonMode) {
    TrattativeRow24b deals;
    const int p = talk.IdGiocatore;
    BaseQueryText(2);
    deals.Open(AppendQueryText(
        "%s WHERE Progresso IN (1,2,3) AND (RIC1=%d OR RIC2=%d OR RIC3=%d OR OFF1=%d OR OFF2=%d OR OFF3=%d)",
        p, p, p, p, p, p));
    ComparisonMode = !deals.Eof();
  }
  LoadTalkPlayer(*this, talk);
  // The pop-up's words name the club: its whole row is read.
  BaseQueryText(7);
  ClubRecord.Open(AppendQueryText("%s WHERE id=?"), talk.IDSquadra);
  OffersThisMeeting = 0;
  ReplyKind = ContractReplyOpening;
  Action = ContractActionOffer;
  ComputePlayerRequests();
  NewsContractReply().RenderBodyText(*this);
}

int ContractEvaluator::HoldMeeting() {
  TrattativeContrattiSquadreRow17& talk = *Talk;
  int score = 0;
  bool write = true;
  if (Action == ContractActionProposeMeeting || Action == ContractActionAbandon) {
    ReplyKind = IsLastMeeting(talk) ? int(ContractReplyLapsed) : Action;
  } else if (Action == ContractActionOffer) {
    ++OffersThisMeeting;
    score = ScoreOffer();
    if (score > 100) {
      if (!ComparisonMode) {
        ReplyKind = ContractReplyAgreed;
      } else if (score >= 500) {
        ReplyKind = ContractRankedHigh;
      } else if (score >= kAcceptable) {
        ReplyKind = ContractRankedGood;
      } else {
        ReplyKind = ContractRankedLow;
      }
    } else if (OffersThisMeeting == kMaxOffersPerMeeting) {
      if (IsLastMeeting(talk)) {
        ReplyKind = ContractReplyLapsed;
      } else {
        const int p = GameRand() % 100 + 1;
        ReplyKind = p <= 5    ? ContractReplyLapsed
                    : p <= 15 ? ContractReplyAwaitingMeeting
                              : ContractReplyMeetingSet;
      }
    } else if (GameRand() % 100 + 1 <= PlayerRecord.Flessibilita) {
      ReplyKind = score;  // the objection: the manager may try again
      write = false;
    } else if (IsLastMeeting(talk)) {
      // His patience ends the third meeting too: no fourth is fixed.
      ReplyKind = ContractReplyLapsed;
    } else {
      ReplyKind = GameRand() % 100 + 1 <= 15 ? ContractReplyAwaitingMeeting : ContractReplyMeetingSet;
    }
  }

  NewsContractReply().RenderBodyText(*this);
  if (!write) return ReplyKind;
  const std::string words = g_QueryText;

  const bool ranked = ComparisonMode && Action == ContractActionOffer;
  const bool meetAgain = score < 100 && ReplyKind != ContractReplyLapsed &&
                         ReplyKind != ContractReplyAwaitingMeeting && ReplyKind != ContractReplyWithdrawn;
  NextMeeting = meetAgain ? NextMeetingDate(talk.IDSquadra, talk.IdSquadraAttuale) : 0;
  if (OfferSalary < 0) OfferSalary = kNegativeSalaryStored;
  talk.SetField("Progresso", ranked ? score : ReplyKind);
  talk.SetField("ProxUpdate", NextMeeting);
  talk.SetField("LastUpdate", g_CurrentDate);
  talk.SetField("Incontri", talk.Incontri + 1);
  talk.SetField("Status", OfferStatus);
  talk.SetField("Stipendio", OfferSalary);
  talk.SetField("Anni", OfferYears);
  talk.SetField("Clausola", OfferClause);
  talk.Update();
  talk.RefreshRow();
  if (!ComparisonMode) NewsContractTalks().PostTalksUpdate(talk, false);

  TrattativeRow24b deal;
  BaseQueryText(2);
  deal.Open(AppendQueryText("%s WHERE Id=%d", talk.IdTrattativa));
  AdvanceTransferNegotiations(&deal);

  if (Action == ContractActionAbandon) {
    DbExecute("UPDATE News SET Sbloccata=True WHERE IdGiocatore6=? AND Gruppo=102 AND Sottogruppo=1",
              talk.IdTrattativa);
  }
  std::snprintf(g_QueryText, sizeof g_QueryText, "%s", words.c_str());
  return ReplyKind;
}
