// Transfer objectives of the computer clubs.

#include "club/TransferObjectives.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsCondition.h"
#include "db/RecordsMarket.h"
#include "finance/WageRoom.h"
#include "market/ContractMoney.h"
#include "market/TransferEvaluator.h"
#include "market/TransferTalks.h"
#include "news/NewsRumour.h"
#include "news/NewsTransfer.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonSql.h"
#include "shell/GameRandom.h"
#include "squad/SquadStatus.h"

ObjectiveCount g_ObjectiveCount;

namespace {

constexpr int kSlots = 5;
constexpr int kFreeAgentSlot = 5;  // the market's free agent is drawn last (and approached first)
constexpr int kAchieved = 100;     // Obiettivi.Avanzamento of an objective fulfilled
constexpr int kRecentMoveDays = 90;
constexpr int kLongInjuryDays = 28;
constexpr int kRumourFirstApproach = 1;
constexpr int kRetryDays = 14;  // an objective that let its turn pass looks again this much later

using Candidates = int[kSlots + 1];  // slots 1..5; element 0 unused

#define MarketPlayerRow_COLUMNS(C)                 \
  C(IdGiocatore, DbInt, "Giocatori.IdGiocatore")   \
  C(Ruolo, DbInt, "Giocatori.Ruolo")               \
  C(Generale, DbInt, "Giocatori.Generale")         \
  C(Status, DbInt, "Giocatori.Status")             \
  C(IdSquadra, DbInt, "Giocatori.IdSquadra")       \
  C(Ambizione, DbInt, "Giocatori.Ambizione")       \
  C(Flessibilita, DbInt, "Giocatori.Flessibilita") \
  C(Nascita, DbDate, "Giocatori.Nascita")
DB_RECORD(MarketPlayerRow)

#define StarClubRow_COLUMNS(C)                   \
  C(IdSquadra, DbInt, "Giocatori.IdSquadra")     \
  C(IdCampionato, DbInt, "Squadre.IdCampionato") \
  C(Girone, DbInt, "Squadre.Girone")
DB_RECORD(StarClubRow)

bool PlaysOutsideTheLeagues(int club) {
  SquadreRow4b row;
  row.Open("SELECT Nome, Id, IdCampionato, Girone FROM Squadre WHERE Squadre.Id = ?", club);
  return !row.Eof() && !PlaysInTheLeagues(row.IdCampionato, row.Girone);
}

// The players of the club rated as stars.
int StarsHeld(int club) {
  GiocatoriRow2 held;
  held.Open("SELECT COUNT(*),0 FROM Giocatori WHERE IdSquadra=? AND Generale>=?", club, kStarRating);
  return held.IdGiocatore;
}

// The clubs outside the leagues that hold more stars than they chase: they
// let the league clubs buy them.
std::vector<int> ClubsWithStarsToSpare() {
  std::vector<int> clubs;
  StarClubRow rows;
  rows.Open(
      "SELECT Giocatori.IdSquadra,Squadre.IdCampionato,Squadre.Girone FROM Giocatori,Squadre WHERE "
      "Giocatori.IdSquadra=Squadre.Id AND Giocatori.Generale>=? GROUP BY Giocatori.IdSquadra HAVING "
      "COUNT(*)>?",
      kStarRating, kStarsOutsideLeagues);
  for (; !rows.Eof(); rows.MoveNext()) {
    if (!PlaysInTheLeagues(rows.IdCampionato, rows.Girone)) clubs.push_back(rows.IdSquadra);
  }
  return clubs;
}

// Every player, in the order the database returns them: the market's draws
// filter this list instead of asking the database each time.
std::vector<MarketPlayer> ReadMarketPlayers() {
  const std::vector<int> spare = ClubsWithStarsToSpare();
  std::vector<MarketPlayer> players;
  MarketPlayerRow rows;
  rows.Open("FROM Giocatori");
  for (; !rows.Eof(); rows.MoveNext()) {
    const bool onOffer =
        rows.Generale >= kStarRating && std::find(spare.begin(), spare.end(), rows.IdSquadra) != spare.end();
    // Only a free agent's request is read.
    const int request = rows.IdSquadra == 0
                            ? ContractSalaryRequest(rows.Generale, rows.Ambizione, rows.Flessibilita,
                                                    AgeInYears(rows.Nascita), 0)
                            : 0;
    players.push_back(
        {rows.IdGiocatore, rows.IdSquadra, rows.Ruolo, rows.Status, rows.Generale, request, onOffer});
  }
  return players;
}

const std::vector<MarketPlayer>* g_HeldMarket = nullptr;  // set while a MarketSnapshot lives

// A random player of the list for `slot`; a player already chosen for an
// earlier slot is drawn again, once per earlier candidate he matches, the
// comparison going on from the next candidate. An empty list draws nothing.
int DrawCandidate(const std::vector<int>& ids, const Candidates& chosen, int slot) {
  if (ids.empty()) return 0;
  const int count = static_cast<int>(ids.size());
  int pick = ids[GameRand() % count];
  for (int earlier = 1; earlier < slot; ++earlier) {
    if (chosen[earlier] == pick) pick = ids[GameRand() % count];
  }
  return pick;
}

// Days to the objective's first review by its place n among the club's.
int FirstReviewDays(int n) {
  if (n == 3 || n == 4) {
    const int base = 15 + GameRand() % 3;
    return base * n + GameRand() % 15;
  }
  if (n == 5 || n == 6) {
    const int base = 25 + GameRand() % 3;
    return base * n + GameRand() % 15;
  }
  return 14 * (n - 1) + GameRand() % 15;
}

void FillFromShortlist(int coachId, int role, int status, Candidates& candidates, int* filled) {
  ShortlistGiocatoriRow4 list;
  list.Open(
      "SELECT Shortlist.IDAllenatore,Shortlist.IDGiocatore,Shortlist.Qualita,Giocatori.Ruolo From Shortlist,"
      "Giocatori WHERE Shortlist.IDGiocatore = Giocatori.IdGiocatore AND Shortlist.IDAllenatore = ? AND "
      "Giocatori.Ruolo = ? AND Giocatori.Status = ? ;",
      coachId, role, status);
  for (; !list.Eof() && *filled < kSlots; list.MoveNext()) candidates[++*filled] = list.IDGiocatore;
}

// Who the objective asks for at the market, and what it knows of the buyer.
struct MarketSearch {
  int club, role, status, minRating;
  int64_t wageRoom;  // the yearly wage the buyer can take on
};

// Whether the player fits the search: his role, and for a starter at least
// minRating / 100, free agents too (a free agent of any rating drawn for a
// starter's place left the good ones unemployed).
bool Fits(const MarketPlayer& p, const MarketSearch& search) {
  return p.role == search.role && (search.status != StatusStarter || p.rating >= search.minRating / 100);
}

// Slots filled+1 to 4 from the players of the role and squad place at other
// clubs, slot 5 from the free agents of the role, as the market queries
// would list them. For a starter's place the free agent is the best of the
// role the club can pay, drawn only when it can pay none: drawn from them
// all, the good ones, who ask more than most clubs can pay, were rarely met
// by a club that could, and stayed unemployed while the clubs' money piled
// up.
void FillFromMarket(const std::vector<MarketPlayer>& market, const MarketSearch& search,
                    Candidates& candidates, int filled) {
  const bool starter = search.status == StatusStarter;
  std::vector<int> others;
  std::vector<int> freeAgents;
  const MarketPlayer* bestFreeAgent = nullptr;
  for (const MarketPlayer& p : market) {
    if (!Fits(p, search)) continue;
    if (p.club == 0) {
      freeAgents.push_back(p.id);
      const bool better = bestFreeAgent == nullptr || p.rating > bestFreeAgent->rating;
      if (starter && WageRoomPays(search.wageRoom, p.request) && better) bestFreeAgent = &p;
    }
    if (p.club > 0 && p.club != search.club && p.status == search.status) others.push_back(p.id);
  }
  for (int slot = filled + 1; slot < kFreeAgentSlot; ++slot)
    candidates[slot] = DrawCandidate(others, candidates, slot);
  if (bestFreeAgent != nullptr) {
    candidates[kFreeAgentSlot] = bestFreeAgent->id;
  } else {
    candidates[kFreeAgentSlot] = DrawCandidate(freeAgents, candidates, kFreeAgentSlot);
  }
}

// A league club hunting a starter asks first for a star that a club outside
// the leagues lets go, whatever his squad place there; the others move down
// one slot and the last drops out.
void StarOnOfferFirst(const std::vector<MarketPlayer>& market, const MarketSearch& search,
                      Candidates& candidates) {
  std::vector<int> onOffer;
  for (const MarketPlayer& p : market) {
    if (p.onOffer && p.club != search.club && Fits(p, search)) onOffer.push_back(p.id);
  }
  if (onOffer.empty()) return;
  const int star = onOffer[GameRand() % onOffer.size()];
  for (int k = kSlots; k > 1; --k) candidates[k] = candidates[k - 1];
  candidates[1] = star;
}

// The free agent drawn from the market is approached first, the others move
// down one slot. Approached last, he was rarely reached: the club signed
// another club's player instead, which only moved the gap to the seller,
// whose board does not meet again, while the free agents piled up.
void FreeAgentFirst(Candidates& candidates, int filled) {
  if (filled >= kSlots || candidates[kFreeAgentSlot] == 0) return;
  const int freeAgent = candidates[kFreeAgentSlot];
  for (int k = kSlots; k > 1; --k) candidates[k] = candidates[k - 1];
  candidates[1] = freeAgent;
}

void ClearCandidate(Candidates& candidates, int player) {
  if (player == 0) return;
  for (int k = 1; k <= kSlots; ++k) {
    if (candidates[k] == player) candidates[k] = 0;
  }
}

// Players who moved in a completed or official deal in the 90 days before
// the review date, and players injured until more than 28 days after it.
void DropUnavailableCandidates(double review, Candidates& candidates) {
  TrattativeRow24b deals;
  BaseQueryText(2);
  deals.Open(AppendQueryText("%s WHERE Progresso IN (100,92) AND LastUpdate>?"), review - kRecentMoveDays);
  for (; !deals.Eof(); deals.MoveNext()) {
    for (int player : {deals.RIC1, deals.RIC2, deals.RIC3, deals.OFF1, deals.OFF2, deals.OFF3})
      ClearCandidate(candidates, player);
  }
  InfermeriaRow4 injuries;
  injuries.Open(
      "SELECT IdGiocatore,DataInizio,DataFine,FormaFisica FROM Infermeria "
      "WHERE IdGiocatore IN (?,?,?,?,?) AND Archiviato=false",
      candidates[1], candidates[2], candidates[3], candidates[4], candidates[5]);
  for (; !injuries.Eof(); injuries.MoveNext()) {
    if (injuries.DataFine > review + kLongInjuryDays) ClearCandidate(candidates, injuries.IdGiocatore);
  }
}

const char* const kSlotColumns[kSlots + 1] = {"",           "Giocatore1", "Giocatore2",
                                              "Giocatore3", "Giocatore4", "Giocatore5"};

void ReadCandidates(const ObiettiviRow12& row, Candidates& c) {
  c[0] = 0;
  c[1] = row.Giocatore1;
  c[2] = row.Giocatore2;
  c[3] = row.Giocatore3;
  c[4] = row.Giocatore4;
  c[5] = row.Giocatore5;
}

// How the objective's negotiations stand, in priority order.
struct NegotiationTally {
  int active = 0;
  int slow = 0;
  int refused = 0;
};

void Tally(const TrattativeRow24b& n, NegotiationTally* tally) {
  switch (n.Progresso) {
    case TransferEvaluating:
    case TransferContractTalks:
      ++tally->active;
      break;
    case TransferMeetingSet:
      if (n.Incontri == 0) {
        ++tally->active;
      } else {
        ++tally->slow;
      }
      break;
    case TransferContractTalksLong:
      ++tally->slow;
      break;
    case TransferRefusedTooLow:
    case TransferRefusedPlayers:
      ++tally->refused;
      break;
    default:
      break;
  }
}

// The objective is fulfilled by the completed negotiation of priority
// `priority`: its other open negotiations are dropped. An official deal not
// yet carried out, or a second completed one, stands: the players are
// signed, and the purge would otherwise delete a finished deal.
void CloseObjective(TrattativeRow24b& negotiations, int priority) {
  for (negotiations.MoveFirst(); !negotiations.Eof(); negotiations.MoveNext()) {
    const int p = negotiations.Progresso;
    if (negotiations.Priorita == priority || p == TransferOfficial || p == TransferCompleted) continue;
    negotiations.SetField("Progresso", int(TransferRoleFilled));
    negotiations.SetField("ProxUpdate", 0.0);
    negotiations.Update();
    negotiations.RefreshRow();
    NewsTransferTalks().PostTalksUpdate(negotiations, 0);
  }
}

// Approaches the candidate of slot k: the club's offer for him, and the
// negotiation. False when no negotiation could be opened (he has joined the
// club meanwhile, or agreed terms elsewhere) or the club cannot pay what he
// asks: signing whoever it wanted, a club paid more in wages than it took
// in, year after year, and lived on its president's bail-outs. A club outside
// the leagues with three stars does not chase a fourth.
bool Approach(ObiettiviRow12& objective, TransferEvaluator& evaluator, int k, int player) {
  objective.SetField("Avanzamento", k);
  if (!ClubAffordsPlayer(objective.IdSquadra, player)) return false;
  if (StarsEnoughOutsideLeagues(objective.IdSquadra, player)) return false;
  evaluator.Offer.RIC1 = player;
  evaluator.BuildOffer(objective.IdSquadra);
  return OpenTransferNegotiation(objective.IdSquadra, evaluator.Offer, objective.Id, k,
                                 objective.EvScatenante) != 0;
}

void PursueObjective(ObiettiviRow12& objective, TransferEvaluator& evaluator) {
  TrattativeRow24b negotiations;
  BaseQueryText(2);
  negotiations.Open(AppendQueryText("%s WHERE IdObiettivo=? ORDER BY Priorita"), objective.Id);
  NegotiationTally tally;
  for (; !negotiations.Eof(); negotiations.MoveNext()) {
    if (negotiations.Progresso == TransferCompleted) {
      CloseObjective(negotiations, negotiations.Priorita);
      objective.SetField("Avanzamento", kAchieved);
      objective.Update();
      return;
    }
    Tally(negotiations, &tally);
  }

  Candidates candidates;
  ReadCandidates(objective, candidates);
  const int progress = objective.Avanzamento;
  const int r = GameRand() % 100 + 1;
  const int threshold = 100 - 98 * tally.active - 90 * tally.slow - 40 * tally.refused;
  bool opened = false;
  int last = progress;  // the last slot approached
  if (r <= threshold) {
    // A candidate no negotiation can be opened for is passed over for the next.
    for (int k = progress + 1; k <= kSlots && !opened; ++k) {
      if (candidates[k] == 0) continue;
      last = k;
      opened = Approach(objective, evaluator, k, std::abs(candidates[k]));
      if (opened && k == 1) NewsTransferRumour().Post(kRumourFirstApproach, objective);
    }
  } else {
    // A contested candidate is approached whatever the other talks.
    const int k = progress + 1;
    if (k >= 1 && k <= kSlots && candidates[k] < 0) {
      last = k;
      opened = Approach(objective, evaluator, k, -candidates[k]);
    }
  }
  bool candidateLeft = false;
  for (int k = last + 1; k <= kSlots; ++k) candidateLeft = candidateLeft || candidates[k] != 0;
  if (!opened && candidateLeft && tally.active == 0 && tally.slow == 0) {
    // With no talk of the objective open nothing would bring it up again,
    // and the club would give up the role for the season with candidates
    // still on its list: it looks at them again later.
    objective.SetField("ProxUpdate", g_CurrentDate + kRetryDays);
  }
  objective.Update();
}

}  // namespace

