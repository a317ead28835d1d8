#pragma once
#include "drive/Drive.h"

// The current manager's career moves, each in one transaction on the working
// database (made from the master "001.rvk" when none is open, as `sql` does):
// `resign`: he resigns from his club, as the profile screen's Dimissioni will.
bool DriveResign(const DriveLine& line, std::string* error);
// `apply CLUB`: he applies for the club's first open vacancy (his state 0
//   becomes 1), then his own club reacts, as the coaching-jobs screen will.
bool DriveApply(const DriveLine& line, std::string* error);
// `answer FLAG`: his desk's accept (1) or refuse (0) on his first unanswered
//   job offer (form 5) or renewal offer (form 6), then the message counts as
//   answered.
bool DriveAnswer(const DriveLine& line, std::string* error);
