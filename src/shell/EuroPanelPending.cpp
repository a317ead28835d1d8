// The European team picker is not built yet: a request opens the slide and
// closes it again in the next frame with no club picked, so no callback runs.
// The picker's own source replaces this file.
#include "shell/EuroPanel.h"
#include "shell/Layers.h"

int g_EuroPanelLeague = 1;
KitSurface* g_EuroMapSurface = nullptr;

void SetEuroPanelMap(int) {}

void BuildEuroPanel()
{
    g_EuroPanelState = EuroPanelClosing;
}

void MoveEuroPanel(int) {}

void CloseEuroPanel()
{
    g_EuroPanelLayer->ClearAll();
    g_HeaderLayer->Activate(true);
    g_ToolbarLayer->Activate(true);
    g_ScreenLayer->Activate(true);
    g_EuroPanelState = EuroPanelHidden;
}