bool PlaysInTheLeagues(int idCampionato, int girone) {
  return IsLeague(idCampionato) && girone <= kSecondDivision;
}

// The stars a club outside the leagues holds and those it is signing count
// together.
bool TakesNoMoreStars(int club) {
  if (!PlaysOutsideTheLeagues(club)) return false;
  GiocatoriRow2 signing;
  signing.Open(
      "SELECT COUNT(*),0 FROM Trattative,Giocatori WHERE Giocatori.IdGiocatore=Trattative.RIC1 AND "
      "Trattative.Mittente=? AND Giocatori.Generale>=? AND Trattative.Progresso IN (?,?,?,?,?,?,?,?)",
      club, kStarRating, int(TransferEvaluating), int(TransferMeetingSet), int(TransferAwaitingMeeting),
      int(TransferContractTalks), int(TransferContractTalksLong), int(TransferAgreed),
      int(TransferAuthorised), int(TransferOfficial));
  return StarsHeld(club) + signing.IdGiocatore >= kStarsOutsideLeagues;
}

bool ClubAffordsPlayer(int club, int player) {
  GiocatoriRow21 p;
  BaseQueryText(5);
  p.Open(AppendQueryText("%s WHERE IdGiocatore=?"), player);
  if (p.Eof()) return false;
  const int request =
      ContractSalaryRequest(p.Generale, p.Ambizione, p.Flessibilita, AgeInYears(p.Nascita), 0);
  return WageRoomPays(ClubWageRoom(club), request);
}

