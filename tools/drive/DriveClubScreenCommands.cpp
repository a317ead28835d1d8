/*
 * Lets a script read one cell of a list on a layer, checking every index before the cell array is
 * touched.
 */
#include "drive/DriveClubScreenCommands.h"

#include <iostream>

#include "platform/KitText.h"
#include "shell/Layers.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/ListBox.h"

namespace {

constexpr int kReadableLayers[] = {1, 3, 6};

GuiContainer* ReadableLayer(long long number) {
  for (int n : kReadableLayers)
    if (n == number) return Layer(n);
  return nullptr;
}

}  // namespace

bool DriveListCell(const DriveLine& line, std::string* error) {
  long long v[4];
  GuiContainer* layer = nullptr;
  // The order matters: v is filled only once parsing succeeds, and layer is set inside the
  // condition.
  if (!DriveParseInts(line.args, 4, v) || !(layer = ReadableLayer(v[0])) || v[2] < 0 || v[3] < 0 ||
      v[3] >= kListBoxMaxColumns) {
    *error = "expects LAYER LIST ROW COL (layer 1, 3 or 6, a row from 0, a column 0 to 29)";
    return false;
  }
  const ListBox* list = v[1] > 0 && v[1] <= 100000 ? layer->FindListBox(static_cast<int>(v[1])) : nullptr;
  if (!list) {
    *error = "layer " + std::to_string(v[0]) + " has no list " + std::to_string(v[1]);
    return false;
  }
  // Rows count from 0, so with a rowCount of 5, row 4 is the last read and row 5 prints an empty
  // line.
  const bool inside = v[2] < list->rowCount;
  std::cout << (inside ? KitCp1252ToUtf8(list->cells[v[2]][v[3]]) : std::string()) << std::endl;
  return true;
}
