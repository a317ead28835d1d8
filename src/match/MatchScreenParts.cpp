/*
 * Names a player by comparing him with the rest of his roster through the TeamMateNames functions,
 * fits that name into a player line, and builds the button back to the match.
 */
#include "match/MatchScreenParts.h"

#include <algorithm>

#include "match/LiveMatchState.h"
#include "match/PlayerLineColumns.h"
#include "shell/Layers.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/ListDrawing.h"

std::string MatchPlayerName(int team, int row, PlayerNameForm form) {
  const char* first = g_MatchPlayerNames[team][row][0];
  const char* surname = g_MatchPlayerNames[team][row][1];
  NameClash clash;
  for (int other = 0; other < kMatchRosterRows; ++other) {
    // His own row is skipped, or he would clash with himself.
    if (other != row)
      AddTeamMateName(&clash, first, surname, g_MatchPlayerNames[team][other][0],
                      g_MatchPlayerNames[team][other][1]);
  }
  return TeamMateName(first, surname, clash, form);
}

std::string PlayerLineName(int team, int row) {
  const std::string name = MatchPlayerName(team, row, PlayerNameInCell);
  const std::string surname = g_MatchPlayerNames[team][row][1];
  // Only the surname gives way: the letters after it are split off, measured and put back whole.
  // The min keeps substr from throwing when the name is shorter than the surname.
  const std::string tells = name.substr(std::min(surname.size(), name.size()));  // "" or " At."
  const int room = kPlayerLineNameRoom - AlignedTextWidth(g_FontGood, tells.c_str());
  return FitTextToWidth(g_FontGood, surname, room) + tells;
}

void AddBackToMatchButton() {
  auto* back = new Button;
  back->Load(g_Screen, "Graphics/Btn/Partita_Torna.rvk", 279, 24, 4, 4, 0);
  back->Move(26, 554);
  back->onLeftClick = [] { g_RequestedScreen = ScreenLiveMatch; };
  g_ScreenLayer->AddButton(back);
}
