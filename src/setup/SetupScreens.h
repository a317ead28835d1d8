#pragma once
// Registers the builders of the new-game wizard's screens and of the save
// and load screen with the screen dispatcher.
void RegisterSetupScreens();
