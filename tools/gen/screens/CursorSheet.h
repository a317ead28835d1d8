#pragma once
#include <string>

// The cursor sheet: three 16 x 20 cells in one row, arrow, hand (finger tip at
// 7, 3) and busy; pure black is transparent.
bool WriteCursorSheet(const std::string& path);