bool StarsEnoughOutsideLeagues(int club, int player) {
  GiocatoriRow2 candidate;
  candidate.Open("SELECT COUNT(*),0 FROM Giocatori WHERE IdGiocatore=? AND Generale>=?", player, kStarRating);
  return !candidate.Eof() && candidate.IdGiocatore > 0 && TakesNoMoreStars(club);
}

bool LetsStarGo(int player) {
  MarketPlayerRow star;
  star.Open("FROM Giocatori WHERE IdGiocatore=?", player);
  return !star.Eof() && star.Generale >= kStarRating && PlaysOutsideTheLeagues(star.IdSquadra) &&
         StarsHeld(star.IdSquadra) > kStarsOutsideLeagues;
}

MarketSnapshot::MarketSnapshot() {
  players_ = ReadMarketPlayers();
  g_HeldMarket = &players_;
}

MarketSnapshot::~MarketSnapshot() { g_HeldMarket = nullptr; }

void CreateTransferObjective(int club, int role, int status, int trigger, StaffSquadreRow33& coach,
                             StaffSquadreRow33& director, int minRating) {
  const bool hasCoach = !coach.Eof() && coach.Squadra == director.Squadra;
  if (g_ObjectiveCount.club == club) {
    ++g_ObjectiveCount.n;
  } else {
    g_ObjectiveCount = ObjectiveCount{club, 1};
  }

  Candidates candidates = {};
  int filled = 0;
  if (hasCoach) FillFromShortlist(coach.IDStaff, role, status, candidates, &filled);
  std::vector<MarketPlayer> ownRead;
  if (!g_HeldMarket) ownRead = ReadMarketPlayers();
  const std::vector<MarketPlayer>& market = g_HeldMarket ? *g_HeldMarket : ownRead;
  // Only a starter's search reads the room.
  const MarketSearch search{club, role, status, minRating, status == StatusStarter ? ClubWageRoom(club) : 0};
  if (filled < kSlots) FillFromMarket(market, search, candidates, filled);
  FreeAgentFirst(candidates, filled);
  if (status == StatusStarter && PlaysInTheLeagues(director.IdCampionato, director.Girone))
    StarOnOfferFirst(market, search, candidates);
  const double review = g_CurrentDate + FirstReviewDays(g_ObjectiveCount.n);
  DropUnavailableCandidates(review, candidates);

  // Candidate ids are stored whole: player ids may pass 32767.
  ObiettiviRow12 row;
  BaseQueryText(1);
  row.Open(AppendQueryText("%s WHERE Id<0"));  // selects no row: only for adding one
  row.AddNew();
  row.SetField("IdSquadra", club);
  row.SetField("Ruolo", role);
  row.SetField("Status", status);
  for (int k = 1; k <= kSlots; ++k) row.SetField(kSlotColumns[k], candidates[k]);
  row.SetField("EvScatenante", trigger);
  row.SetField("Avanzamento", 0);
  row.SetField("ProxUpdate", review);
  row.Update();
}

