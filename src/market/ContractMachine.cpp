// The daily contract machine. The talks are read grouped by player; each
// talk is moved on by its state, then a player whose talks have all been
// answered today makes his choice.

#include "market/ContractMachine.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <unordered_set>
#include <vector>

#include "db/QueryText.h"
#include "market/ContractEvaluator.h"
#include "market/ContractTalks.h"
#include "market/TransferCompletion.h"
#include "market/TransferTalks.h"
#include "news/NewsContract.h"
#include "season/SeasonGlobals.h"

namespace {

constexpr int kAcceptable = 400;  // a day score from which an offer is accepted
constexpr int kLapseDays = 14;    // a talk waiting for a manager lapses after this

// One player's talks as the machine walks them.
struct PlayerGroup {
  int player = 0;
  int size = 0;             // his talks in the run
  int rows = 0;             // talks seen so far
  int settled = 0;          // of those, answered today or holding a day score
  bool closedSeen = false;  // one of them is closed or agreed
};

void Store(TrattativeContrattiSquadreRow17& talk) {
  talk.Update();
  talk.RefreshRow();
}

void PostNews(TrattativeContrattiSquadreRow17& talk, bool chose) {
  NewsContractTalks().PostTalksUpdate(talk, chose);
}

bool IsMove(const TrattativeContrattiSquadreRow17& talk) { return talk.IDSquadra != talk.IdSquadraAttuale; }

// True when the player has another talk: he compares the offers.
bool HasAnotherTalk(const PlayerGroup& group) { return group.rows > 0 || group.size > 1; }

// The day before the first meeting a manager's offer asks the player
// whether he will talk at all. False when the talk waits for its meeting.
bool FirstMeetingCheck(TrattativeContrattiSquadreRow17& talk, PlayerGroup& group) {
  if (talk.Incontri != 0 || talk.ProxUpdate != g_CurrentDate + 1 || UserSlotOfTeam(talk.IDSquadra) <= 0)
    return true;
  const int willing = AskPlayerWillingness(talk);
  if (willing == WillingnessWilling) return false;
  if (willing == WillingnessNotInterested) {
    talk.SetField("Progresso", int(ContractNotInterested));
  } else {
    talk.SetField("Progresso", int(ContractRenewalRefused));
    talk.SetField("Incontri", -1);
  }
  talk.SetField("LastUpdate", g_CurrentDate);
  talk.SetField("ProxUpdate", 0.0);
  Store(talk);
  ++group.settled;
  return true;
}

void MeetingDay(TrattativeContrattiSquadreRow17& talks, PlayerGroup& group, ContractEvaluator& evaluator) {
  if (talks.ProxUpdate > g_CurrentDate || !IsMove(talks)) return;
  const bool comparison = HasAnotherTalk(group);
  if (talks.Incontri == 0 && AskPlayerWillingness(talks) == WillingnessNotInterested) {
    talks.SetField("Progresso", int(ContractNotInterested));
    talks.SetField("LastUpdate", g_CurrentDate);
    Store(talks);
    PostNews(talks, false);
    ++group.settled;
    // Closed today: the player's other talks are not swept into a refusal.
    group.closedSeen = true;
    return;
  }
  const int score = evaluator.EvaluateTalk(talks, comparison);
  talks.SetField("Status", evaluator.OfferStatus);
  talks.SetField("Stipendio", evaluator.OfferSalary);
  talks.SetField("Anni", evaluator.OfferYears);
  talks.SetField("Clausola", evaluator.OfferClause);
  talks.SetField("Progresso", score);
  talks.SetField("Incontri", talks.Incontri + 1);
  talks.SetField("LastUpdate", g_CurrentDate);
  talks.SetField("ProxUpdate", score == ContractMeetingSet
                                   ? NextMeetingDate(talks.IDSquadra, talks.IdSquadraAttuale)
                                   : 0.0);
  Store(talks);
  ++group.settled;
}

void WaitForManager(TrattativeContrattiSquadreRow17& talk, PlayerGroup& group) {
  if (g_CurrentDate - talk.LastUpdate < kLapseDays) return;
  talk.SetField("Progresso", int(ContractLapsed));
  talk.SetField("LastUpdate", g_CurrentDate);
  Store(talk);
  PostNews(talk, true);
  ++group.settled;
}

void AdvanceTalk(TrattativeContrattiSquadreRow17& talks, PlayerGroup& group, ContractEvaluator& evaluator) {
  switch (talks.Progresso) {
    case ContractMeetingSet:
      // A move the player turns down here is asked again, and closed
      // again, on the meeting step.
      if (FirstMeetingCheck(talks, group)) MeetingDay(talks, group, evaluator);
      break;
    case ContractAwaitingMeeting:
      WaitForManager(talks, group);
      break;
    case ContractNotInterested:
    case ContractLapsed:
    case ContractTermsRefused:
    case ContractRefusedAll:
    case ContractRenewalRefused:
    case ContractWithdrawn:
    case ContractLostToRival:
    case ContractAgreed:
      group.closedSeen = true;
      break;
    default:  // a day score
      ++group.settled;
      break;
  }
}

#define NegotiatedPlayersRow_COLUMNS(C) \
  C(RIC1, DbInt, "RIC1")                \
  C(RIC2, DbInt, "RIC2")                \
  C(RIC3, DbInt, "RIC3")                \
  C(OFF1, DbInt, "OFF1")                \
  C(OFF2, DbInt, "OFF2")                \
  C(OFF3, DbInt, "OFF3")
DB_RECORD(NegotiatedPlayersRow)

// The players named in a transfer still being negotiated (1, 2, 3): while
// one involves him, a player does not decide. The machine changes no
// negotiation, so one reading serves the whole run.
std::unordered_set<int> PlayersInOpenNegotiations() {
  std::unordered_set<int> players;
  NegotiatedPlayersRow deals;
  char sql[80];
  std::snprintf(sql, sizeof sql, "FROM Trattative WHERE Progresso IN (%d,%d,%d)", int(TransferEvaluating),
                int(TransferMeetingSet), int(TransferAwaitingMeeting));
  deals.Open(sql);
  for (; !deals.Eof(); deals.MoveNext()) {
    for (int player : {deals.RIC1, deals.RIC2, deals.RIC3, deals.OFF1, deals.OFF2, deals.OFF3}) {
      if (player != 0) players.insert(player);
    }
  }
  return players;
}

// An offer the player takes: good enough, from a club whose squad has room
// for him (a full club's board would refuse the deal once he had agreed,
// and the clubs he turned down for it would have lost him for nothing).
bool Acceptable(const TrattativeContrattiSquadreRow17& talk) {
  return talk.Progresso >= kAcceptable &&
         (!IsMove(talk) || SquadRoomForDeal(talk.IDSquadra, talk.IdTrattativa));
}

void DecideSingleTalk(TrattativeContrattiSquadreRow17& talk) {
  if (Acceptable(talk)) {
    talk.SetField("Progresso", int(ContractAgreed));
    Store(talk);
  } else if (talk.Progresso >= ContractFirstDayScore) {
    // A day score too low to accept, with no rival offer to weigh it
    // against: the player says no. The refusal is dated today, so that the
    // transfer machine reads it before the day's purge deletes it.
    talk.SetField("Progresso", int(ContractRefusedAll));
    talk.SetField("LastUpdate", g_CurrentDate);
    talk.SetField("ProxUpdate", 0.0);
    Store(talk);
  }
  if (talk.Progresso != ContractLapsed) PostNews(talk, false);
}

// The cursor stands on the player's first talk and is left on his last.
void DecideAmongTalks(TrattativeContrattiSquadreRow17& talks, int count) {
  int best = -1;
  int bestScore = 0;
  for (int k = 0; k < count; ++k) {
    if (k > 0) talks.MoveNext();
    // Later talks win a tie.
    if (talks.Progresso >= ContractAgreed && talks.Progresso >= bestScore && Acceptable(talks)) {
      best = k;
      bestScore = talks.Progresso;
    }
  }
  talks.Move(-(count - 1));
  const bool winner = bestScore >= kAcceptable;
  for (int k = 0; k < count; ++k) {
    if (k > 0) talks.MoveNext();
    // Every decision is dated today, a refusal of all too: a deal that names
    // him must read it before the day's purge deletes it.
    const int progress = !winner ? ContractRefusedAll : k == best ? ContractAgreed : ContractLostToRival;
    talks.SetField("Progresso", progress);
    talks.SetField("LastUpdate", g_CurrentDate);
    talks.SetField("ProxUpdate", 0.0);
    Store(talks);
    if (winner && k == best) PostNews(talks, true);
  }
  if (!winner) PostNews(talks, true);
}

// The players with a talk that meets today (or, a manager's, tomorrow for
// the first time) or has waited 14 days for a meeting: any talk of theirs,
// wherever its club is.
#define MeetingPlayerRow_COLUMNS(C) C(IdGiocatore, DbInt, "IdGiocatore")
DB_RECORD(MeetingPlayerRow)

std::unordered_set<int> PlayersMeetingToday() {
  char sql[400];
  std::snprintf(
      sql, sizeof sql,
      "SELECT DISTINCT IdGiocatore FROM TrattativeContratti WHERE (Progresso=%d AND ((ProxUpdate<=? "
      "AND IdSquadra<>IdSquadraAttuale) OR (Incontri=0 AND ProxUpdate=?))) OR (Progresso=%d AND "
      "LastUpdate<=?)",
      int(ContractMeetingSet), int(ContractAwaitingMeeting));
  MeetingPlayerRow meeting;
  meeting.Open(sql, g_CurrentDate, g_CurrentDate + 1, g_CurrentDate - kLapseDays);
  std::unordered_set<int> players;
  for (; !meeting.Eof(); meeting.MoveNext()) players.insert(meeting.IdGiocatore);
  return players;
}

// A talk still open or closed; the others hold day scores.
bool OpenOrClosed(int progress) {
  return (progress >= ContractMeetingSet && progress <= ContractRenewalRefused) ||
         progress == ContractWithdrawn || progress == ContractLostToRival || progress == ContractAgreed;
}

// One player's talks in the run.
struct TalkGroup {
  int size = 0;
  bool meeting = false;    // one of them meets today
  bool scoresOnly = true;  // all of them hold day scores
  bool Due() const { return meeting || scoresOnly; }
};

}  // namespace

