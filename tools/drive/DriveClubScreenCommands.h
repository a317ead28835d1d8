#pragma once
#include "drive/Drive.h"

// Driver commands that read the club screens' lists.
//
// `listcell LAYER LIST ROW COL`: the text of cell (ROW, COL) of ListBox LIST
//   of layer LAYER (1 screen, 3 header, 6 pop-up) in UTF-8; an empty line for
//   a row beyond the list's row count.
bool DriveListCell(const DriveLine& line, std::string* error);
