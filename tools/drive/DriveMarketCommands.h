#pragma once
#include "drive/Drive.h"

// The market's commands.
// `popup KIND VARIANT SUBJECT [NEGOTIATION]`: requests the negotiation pop-up
//   as the desk and the player card do: KIND 1 the contract face (its talk
//   NEGOTIATION), 0 the club face of VARIANT 0..3; SUBJECT the player or the
//   negotiation. `settle` then shows it.
bool DrivePopup(const DriveLine& line, std::string* error);
