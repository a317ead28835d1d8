#pragma once

// One frame of the user interface, drawn on the back surface and flipped.
// The main loop passes 0; a non-zero argument runs only the overlay step and the flip.
void RunFrame(int stepOnly);
