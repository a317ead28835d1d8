// The message box is not built yet: a request opens the box's frozen panel and
// closes it again in the next frame without running its OK action, so the game
// never waits for a box that has no button. The message box's own source
// replaces this file.
#include "shell/FrameRequests.h"
#include "shell/MessageBox.h"

void BuildMessageBox()
{
    g_MessagePhase = OverlayPhaseClose;
}

void SetMessageBoxText(int) {}
