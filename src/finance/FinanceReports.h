#pragma once
// The finance news the calendar posts: each manager's monthly and season
// reports, and the boards' letters about a deep deficit, which end with the
// president covering it.

#include <cstdint>

// Letter steps kept in Comunicazioni of the yearly row.
enum BoardLetterStep {
  BoardLetterStepNone = 0,        // no sequence running
  BoardLetterStepWarned = 1,      // the first letter has gone out
  BoardLetterStepHesitating = 6,  // the president hesitated; one more letter
};

// The kinds of board letter (the news Sottogruppo).
enum BoardLetterKind {
  BoardLetterFirst = 3,         // a new deficit
  BoardLetterCovered = 4,       // the president pays at once
  BoardLetterRefused = 5,       // the president's draws failed; he pays all the same
  BoardLetterHesitates = 6,     // he will decide at the next letter
  BoardLetterCoveredLater = 7,  // after hesitating, he pays
};

// A balance below this starts a sequence of letters.
constexpr int64_t kBoardDeficitLimit = -1000000;

// The chance (per cent) that a president of value v (capacity or
// flexibility, 0..100) says yes: 25 at 0, 50 at 50, 75 at 100.
int BoardLetterChance(int value);
// What the president brings the balance to: 500 x capacity², varied by the
// draw (draw % 21 - 10 per cent).
int64_t BailOutBalance(int capacity, int draw);

// On the first of the month, each manager's report of the month before; on
// 1 July also the report of the season just ended (none in a career's first
// July).
void PostFinanceReports();
// The boards' letters of the running season's yearly rows in deep deficit
// or with a sequence running, and the bail-outs they lead to.
void SendBoardFinanceLetters();
