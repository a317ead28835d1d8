#pragma once
#include "drive/Drive.h"

// The computer clubs' commands, on the working database (made from the master
// first when none is open, as `sql` does), each in one transaction:
// `clubstart`: what a career start does for the clubs' jobs: every player's
//   market review due, the head coaches' lists, the boards' first meetings.
// `clubdays N` (1..400): the clubs' part of N simulated days, stopping on
//   reaching a 1 July; prints the date reached.
bool DriveClubStart(const DriveLine& line, std::string* error);
bool DriveClubDays(const DriveLine& line, std::string* error);
