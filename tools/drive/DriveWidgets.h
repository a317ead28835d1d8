#pragma once
#include "drive/Drive.h"

// Driver commands that read what the widgets show, in UTF-8.
//
// `label LAYER N`: the text of label N of layer LAYER (1 screen, 3 header,
//   6 pop-up); an empty line when the label is hidden.
// `cell LAYER GRID ROW COL`: Grid::CellText(ROW, COL) of grid GRID of the
//   layer; an empty line past the grid's row count.
bool DriveLabel(const DriveLine& line, std::string* error);
bool DriveCell(const DriveLine& line, std::string* error);
