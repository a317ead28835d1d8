#pragma once
// Screen 1: the first step of a new game, the managers and the options.

void RegisterSetupScreens();

void BuildManagersScreen();
// Callbacks.
void AddManager();
void RemoveManager();
void SelectManagerRow();
void ToggleJobOffers();
void SelectSimStepRadio(int radio);
void OpenClubPreferencePicker(int preference);
void StorePickedClubPreference();
void RefreshManagerList();
void SaveManagersAndOptions();
