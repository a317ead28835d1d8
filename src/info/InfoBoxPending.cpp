// The info box is not built yet: a request shows its picture zooming in and
// closes it again at once, so the game never waits for a box that has no close
// button. The info box's own source replaces this file.
#include "info/InfoBox.h"
#include "shell/FrameRequests.h"

void BuildInfoBox() { g_InfoPhase = OverlayPhaseClose; }
