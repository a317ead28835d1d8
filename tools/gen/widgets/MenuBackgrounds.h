#pragma once
#include <string>

// The main menu's picture (the four menu buttons sit around a basketball on
// the centre circle) and the credits picture, under <folder> (Graphics/Sfondi).
bool WriteMenuBackgrounds(const std::string& folder);
