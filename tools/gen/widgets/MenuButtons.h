#pragma once
#include <string>

// The main menu's four buttons and the credits' way back, as frame strips
// under <folder> (Graphics/Btn).
bool WriteMenuButtons(const std::string& folder);
