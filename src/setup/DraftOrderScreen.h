#pragma once
// Screen 3: the picking order of the division about to be drafted.

void BuildDraftOrderScreen();
// Callbacks.
void DrawDraftOrder();
void ShowDraftClubCard(int position);
void ConfirmDraftOrder();
