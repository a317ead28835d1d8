#pragma once

// The wait box (layer 7), shown while the game world advances. The caller sets
// g_OverlayState to 5 and runs a frame; the frame driver then calls BuildWaitBox.

// Clears the wait-box layer and adds its widgets.
void BuildWaitBox();
