#pragma once
#include <string>

// The message box's OK and Annulla buttons (88 x 26 cells: unused, normal,
// hover, pressed) and the title band shared by the message box and the wait
// box (400 x 30, one frame).
bool WriteBoxPictures(const std::string& dataFolder);
