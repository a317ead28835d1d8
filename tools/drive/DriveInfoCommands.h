#pragma once
#include "drive/Drive.h"

// Driver commands of the info box and of the widgets a script works with.
//
// `info TYPE SUBJECT`: asks for an info box as a screen does: writes
//   g_InfoType (0 player card, 1 comparison, 2 team card, 3 help page), then
//   g_InfoSubject. The box opens in the frames that follow.
// `button LAYER N`: prints the visible and enabled bytes of button N of the
//   layer (1 to 7), as "1 0".
// `pick LAYER N ITEM`: chooses item ITEM (0 the first) of combo box N of the
//   layer with a player's clicks: the drop-down arrow, the list's scroll
//   arrows while the item is out of sight, then its row. Fails when the box
//   is hidden or disabled, or when the item is not chosen.
bool DriveInfo(const DriveLine& line, std::string* error);
bool DriveButton(const DriveLine& line, std::string* error);
bool DrivePick(const DriveLine& line, std::string* error);

class GuiContainer;
// `pick`'s clicks on item ITEM of combo box ID of the layer; false, with
// *error, when the box is hidden or disabled or the item is not chosen.
bool DrivePickItem(GuiContainer* layer, int id, int item, std::string* error);
