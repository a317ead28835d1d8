#pragma once
// Screen 7: the European groups revealed club by club, first the Coppa
// Europa (three groups of eight), then the Super Lega (four of six).

// 1 Coppa Europa, 2 Super Lega, 3 both revealed. Every new game starts at 1
// when it passes the jersey numbers.
extern int g_CupDrawStage;

void BuildCupDrawScreen();
// Callbacks.
void StartCupDrawStage();
void RevealNextDrawnTeam();
void SpeedUpCupDraw();
