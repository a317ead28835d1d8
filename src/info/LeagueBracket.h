#pragma once
// The one bracket walk behind every knock-out picture of the info screens:
// the play-offs and national cups of the calendar screen and the two
// European cups' knock-out views. It reads the series rows in
// (Fase, Griglia, Ngiornata) order and lays them into labels given by index.
#include <functional>
#include <string>
#include <vector>

class Label;
class IconStrip;

// How the winner of the final is read from its last row.
enum BracketWinnerRule {
  // A league play-off final: won at three wins, by the row's Situazione.
  BracketWinnerThreeWins = 0,
  // A cup final: the team of the last game with more points (the away team on a tie).
  BracketWinnerMorePoints = 1,
};

struct BracketLayout {
  std::string calendar;   // the fixtures table
  std::string rowsWhere;  // the condition of the series rows, after WHERE
  int girone = -1;        // the Girone of the previous-phase lookups; -1 none
  int swapFromPhase = 2;  // from this phase the teams are drawn by their previous slots
  int finalPhase = 4;
  int winnerRule = BracketWinnerThreeWins;
  int teamLabel = 0;    // series k: team labels teamLabel + 2k (top) and + 2k + 1
  int winnerLabel = 0;  // also the first label after the team labels
  int resultLabel = 0;  // series k: result label resultLabel + k
  int lastResultLabel = 0;
  int teamFlag = -1;  // series k: flag icons teamFlag + 2k, + 2k + 1; -1 no flags
  int winnerFlag = -1;
};

// One series as drawn: the top and bottom teams and the results, top first.
struct BracketSeries {
  int phase = 0;
  int top = 0;
  int bottom = 0;
  std::string results;  // "85-80 77-79 " and so on
};

struct BracketView {
  std::vector<BracketSeries> series;
  int winner = 0;  // 0 while the final is undecided or not reached
};

// Walks the rows: a new series starts where Griglia or Fase changes.
BracketView WalkBracket(const BracketLayout& layout);

// Writes the walk into the labels (and flags), empties the labels after the
// last series. labelAt gives the label of an index (null skips it); flags,
// when the layout has them, are icons of `flags` showing the club's nation.
void FillBracketLabels(const BracketLayout& layout, const BracketView& view,
                       const std::function<Label*(int)>& labelAt, IconStrip* flags);

// The club's name, or "" for no club.
std::string ClubName(int club);
// The club's nation (Squadre.IdCampionato), 1 when unknown.
int ClubNation(int club);
