#pragma once
// Screen 8: the new game's last step, the friendlies, and the start of the
// first season.

void BuildFriendliesScreen();
// Callbacks.
void SelectFriendlyManager();
void ChooseFriendlyDay(int cell);
void OpenFriendlyOpponentPicker();
void StoreFriendlyOpponent();
void ChooseFriendlyHome();
void ChooseFriendlyAway();
void AddFriendly();
void DeleteFriendly(int row);
// Avanti: the wait box, the new career in one transaction, then the desk.
void StartFirstSeason();
