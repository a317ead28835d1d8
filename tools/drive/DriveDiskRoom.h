#pragma once
#include "drive/Drive.h"

// `diskroom BYTES|off`: a disk that fills. The database files SQLite writes
// (the working copy, a save being written) may grow to the working copy's
// size now plus BYTES; a write past that fails as a full disk does. `off`
// lifts the limit. The working copy is opened again, through the limit.
bool DriveDiskRoom(const DriveLine& line, std::string* error);
