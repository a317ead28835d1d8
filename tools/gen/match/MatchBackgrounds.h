#pragma once
#include <string>

// The backgrounds of the pre-match screen (line-ups, card, card statistics)
// and of the live match screens 1100 to 1104, with the dark LED panels
// behind the scoreboard's labels and digits.
bool WriteMatchBackgrounds(const std::string& out);
