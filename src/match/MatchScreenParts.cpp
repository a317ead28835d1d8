#include "match/MatchScreenParts.h"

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

void AddBackToMatchButton() {
  auto* back = new Button;
  back->Load(g_Screen, "Graphics/Btn/Partita_Torna.rvk", 279, 24, 4, 4, 0);
  back->Move(26, 554);
  back->onLeftClick = [] { g_RequestedScreen = ScreenLiveMatch; };
  g_ScreenLayer->AddButton(back);
}
