/*
 * Prints texts held by the list boxes and scroll planes of a layer, so that a script can check
 * what a screen shows. Both commands find the layer by number, then the widget by id, and then
 * test the indexes before reading. Widget texts are Windows-1252 and are converted to UTF-8 for
 * the output.
 */
#include "drive/DriveLeagueCommands.h"

#include <iostream>

#include "platform/KitText.h"
#include "shell/Layers.h"
#include "shell/gui/GuiContainer.h"

namespace {

constexpr int kLayerCount = 7;

// Numbers count from 1, so layer 3 is entry 2, the header. Null for any other number, which
// callers report as a missing widget.
GuiContainer* LayerAt(long long layer) {
  GuiContainer* const layers[kLayerCount] = {g_ScreenLayer,    g_ToolbarLayer,    g_HeaderLayer,
                                             g_EuroPanelLayer, g_MessageBoxLayer, g_PopupLayer,
                                             g_WaitBoxLayer};
  return layer >= 1 && layer <= kLayerCount ? layers[layer - 1] : nullptr;
}

}  // namespace

bool DriveListCell(const DriveLine& line, std::string* error) {
  long long v[4];
  if (!DriveParseInts(line.args, 4, v) || v[2] < 0 || v[3] < 0) {
    *error = "expects LAYER N ROW COL";
    return false;
  }
  GuiContainer* layer = LayerAt(v[0]);
  ListBox* list = layer ? layer->FindListBox(static_cast<int>(v[1])) : nullptr;
  if (!list) {
    *error = "no such list box";
    return false;
  }
  if (v[3] >= kListBoxMaxColumns) {
    *error = "no such column";
    return false;
  }
  // A row past the end prints an empty line instead of failing, unlike a column out of range. The
  // row test also keeps unused cells from being read.
  std::cout << (v[2] < list->rowCount ? KitCp1252ToUtf8(list->cells[v[2]][v[3]]) : std::string())
            << std::endl;
  return true;
}

bool DrivePlaneLabel(const DriveLine& line, std::string* error) {
  long long v[3];
  if (!DriveParseInts(line.args, 3, v)) {
    *error = "expects LAYER N I";
    return false;
  }
  GuiContainer* layer = LayerAt(v[0]);
  ScrollPlane* plane = layer ? layer->FindScrollPlane(static_cast<int>(v[1])) : nullptr;
  if (!plane) {
    *error = "no such scroll plane";
    return false;
  }
  if (v[2] < 0 || v[2] >= plane->LabelCount()) {
    *error = "no such label";
    return false;
  }
  std::cout << KitCp1252ToUtf8(plane->LabelAt(static_cast<int>(v[2]))->text) << std::endl;
  return true;
}
