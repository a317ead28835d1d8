#pragma once

// The toolbar (layer 2): the eight menu buttons, the drop-down menu and its
// title strip in the game, the wizard's light in a new game.

// Builds the toolbar of the current display mode (the caller has cleared the layer).
void BuildToolbar();
// Gives item button (item + 9) of the toolbar the picture, value and callbacks
// of that item of menu (0..6); item 0..7.
void FillToolbarMenuItem(int menu, int item);
