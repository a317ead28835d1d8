#pragma once
#include <string>

// The buttons of the live match and pre-match screens (and the squad
// screens' add, remove and place buttons), four frames each but the exit's two.
bool WriteMatchButtons(const std::string& out);
