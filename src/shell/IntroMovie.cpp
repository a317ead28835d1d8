#include "shell/IntroMovie.h"

#include "platform/KitScreen.h"
#include "shell/ShellGlobals.h"

void StartIntroMovie()
{
    // The game has no movie player: there is nothing to open, and the first
    // step ends the movie.
}

void StepIntroMovie()
{
    g_Background->Draw(g_Screen->Back(), 0, 0);
    g_DisplayMode = DisplayModeMainMenu;
    g_Screen->Flip();
}
