#pragma once
// Screen 2: the second step of a new game, each manager's club.

void BuildTeamChoiceScreen();
// Callbacks.
void OpenClubPicker();
void StorePickedClub();
void ChooseJobOffer(int offer);
void SelectTeamChoiceManager();
void HoverClubPlayer();
void ConfirmTeamChoices();
