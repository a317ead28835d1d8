#pragma once
// The frame of a card laid over a screen: the info cards (player, team,
// statistics) and the negotiation pop-ups share it, so every card the game
// opens looks the same.
#include <string>

#include "common/ImageWriter.h"

namespace style {

constexpr int kCardBandHeight = 34;  // the title band, closed by an orange rule
constexpr int kCardNameStripTop = 37;
constexpr int kCardNameStripHeight = 28;

// Draws the whole card over a canvas of its size: a night-blue body with a
// soft glow and faint court lines, the title band ("title" after a ball, the
// close button's corner kept clear), the name strip under it when asked for,
// and a double edge. No pure black anywhere: cards are drawn colour-keyed.
void DrawCardFrame(Canvas* canvas, const std::string& title, bool nameStrip);

}  // namespace style
