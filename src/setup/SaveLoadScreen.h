#pragma once
// Screen 701: saving (from a running game) and loading (from the main menu).

void BuildSaveLoadScreen();
// Refills the list of saves from the folder.
void ListSaves();
// Callbacks.
void OnSaveRowClick();
void ShowSaveCard();
void OnSaveButton();
void SaveGame();
void AskDeleteSave();
void DeleteSelectedSave();
void LoadGame();
