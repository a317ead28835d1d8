#include "shell/FrameDriver.h"

#include "platform/KitScreen.h"
#include "shell/ShellGlobals.h"

void RunFrame(int)
{
    g_Background->Draw(g_Screen->Back(), 0, 0);
    g_Screen->Flip();
}
