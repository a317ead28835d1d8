#pragma once
#include "drive/Drive.h"

// `sql QUERY`: runs a statement in the game's dialect on the open working
// database (making it from the master "001.rvk" when none is open) and prints
// a SELECT's rows, one a line, columns separated by tabs, text as UTF-8. The
// script is UTF-8: the statement's text literals reach the database in the
// game's Windows-1252 bytes, as its rows come back in UTF-8.
bool DriveSql(const DriveLine& line, std::string* error);
