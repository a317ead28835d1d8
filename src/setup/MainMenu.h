#pragma once
// The main menu (screen 50) and the credits (screen 51).

// Menu choices: the user values of the four menu buttons.
enum MainMenuChoice { MainMenuNewGame = 1, MainMenuLoad = 2, MainMenuCredits = 3, MainMenuQuit = 4 };

// Registers the builders of screens 50 and 51 with the screen dispatcher.
void RegisterMainMenuScreens();

// Screen 50: starts again from a fresh copy of the master database and shows
// the four menu buttons.
void BuildMainMenuScreen();
// The one callback of the four menu buttons, by their user value.
void OnMainMenuButton(int choice);
// OK action of the quit question: the program fades out and closes.
void QuitProgram();
// The big Annulla of every new-game step: asks whether to abandon the new
// game, with GoToMainMenu as the OK action.
void ConfirmAbandonSetup();
// Screen 51: the credits picture, the way back and the version label.
void BuildCreditsScreen();
// Requests the main menu.
void GoToMainMenu();
