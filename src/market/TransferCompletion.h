#pragma once
// The last stretch of a deal: the boards' checks, the managers' decisions
// at the desk, the execution and the end of the negotiations competing for
// the same players.

#include <cstdint>
#include <map>
#include <vector>

#include "db/RecordsMarket.h"
#include "market/TransferOffer.h"

// Why a board refuses a deal (the news takes it as the situation code).
enum TransferCheckFailure {
  TransferCheckInjury = 1,         // a player the club would receive is injured for long
  TransferCheckBudget = 2,         // the available budget would go below 0
  TransferCheckSquadTooBig = 3,    // more than 14 players
  TransferCheckSquadTooSmall = 4,  // fewer than 7 players
  TransferCheckRoleEmptied = 5,    // a computer club would be left without a player of a role
  TransferCheckRoleCrowded = 6,    // a computer club would hold more than four of a role
};

// The boards' refusals of deals since the program started, by the code the
// news takes (index 1 to 6): the benches read them.
extern int64_t g_BoardRefusals[TransferCheckRoleCrowded + 1];

constexpr int kMaxSquad = 14;  // a club registers no more players
// A computer club holds no more players of one role: its board refuses a
// deal with another computer club that would crowd a role past it, and its
// chase passes over a free agent of such a role while it has room.
constexpr int kMostOfARole = 4;

// What a club's deals past their boards, not yet carried out, do to its
// squad (or to a role of it): an official deal's for sure, an authorised
// one's only if the sender's board agrees too. A deal is carried out whole
// or not at all, so the players it brings and those it takes away count
// together: an exchange of one for one leaves the squad as it is.
struct PendingMoves {
  int certain = 0;    // what the official deals bring, less what they take away
  int maybeGain = 0;  // what the authorised deals that bring more than they take could add
  int maybeLoss = 0;  // what those that take more than they bring could take away
  // Adds what the deal (authorised or official) moves for the club.
  void Add(const TrattativeRow24b& deal, int club);
  // Adds a deal that brings `net` players (fewer than none: takes them away).
  void AddNet(int net, bool official);
  // The most and the fewest players a squad of `players` can have once
  // the deals are carried out.
  int Most(int players) const { return players + certain + maybeGain; }
  int Least(int players) const { return players + certain - maybeLoss; }
};
// Every club's squad as its board counts it against the 14: its players
// and the most its deals past their boards can bring it, by club.
std::map<int, int> SquadsAtMost();

// The managers' clubs' available budgets, read at the first check of a game
// day less what their deals past their boards will cost; a deal that passes
// a check is charged here at once, so that the day's later checks see the
// money as spent.
struct DealBudget {
  int club = 0;
  int64_t budget = 0;
  std::map<int, int64_t> charged;  // what each deal counted costs (or brings), by deal
};
extern std::vector<DealBudget> g_DealBudgets;
extern double g_DealBudgetsDate;

// Whether a board would refuse any of these players (0 for none) as injured
// for long: hurt for more than 60 days in all, or with more than 14 still to go.
bool AnyLongInjury(int a, int b = 0, int c = 0);

// The board check of the receiving side (row in 90), then of the sending
// side (91); a manager's club gets a notice to decide at the desk instead.
// With cancelNow, a deal that becomes official cancels its competitors at
// once. True when the caller should announce the row.
bool CheckTransferSide(TrattativeRow24b& row, bool cancelNow);
// The manager's answer at the desk: Ufficializza (officialise) or Annulla.
void OfficialiseOrCancelTransfer(TrattativeRow24b& row, bool officialise);
// An official deal about to be carried out, against the squads as they are
// now and the clubs' other official deals (an authorised one is judged when
// it is made official): a deal made official before the window closed waits
// until July, and the squads change meanwhile (contracts end, players
// retire). False, with the board's veto written and announced, when a squad
// would leave 7..14.
bool SquadsStillTakeTheDeal(TrattativeRow24b& row);
// Whether a player of the deal has moved since his contract talk began: two
// deals that named him could both become official on one day, and the second
// carried out moved him on from the club the first had taken him to.
bool DealPlayerMovedSinceTalks(int deal);
// Whether the boards of both clubs would pass the roles of the deal that
// club `sender` offers club `receiver` (0 for a free agent), a negotiation
// of kind `type` for objective `objective` (0 for none), as they will judge
// it once the players have agreed: a computer club opens no talks that its
// own board or the other club's would refuse for a role left empty or
// crowded. A deal with a manager's club, or a renewal, always passes.
bool BoardsKeepTheRoles(int sender, int receiver, const TransferOffer& offer, int type, int objective);
// True when the club's squad, after deal `deal` and the club's other deals
// past their boards, still has room under 14 players for what the deal
// brings it: a player does not agree terms with a club that could not
// register him.
bool SquadRoomForDeal(int club, int deal);
// Carries out the deal current in `row` (just set to 100): the players sign
// their new contracts, money and budgets are booked, the managers' squads
// follow. A computer club that chased a free agent with its squad full
// marks its weakest player for the day's releases.
void MoveTransferredPlayers(TrattativeRow24b& row);
// Every other negotiation about a player of the deal fails (98) and the
// computer clubs drop him from their objectives. Without a row: every deal
// made official today.
void CancelCompetingNegotiations(TrattativeRow24b* row);
