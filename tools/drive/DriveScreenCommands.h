#pragma once
#include "drive/Drive.h"

// Driver commands that read what a screen shows.
//
// `label LAYER N`: the text of label N of layer LAYER (1 screen, 3 header,
//   6 pop-up) in UTF-8; an empty line when the label is hidden.
// `cell LAYER GRID ROW COL`: Grid::CellText(ROW, COL) of grid GRID of the
//   layer in UTF-8; an empty line for a row beyond the row count.
bool DriveLabel(const DriveLine& line, std::string* error);
bool DriveCell(const DriveLine& line, std::string* error);

// `screens`: the ids of the screens the game builds, on one line, separated by blanks.
// `colours`: the number of distinct colours of the picture on screen.
// `missing`: every picture file the game asked for and could not read since it
//   started, one name a line; nothing when every picture was found.
bool DriveScreens(const DriveLine& line, std::string* error);
bool DriveColours(const DriveLine& line, std::string* error);
bool DriveMissing(const DriveLine& line, std::string* error);
