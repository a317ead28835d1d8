#pragma once
#include <string>

#include "common/ImageWriter.h"

// The column strip of the honours list (Sf602): a solid band whose colour the
// "Allenatore" caption picture repeats, so that it covers "Squadra" exactly.
namespace club_style {
constexpr Rgb kColumnStrip{26, 50, 92};
constexpr int kColumnStripHeight = 20;
}  // namespace club_style

// The panels and captions of the club screens (Sf601-Sf604), drawn over the
// titled backdrop. False when the file is not one of them.
bool DrawClubScreenLayout(Canvas* canvas, const std::string& file);
