#pragma once
// The quick simulation of a match that nobody watches: each rostered
// player's minutes are drawn, his box-score counters follow from his ratings
// and minutes, every shot is rolled, the misses are rebounded, the turnovers
// stolen and the baskets assisted by the players those counters weigh, and a
// side may lose one player to an injury. The steps below are shared by the
// computer match and the manager's unwatched fixture; all arithmetic is
// 32-bit integer arithmetic truncated toward zero, and every random draw is
// taken in the order the steps take them.

#include <string_view>
#include <vector>

#include "match/BoxScore.h"
#include "match/InjuryRecords.h"

// A rostered player's ratings as the simulation reads them (Giocatori).
struct SimPlayer {
  int id = 0;
  int minuti = 0;    // usual minutes
  int titolare = 0;  // 0 for a reserve, the role slot 1..5 for a starter
  int tl = 0, t2 = 0, t3 = 0, ro = 0, rd = 0, rec = 0, ass = 0, per = 0, st = 0, falli = 0, coff = 0;
  int qt = 0, qt2 = 0, qt3 = 0, qtl = 0;
  int infortuni = 0;  // resistance to injury
  int generale = 0;   // overall rating
};

// One side of a simulated match: its roster, box score and working values.
struct SimSide {
  int club = 0;
  int rostered = 0;  // players in rows 0..rostered-1
  SimPlayer roster[kBoxScorePlayers] = {};
  SimStatRow rows[kBoxScoreRows] = {};  // row 10 stays empty
  SimStatRow totals = {};               // columns 1..16: sums of the rows
  int sumQT = 0, sumQT2 = 0, sumQT3 = 0, sumCoff = 0, sumMin = 0;
  bool openToInjury = true;  // may still lose a player in this match
  bool injured = false;      // lost one in this match
};

// Shares of the side's sums that a row's counters use.
struct SimShares {
  int sQ = 0, s2 = 0, s3 = 0, sC = 0;
};

// Players that make a roster: at most ten, and with fewer than eight a side
// cannot lose a player in the match.
constexpr int kSimMinRosterForInjury = 8;
// Open injuries beyond which a side cannot lose another player.
constexpr int kSimMaxOpenInjuries = 1;
// The minutes the side's rows are brought to.
constexpr int kSimTeamMinutes = 200;
// The bonus, of 200, added to a computer match's three-point chances: its
// threes go in a little more than a third of the time.
constexpr int kSimComputerThreeBonus = 3;
// A computer match's row's free throws, and any row's two- and three-point
// attempts, are its shares and minutes over these: a side then takes about as
// many shots as in a live game.
constexpr int kSimFreeThrowDivisor = 9;
constexpr int kSimTwoPointDivisor = 6;
constexpr int kSimThreePointDivisor = 10;
// Each ten rating points by which a side's best players are better than the
// other side's make its field goals this many two-hundredths likelier, and
// the other's as much less likely: a point of rating is worth about two
// points of a game's margin, so the stronger side wins most games, and the
// weaker one a game in three or four.
constexpr int kSimStrengthWeight = 15;
// A gap wider than this many rating points counts as this many, short of a
// class apart (below): however weak the other side, a side's shots still
// miss, and even the best club of a league loses a game now and then.
constexpr int kSimStrengthGapCap = 5;
// A side this many rating points better is a class above the other: each
// point beyond counts half again, up to kSimClassGapCap (a gap of 9 counts as
// 6), so it seldom loses to a side of a lower class, and still does now and
// then.
constexpr int kSimClassGap = 7;
constexpr int kSimClassGapCap = 9;
// A lead stops growing once the game is decided: the leader runs down the
// clock and the side behind presses. Each point of a lead beyond
// kSimCatchUpFrom, as the score stands when a field goal is tried, makes the
// leader's shots kSimCatchUpPerPoint two-hundredths less likely and the other
// side's as much likelier, up to kSimCatchUpCap.
constexpr int kSimCatchUpFrom = 13;
constexpr int kSimCatchUpPerPoint = 2;
constexpr int kSimCatchUpCap = 30;
// A level score after the forty minutes of a game goes to an overtime of
// five, as many times as it takes; sides that cannot score (no rating in the
// game is that low) stop at the last one.
constexpr int kSimGameMinutes = 40;
constexpr int kSimOvertimeMinutes = 5;
constexpr int kSimMostOvertimes = 10;
// The kinds of shot: free throws, two- and three-pointers.
constexpr int kSimShotKinds = 3;
using SimAttempts = int[2][kBoxScorePlayers][kSimShotKinds];
// A side is as strong as the mean Generale of this many of its best rostered
// players (all of them when it has fewer), whoever starts and however the
// minutes are shared: a deep squad that starts a weak specialist in his role
// is still a deep squad.
constexpr int kSimStrengthPlayers = 8;
// The rating of an ordinary player: the quick simulation's counters add a
// part of a rating's distance from it.
constexpr int kNeutralRating = 50;
// The rebounds, blocks and assists of a side are shared out among its
// players by the excess of their ratings over this, in both engines: a
// centre's rebounding of 78 weighs four times a guard's 57.
constexpr int kRoleShareFloor = kNeutralRating;
// However poorly his team-mates rebound, a player's defensive boards weigh at
// most this many tenths of his minutes in the unwatched match: a great centre
// among weak rebounders takes a great centre's share of his side's boards,
// not every other one.
constexpr int kSimReboundShareCap = 16;
// The unwatched match shares its assists from a higher floor: a point
// guard's passing of 80 weighs over three times a forward's 62, so the point
// guards give most of them.
constexpr int kSimAssistShareFloor = 54;
// An injury happens when the roll is below this, in a computer match.
constexpr int kSimComputerInjuryThreshold = 2;
// A player's turnovers are his minutes, once or twice, with a part of his
// rating's distance from the neutral one, over this: a side loses the ball
// about fifteen times a game.
constexpr int kSimTurnoverDivisor = 16;
// The events of play, in both engines. A missed shot goes to the defence when
// a draw of 100 is above this, less the defence's edge in rebounding: about
// two boards in three.
constexpr int kDefensiveReboundBase = 33;
// A side beaten on the boards of the game by more than this many crashes the
// glass, and the side ahead eases off: each board beyond moves the chance of
// the next miss's board kSimBoardsCatchUpPerBoard of 100 its way, up to
// kSimBoardsCatchUpCap. A side that rebounds worse still takes fewer boards,
// but even one that rebounds badly against a side that shoots well takes
// sixteen or more.
constexpr int kSimBoardsCatchUpFrom = 12;
constexpr int kSimBoardsCatchUpPerBoard = 3;
constexpr int kSimBoardsCatchUpCap = 30;
// Of the balls a side loses, in %, those the other side steals: the others go
// out of bounds, on a step or a bad pass.
constexpr int kStolenShare = 55;
// A player who has taken boards or steals in a game is watched for them: his
// weight in the draw of the next one is his weight over these and the ones of
// that kind he has made, so the best rebounder of a side takes its most
// boards, not every other one, and a single game seldom gives anyone
// twenty-five boards or ten steals.
constexpr int kSimBoardsCrowding = 16;
constexpr int kSimStealsCrowding = 4;
// A basket is assisted, in %, with half its passers' mean Ass and this: a
// point of passing is half a point of the chance, as in the live match, and
// a side gives about sixteen assists a game.
constexpr int kSimAssistBase = 20;

