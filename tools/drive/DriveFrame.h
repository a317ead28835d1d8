#pragma once
#include "drive/Drive.h"

// Driver commands of the frame driver: `overlay` prints g_OverlayState,
// `goto ID` requests a screen, `settle` runs frames until the interface is at rest.
bool DriveOverlay(const DriveLine& line, std::string* error);
bool DriveGoto(const DriveLine& line, std::string* error);
bool DriveSettle(const DriveLine& line, std::string* error);
