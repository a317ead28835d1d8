#pragma once
// Screen 4: the draft of one division, round by round.

void BuildDraftScreen();
// Callbacks.
void StartDraft();
void DraftPlayerForManager();
void ToggleDraftView();
void RunDraftTick();
void ShowChosenDraftRound();
void ShowDraftClubPlayers();
void ShowDraftedPlayer();
void ShowFreePlayer();
void FillFreePlayersGrid();
void FinishDraft();