void AdvanceContractNegotiations() {
  // Every talk is read (a talk counts for its player only where its club has
  // a row in Squadre), but only the players with something to do today are
  // moved on: one meeting today, or one whose talks all hold day scores. Any
  // other player's talks pass the machine unchanged, and no draw is taken
  // for them.
  const std::unordered_set<int> meeting = PlayersMeetingToday();
  TrattativeContrattiSquadreRow17 talks;
  BaseQueryText(8);
  talks.Open(AppendQueryText("%s WHERE Progresso>-1 ORDER BY IdGiocatore"));
  // The players' groups in the order they come: no talk changes player,
  // none is added or removed while the machine runs.
  std::vector<TalkGroup> groups;
  std::set<int> meetingClubs;  // the clubs of the talks that may meet today
  for (int last = 0; !talks.Eof(); talks.MoveNext()) {
    if (groups.empty() || talks.IdGiocatore != last)
      groups.push_back({0, meeting.count(talks.IdGiocatore) > 0, true});
    last = talks.IdGiocatore;
    ++groups.back().size;
    if (OpenOrClosed(talks.Progresso)) groups.back().scoresOnly = false;
    if (talks.Progresso == ContractMeetingSet && talks.ProxUpdate <= g_CurrentDate && IsMove(talks))
      meetingClubs.insert(talks.IDSquadra);
  }
  if (std::none_of(groups.begin(), groups.end(), [](const TalkGroup& g) { return g.Due(); })) return;
  talks.MoveFirst();
  std::size_t groupIndex = 0;
  ContractEvaluator evaluator;
  evaluator.ReadClubNegotiators({meetingClubs.begin(), meetingClubs.end()});
  const std::unordered_set<int> negotiating = PlayersInOpenNegotiations();
  while (!talks.Eof()) {
    const TalkGroup& talkGroup = groups[groupIndex++];
    if (!talkGroup.Due()) {
      talks.Move(talkGroup.size);
      continue;
    }
    PlayerGroup group;
    group.player = talks.IdGiocatore;
    group.size = talkGroup.size;
    do {
      AdvanceTalk(talks, group, evaluator);
      ++group.rows;
      talks.MoveNext();
    } while (!talks.Eof() && talks.IdGiocatore == group.player);

    if (group.closedSeen || group.settled != group.rows || negotiating.count(group.player) > 0) continue;
    talks.Move(-group.rows);
    if (group.rows == 1) {
      DecideSingleTalk(talks);
    } else {
      DecideAmongTalks(talks, group.rows);
    }
    talks.MoveNext();
  }
}
