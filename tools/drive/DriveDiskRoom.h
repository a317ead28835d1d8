#pragma once
#include "drive/Drive.h"

// `diskroom BYTES|off`: a disk that fills. The database files SQLite writes
// (the working copy, a save being written) share BYTES of room: what each
// grows by past its size when opened (a new save: all of it) takes from it,
// and a write past the room left fails as a full disk does. `off` lifts the
// limit. The working copy is opened again, through the limit (by
// `off` only when a limit was set).
// `diskroom full TABLE`: the disk fills at the first write statement naming
// the table: it and every write after it fail as on a full disk, until
// `diskroom off` (the working copy is left open as it is).
bool DriveDiskRoom(const DriveLine& line, std::string* error);
