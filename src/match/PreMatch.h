#pragma once
// The pre-match screen (1000): a manager's game of the day before it is
// played, then its match card; its next button moves on to the next game or
// advances the game days.

// 1 line-ups, 2 match card. The desk sets it to 1 whenever it is built, so
// that the next pre-match screen opens on the line-ups.
extern int g_PreMatchPhase;

void RegisterPreMatchScreen();
void BuildPreMatchScreen();
// The card's next button when no manager's game is left: the turn marks are
// cleared, the days advance behind the wait box, and the desk comes back.
void OnPreMatchNextClicked();
