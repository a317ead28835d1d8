#pragma once
#include <string>

// The buttons and small pictures of the league screens (calendars, standings,
// European cups, roll of honour): competition and view buttons, scroll arrows,
// group letters, the transparent name buttons with their hover glow, the
// national cup's logo and the qualifying band.
bool WriteLeagueButtons(const std::string& dataFolder);
