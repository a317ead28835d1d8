#pragma once
#include "drive/Drive.h"

// Driver commands that set up and drive the game state without the screens.
// Each opens the working database as `sql` does (made from the master first
// when none is open).
//
// `managers CLUB [CLUB ...]`: 1 to 4 distinct club ids become the managers'
//   clubs (slots 1, 2, ...), with the clubs' names, leagues, divisions and
//   calendar slots; the first manager's turn. A stand-in for the wizard.
// `today [DD-MM-YYYY]`: sets the game date and the season year; without a
//   date, prints the game date.
// `financestart`: the new career's accounts, in one transaction.
// `gates ROUND COMP PHASE GROUP`: the gate money of a played round.
// `homegate CLUB SPECTATORS COMP PHASE GROUP ROUND OPPONENT`: books a
//   manager's home match and prints its takings.
// `financedays N`: N days (1..400) of the finance calendar alone, standing in
//   for the day loop, in one transaction; prints the date reached.
bool DriveManagers(const DriveLine& line, std::string* error);
bool DriveToday(const DriveLine& line, std::string* error);
bool DriveFinanceStart(const DriveLine& line, std::string* error);
bool DriveGates(const DriveLine& line, std::string* error);
bool DriveHomeGate(const DriveLine& line, std::string* error);
bool DriveFinanceDays(const DriveLine& line, std::string* error);
