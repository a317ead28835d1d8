#pragma once
#include "drive/Drive.h"

// Driver commands of the match screens.
//
// `matchspeed MS`: the live match's speed option (ms per game second), in the
//   options global and the Opzioni row, as the options screen sets it.
// `tomatch [DAYS]`: autoplay's turns until the pre-match screen shows a
//   manager's game (its line-ups); fails past DAYS days (default 400).
// `livestart HOME AWAY [COMP ROUND PHASE GROUP]`: hands the two clubs to the
//   live match as the match card does (the managers' sides, names, flags and
//   head coaches; a friendly without the fixture) and shows screen 1100.
// `livematch [FRAMES]`: plays screen 1100 as a player would: at each stop
//   it brings on a bench player for each unavailable player of a manager's
//   side through the bench panel, then presses the pause button; when the
//   exit button shows it prints `score H-A`. Fails past FRAMES (default 200000).
bool DriveMatchSpeed(const DriveLine& line, std::string* error);
bool DriveToMatch(const DriveLine& line, std::string* error);
bool DriveLiveStart(const DriveLine& line, std::string* error);
bool DriveLiveMatch(const DriveLine& line, std::string* error);
// A live match under way (LiveMatchUnderway) played to its end as
// `livematch` plays it, from screen 1100 or an in-match screen, and left by
// its exit button, as a player leaves it.
bool DriveFinishLiveMatch(std::string* error);
