#pragma once
#include <string>

// The toolbar's pictures under Graphics/Tool/: the eight menu buttons (40 x 40
// cells: unused, normal, hover, pressed), the menu items (90 x 20 cells:
// unused, normal, hover, pressed, disabled and a 10-frame animation), the menu
// title strip "Titoli_Tool" (seven 40 x 230 frames) and the new-game light
// "luce" (three 17 x 15 frames).
bool WriteToolbarPictures(const std::string& dataFolder);
