#pragma once
#include "drive/Drive.h"

// `walkscreens`: a player's tour of every screen of the career (the desk's
// and those after it), each requested as the toolbar does and walked with
// clicks: every item of every combo box, every title of every clickable grid
// header, each grid's rows scrolled down a row at a time and by a page and
// back up, its columns right and back, its first row, every row of every
// list box, then every shown button of the screen (its tabs and views),
// coming back to the screen whenever a click left it. A box a click opened
// is closed as a player would (Annulla, OK, the close button); a request of
// the main menu or the wizard is dropped. Settles after each click; prints
// `goto ID` for each screen and then `walkscreens: S screens, C clicks`.
bool DriveWalkScreens(const DriveLine& line, std::string* error);

// Drops a pending request of the main menu or a wizard screen, so that the
// career goes on; true (after printing a `#` line) when there was one.
bool DriveStayInCareer();