// A draw R(n): the generator's next number modulo n, 0..n-1. A modulus of 0
// still takes the draw and counts 0.
int SimDraw(int n);

// Fills the roster with the first ten players of `query` (a query on
// Giocatori given from FROM on, without ORDER BY, with `?` for the club id),
// starters first, then by Generale, then by id, clearing the side's
// open-to-injury flag when fewer than eight are found.
void LoadSimRoster(SimSide& side, std::string_view query);
// The same with the club's healthy players; returns how many of the club's
// players have an open injury.
int LoadHealthyRoster(SimSide& side);

// Draws each rostered row's minutes (a reserve 5 fewer on average, 39 or
// more cut to 37, never negative) and adds up the side's sums.
void DrawSimMinutes(SimSide& side);
// Brings the side's minutes to 200 one minute at a time, visiting rows
// 1..9 in turn (row 0 is never changed): a row above 3 minutes gives one
// when the side has too many, a row below 40 takes one when it has too few.
// Rows without a player are never changed; after 3999 visits the total may
// stay off.
void NormaliseSimMinutes(SimSide& side);

// The row's shares of the side's sums (0 when a sum is 0).
SimShares ComputeSimShares(const SimSide& side, int row);
// The row's minutes weighted by his rating's excess over `floor` against the
// side's mean excess in its minutes (the minutes themselves when nobody has
// any): the minutes by which his rebounds, blocks or assists are counted.
int SimRoleMinutes(const SimSide& side, int row, int SimPlayer::*rating, int floor = kRoleShareFloor);
// The row's rebounding minutes: his role minutes by RD, at most
// kSimReboundShareCap tenths of his minutes.
int SimReboundMinutes(const SimSide& side, int row);
// Stores a counter in the row and adds it to the side's totals.
void SetSimCounter(SimSide& side, int row, int column, int value);
// The row's free throws, two- and three-point attempts, in both engines: his
// shares of the side's shots and half his minutes in this game over the
// divisors above, the twos cut to 19 above 20, the threes at most 9 and only
// for a shooter whose QT3 is above 5.
void DrawSimAttempts(SimSide& side, int row);
// The counters of a row of a computer match (eight draws).
void DrawComputerCounters(SimSide& side, int row);
// The edge of a side over the other, in two-hundredths of a field goal's
// chance: kSimStrengthWeight for each ten rating points by which the mean
// Generale of its kSimStrengthPlayers best rostered players is above the
// other side's (negative below it), the gap held at kSimStrengthGapCap rating
// points and beyond kSimClassGap counting half up to kSimClassGapCap,
// truncated toward zero.
int SimStrengthEdge(const SimSide& side, const SimSide& other);
// A side's strength, the watched match's and the unwatched one's: the mean of
// the kSimStrengthPlayers highest of `count` ratings (all of them when there
// are fewer) in tenths of a rating point, 0 for none. Reorders `ratings`.
int SideStrengthOf(int* ratings, int count);
// The roll of 100 below which a free throw of a shooter rated `tl` goes in,
// in the watched match and the unwatched one alike.
int FreeThrowThreshold(int tl);
// The catch-up, in two-hundredths of a field goal's chance, of a side that
// leads by `lead` points (negative when it is behind).
int SimCatchUp(int lead);
// The catch-up, in hundredths of a board's chance, of a side that leads the
// game's boards by `lead` (negative when it is behind).
int SimBoardsCatchUp(int lead);
// The game's shots, one draw each: the rows' free throws, two- and
// three-point attempts, spread evenly over the game, are taken by both sides
// in time order (at one moment the home side first, then by row, all of them
// seeing the score as it stood before that moment). A free throw
// goes in when the draw of 100 is below FreeThrowThreshold(TL); a two- or
// three-pointer when the draw of 200 is below (T2 - 70) / 2 + 70 + 32 or
// (T3 - 70) / 2 + 70 + threeBonus, plus the shooting side's edge (`edge` for
// the home side, its opposite for the away side) and SimCatchUp of its lead
// at that moment. While the score is level an overtime follows: each side's
// minutes and attempts of each kind are an eighth of its game's, rounded,
// shared among its rows as they had them, and are shot in the same way; no
// other counter moves in it. An overtime in which nobody has a shot, or the
// last of kSimMostOvertimes, leaves the score level.
void PlaySimGame(SimSide sides[2], int threeBonus, int edge);
// Credits the game's events, once it is played and its injuries rolled, to
// the players who made them; the defensive and offensive rebounds, steals and
// assists drawn for the rows before the shots are only the weights of these
// draws (each row's Val moves with its counters), so no side takes more
// boards than the other side missed, steals more balls than the other side
// lost, or assists more baskets than it made:
// - each missed field goal, and each missed free throw that ends its pair
//   (one in two), is rebounded by the defence when a draw of 100 is above
//   kDefensiveReboundBase less the defence's edge (its players' mean RD in
//   their minutes less the shooters' mean RO) and less SimBoardsCatchUp of
//   the boards it leads the game by, by the shooting side otherwise; the two
//   sides' misses are rebounded in turn;
// - each turnover is stolen by the other side kStolenShare times in 100;
// - each basket is assisted when a draw of 100 is below kSimAssistBase and half
//   the mean Ass of the scorer's team-mates in their minutes, by one of them.
// Each event goes to a player of the side who played, drawn by the counter
// his ratings and minutes drew (by his minutes when nobody's drew any); for a
// board that counter is divided by kSimBoardsCrowding and the boards he has
// taken in the game, for a steal by kSimStealsCrowding and his steals.
void CreditSimEvents(SimSide sides[2]);
// The row's Val, added to the side's.
void RateRow(SimSide& side, int row);
// The row's injury roll (always drawn): true when the draw modulo
// 10 x (Infortuni / 5) is below `threshold` and the side may lose a player.
bool RollInjury(const SimSide& side, int row, int threshold);
// Marks the side as having lost a player: no further injury in this match.
void MarkSideInjured(SimSide& side);
// The side's fouls drawn are the other side's fouls committed, shared out
// among its rows in proportion to the fouls each row drew by his own ratings
// and minutes (by minutes when none drew any; the fouls left over by the
// division go to the largest remainders); each row's Val moves with them.
void ShareFoulsDrawn(SimSide& side, const SimSide& other);
// The end of both engines' match: its events are credited, each side's
// fouls drawn are the other's fouls committed, and a side that lost a player
// has its line-up chosen again.
void FinishSimMatch(SimSide sides[2]);

// A whole computer match: reseeds the generator, draws both sides' minutes
// and counters (home first), plays the game's shots, rates the rows and
// writes the injuries, then finishes the match. Nothing is recorded.
void PlayComputerMatch(int homeClub, int awayClub, SimSide sides[2]);

// Simulates a fixture between two computer-run clubs: the points go to
// homePoints and awayPoints, injuries into the infirmary, and both box
// scores to RecordSimulatedMatch with the competition, mode, matchday and
// phase as given.
void SimulateComputerMatch(int homeClub, int awayClub, int competition, int mode, int* homePoints,
                           int* awayPoints, int matchday, int phase);
