#pragma once
#include <string>

// The buttons of the live match and pre-match screens, four frames each but
// the exit's two.
bool WriteMatchButtons(const std::string& out);
