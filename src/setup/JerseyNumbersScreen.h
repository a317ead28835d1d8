#pragma once
// Screen 5: each manager in turn gives the players of his club their jersey
// numbers, 4 to 23, by hand or automatically.

void BuildJerseyNumbersScreen();
// Callbacks.
void JerseyNumberClicked(int number);
void SelectJerseyPlayer();
void AutoAssignJerseyNumbers();
void ConfirmJerseyNumbers();
// The selected player takes the number, or message 500 when it is worn.
void AssignJerseyNumber(int number);
