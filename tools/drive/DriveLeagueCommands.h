#pragma once
#include "drive/Drive.h"

// Rows that read what the screens show, by layer (1 screen ... 7 wait box):
// `listcell LAYER N ROW COL`: the text of cell COL of row ROW of list box N
//   (an empty line past its rows).
bool DriveListCell(const DriveLine& line, std::string* error);
// `planelabel LAYER N I`: the text of label I (0-based) of scroll plane N.
bool DrivePlaneLabel(const DriveLine& line, std::string* error);
