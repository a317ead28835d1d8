#pragma once
#include "drive/Drive.h"

// `sql QUERY`: runs a statement in the game's dialect on the open working
// database (making it from the master "001.rvk" when none is open) and prints
// a SELECT's rows, one a line, columns separated by tabs, text as UTF-8.
bool DriveSql(const DriveLine& line, std::string* error);
