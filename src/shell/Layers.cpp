/*
 * Ties layer numbers 1 to 7 to the global container pointers through a table of their addresses,
 * so lookup, creation and shut-down see each pointer's current value. Layer() gives null for a
 * number out of range, and also before CreateLayers and after DestroyLayers.
 */
#include "shell/Layers.h"

GuiContainer* g_ScreenLayer = nullptr;
GuiContainer* g_ToolbarLayer = nullptr;
GuiContainer* g_HeaderLayer = nullptr;
GuiContainer* g_EuroPanelLayer = nullptr;
GuiContainer* g_MessageBoxLayer = nullptr;
GuiContainer* g_PopupLayer = nullptr;
GuiContainer* g_WaitBoxLayer = nullptr;

namespace {

GuiContainer** const kLayers[kLayerCount] = {&g_ScreenLayer,    &g_ToolbarLayer,    &g_HeaderLayer,
                                             &g_EuroPanelLayer, &g_MessageBoxLayer, &g_PopupLayer,
                                             &g_WaitBoxLayer};

// Shut-down order: the widgets of the screen go before those of the bars,
// the picker's last.
constexpr int kShutDownOrder[kLayerCount] = {1, 3, 2, 5, 6, 7, 4};

}  // namespace

GuiContainer* Layer(int number) {
  return number >= 1 && number <= kLayerCount ? *kLayers[number - 1] : nullptr;
}

void CreateLayers() {
  for (GuiContainer** layer : kLayers) {
    *layer = new GuiContainer;
    (*layer)->Activate(true);
  }
}

void DestroyLayers() {
  // All layers are emptied while every container still exists; only then does the second loop
  // delete them.
  for (int number : kShutDownOrder)
    if (GuiContainer* layer = Layer(number)) layer->ClearAll();
  for (int number : kShutDownOrder) {
    delete *kLayers[number - 1];
    *kLayers[number - 1] = nullptr;
  }
}
