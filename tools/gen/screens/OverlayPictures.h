#pragma once
#include <string>

// The info box and negotiation pop-up pictures, drawn at (99, 99) over the
// frozen screen (602 x 402; the short club pop-up 602 x 246).
bool WriteOverlayPictures(const std::string& folder);
