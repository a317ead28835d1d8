#pragma once
#include "drive/Drive.h"

// Driver commands of the message box and wait box: `message` prints the id of
// the message box that waits for a click (0 when none), `waittext` the wait
// box's second line (empty when no wait box is shown).
bool DriveMessage(const DriveLine& line, std::string* error);
bool DriveWaitText(const DriveLine& line, std::string* error);
