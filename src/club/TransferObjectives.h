#pragma once
// A computer club's transfer objectives (table Obiettivi): one wanted player
// for a role and a squad place, up to five candidates approached one after
// the other until a negotiation is completed.

#include <vector>

#include "db/RecordsStaff.h"

// The objectives a club creates in one go: the club and how many it has
// created so far, which spaces their first review dates out.
struct ObjectiveCount {
  int club = 0;
  int n = 0;
};
extern ObjectiveCount g_ObjectiveCount;

// A player as the objectives' market draws see him: request is what a free
// agent would ask for a year (0 for a player at a club); onOffer marks a
// star that a club outside the leagues, holding more stars than it chases,
// lets the league clubs buy.
struct MarketPlayer {
  int id, club, role, status, rating, request;
  bool onOffer;
};

constexpr int kSecondDivision = 2;  // Girone of Serie A2
// True for a club of the six leagues' two divisions (Serie A1 and A2).
bool PlaysInTheLeagues(int idCampionato, int girone);
constexpr int kStarRating = 80;          // a star is rated this much or more
constexpr int kStarsOutsideLeagues = 3;  // the stars a club outside the leagues keeps
// True when the club can take on what the player would ask it for a year.
bool ClubAffordsPlayer(int club, int player);
// True when the club plays outside the leagues (only in Europe, or in a
// group below Serie A2) and holds three stars already, counting those it is
// signing: it takes no further star.
bool TakesNoMoreStars(int club);
// True when the player is a star and the club takes no more stars.
bool StarsEnoughOutsideLeagues(int club, int player);
// True when the player is a star of a club outside the leagues that holds
// more stars than it chases: it lets him go to the league clubs.
bool LetsStarGo(int player);

// The players the objectives draw their market candidates from, read once
// for as long as the snapshot lives: for a day's board meetings, which
// change no player. Without one, each objective reads them itself.
class MarketSnapshot {
 public:
  MarketSnapshot();
  ~MarketSnapshot();
  MarketSnapshot(const MarketSnapshot&) = delete;
  MarketSnapshot& operator=(const MarketSnapshot&) = delete;

 private:
  std::vector<MarketPlayer> players_;
};

// Adds an objective of `club` for a player of `role` with squad place
// `status` (2 starter, 4 reserve) and fills its candidates: the head coach's
// list first (`coach`, when it stands on the club of `director`), then the
// market; a starter must be rated at least minRating / 100.
void CreateTransferObjective(int club, int role, int status, int trigger, StaffSquadreRow33& coach,
                             StaffSquadreRow33& director, int minRating);
// Candidates a rival club has opened contract talks with today are moved up
// to be approached next, marked negative (contested).
void PrioritiseContestedCandidates();
// Every objective due today or with a negotiation just closed: success when
// a negotiation is completed, else perhaps the next candidate approached.
void PursueTransferObjectives();