namespace {

#define ApproachedPlayerRow_COLUMNS(C) C(IdGiocatore, DbInt, "IdGiocatore")
DB_RECORD(ApproachedPlayerRow)

}  // namespace

void PrioritiseContestedCandidates() {
  // Slot by slot, the objectives whose candidate there was approached today
  // by a rival and has not been approached by the objective yet. Only rows
  // holding such a player anywhere can be chosen at any slot, so they are
  // read once and the five passes are made on them in Id order.
  struct Objective {
    int id;
    int progress;
    Candidates candidates;
    double review;
    bool changed;
  };
  const double today = g_CurrentDate;
  std::vector<int> approached;
  {
    ApproachedPlayerRow talks;
    talks.Open("FROM TrattativeContratti WHERE Progresso=1 AND Incontri=0 AND LastUpdate=?", today);
    for (; !talks.Eof(); talks.MoveNext()) approached.push_back(talks.IdGiocatore);
  }
  if (approached.empty()) return;
  std::vector<Objective> rows;
  {
    // The players' ids go in as lists: each slot's column is looked up in its index.
    const std::string list = IdListText(approached);
    std::string sql = BaseQueryText(1);
    sql += " WHERE Avanzamento<5 AND (";
    for (int k = 1; k <= kSlots; ++k)
      sql += std::string(k > 1 ? " OR " : "") + kSlotColumns[k] + " IN (" + list + ")";
    sql += ") ORDER BY Id";
    ObiettiviRow12 objectives;
    objectives.Open(sql);
    for (; !objectives.Eof(); objectives.MoveNext()) {
      rows.push_back({objectives.Id, objectives.Avanzamento, {}, objectives.ProxUpdate, false});
      ReadCandidates(objectives, rows.back().candidates);
    }
  }
  const auto wasApproached = [&approached](int player) {
    for (int id : approached) {
      if (id == player) return true;
    }
    return false;
  };
  for (int k = 1; k <= kSlots; ++k) {
    for (Objective& row : rows) {
      int* c = row.candidates;
      if (row.progress >= k || !wasApproached(c[k])) continue;
      row.changed = true;
      if (k == 1) {
        c[1] = -c[1];
        row.review = today;
        continue;
      }
      // The contested player goes next in line; those he passes move down one.
      const int a = row.progress < 0 ? 0 : row.progress;
      const int contested = c[k];
      for (int slot = k; slot > a + 1; --slot) c[slot] = c[slot - 1];
      c[a + 1] = -contested;
      row.review = today + 1 + GameRand() % 3;
    }
  }
  for (const Objective& row : rows) {
    if (!row.changed) continue;
    const int* c = row.candidates;
    DbExecute(
        "UPDATE Obiettivi SET Giocatore1=?,Giocatore2=?,Giocatore3=?,Giocatore4=?,Giocatore5=?,ProxUpdate=? "
        "WHERE "
        "Id=?",
        c[1], c[2], c[3], c[4], c[5], row.review, row.id);
  }
}

void PursueTransferObjectives() {
  ObiettiviRow12 objectives;
  BaseQueryText(1);
  objectives.Open(
      AppendQueryText("%s WHERE Avanzamento<>100 AND (ProxUpdate=? OR Id IN(SELECT DISTINCT IdObiettivo "
                      "FROM Trattative WHERE Progresso NOT IN(1,2,3,50,90,91,92))) ORDER BY Id"),
      g_CurrentDate);
  if (objectives.Eof()) return;
  // One evaluator for the whole run: each offer it composes is written whole.
  TransferEvaluator evaluator;
  for (; !objectives.Eof(); objectives.MoveNext()) PursueObjective(objectives, evaluator);
}
