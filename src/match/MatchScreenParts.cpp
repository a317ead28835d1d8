#include "match/MatchScreenParts.h"

#include <cstring>

#include "match/LiveMatchState.h"
#include "shell/Layers.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"

std::string MatchPlayerShortName(int team, int row) {
  const char initial = g_MatchPlayerNames[team][row][0][0];
  std::string name = g_MatchPlayerNames[team][row][1];
  name += ' ';
  name += initial != '\0' ? initial : ' ';
  return name + ".";
}

std::string MatchPlayerName(int team, int row) {
  const char* surname = g_MatchPlayerNames[team][row][1];
  for (int other = 0; other < kMatchRosterRows; ++other) {
    if (other != row && std::strcmp(g_MatchPlayerNames[team][other][1], surname) == 0)
      return MatchPlayerShortName(team, row);
  }
  return surname;
}

void AddBackToMatchButton() {
  auto* back = new Button;
  back->Load(g_Screen, "Graphics/Btn/Partita_Torna.rvk", 279, 24, 4, 4, 0);
  back->Move(26, 554);
  back->onLeftClick = [] { g_RequestedScreen = ScreenLiveMatch; };
  g_ScreenLayer->AddButton(back);
}
