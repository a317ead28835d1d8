#pragma once
#include <string>

// Writes the background of every screen into the folder (Graphics/Sfondi).
bool WriteBackgrounds(const std::string& folder);
