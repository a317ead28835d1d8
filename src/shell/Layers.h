#pragma once
#include "shell/gui/GuiContainer.h"

// The seven layers, alive from start-up to shut-down, by number:
// 1 screen, 2 toolbar, 3 header and status bar, 4 European team picker,
// 5 message box, 6 info box and negotiation pop-up, 7 wait box.
extern GuiContainer* g_ScreenLayer;
extern GuiContainer* g_ToolbarLayer;
extern GuiContainer* g_HeaderLayer;
extern GuiContainer* g_EuroPanelLayer;
extern GuiContainer* g_MessageBoxLayer;
extern GuiContainer* g_PopupLayer;
extern GuiContainer* g_WaitBoxLayer;

constexpr int kLayerCount = 7;

// The layer of that number (1..7), or null.
GuiContainer* Layer(int number);
// Creates the seven layers in number order, each active at once.
void CreateLayers();
// Clears every layer (screen, header, toolbar, message box, pop-up, wait box,
// picker), then deletes them in the same order.
void DestroyLayers();
