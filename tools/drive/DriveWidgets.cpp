/*
 * Two read-only driver commands that print one widget's text as a single line on standard output.
 * Each parses its numbers, resolves the layer through LayerArgument, looks the widget up there and
 * converts its CP1252 text to UTF-8. A failure sets *error and prints nothing, so an empty line
 * means success.
 */
#include "drive/DriveWidgets.h"

#include <iostream>

#include "platform/KitText.h"
#include "shell/Layers.h"
#include "shell/gui/GuiContainer.h"

namespace {

// Layers count from 1. The range is tested on the long long before the cast, so 4294967297 cannot
// wrap round to layer 1.
GuiContainer* LayerArgument(long long number, std::string* error) {
  GuiContainer* layer = number >= 1 && number <= kLayerCount ? Layer(static_cast<int>(number)) : nullptr;
  if (layer == nullptr) *error = "no layer " + std::to_string(number);
  return layer;
}

}  // namespace

bool DriveLabel(const DriveLine& line, std::string* error) {
  long long v[2];
  if (!DriveParseInts(line.args, 2, v)) {
    *error = "expects LAYER N";
    return false;
  }
  GuiContainer* layer = LayerArgument(v[0], error);
  if (layer == nullptr) return false;
  const Label* label = v[1] >= 1 && v[1] <= 100000 ? layer->FindLabel(static_cast<int>(v[1])) : nullptr;
  if (label == nullptr) {
    *error = "layer " + std::to_string(v[0]) + " has no label " + std::to_string(v[1]);
    return false;
  }
  std::cout << (label->visible ? KitCp1252ToUtf8(label->text) : std::string()) << std::endl;
  return true;
}

bool DriveCell(const DriveLine& line, std::string* error) {
  long long v[4];
  if (!DriveParseInts(line.args, 4, v)) {
    *error = "expects LAYER GRID ROW COL";
    return false;
  }
  GuiContainer* layer = LayerArgument(v[0], error);
  if (layer == nullptr) return false;
  const Grid* grid = v[1] >= 1 && v[1] <= 100000 ? layer->FindGrid(static_cast<int>(v[1])) : nullptr;
  if (grid == nullptr) {
    *error = "layer " + std::to_string(v[0]) + " has no grid " + std::to_string(v[1]);
    return false;
  }
  // Only a negative index or a column past kGridMaxColumns is an error. With rowCount 5, row 5
  // passes and prints an empty line.
  if (v[2] < 0 || v[3] < 0 || v[3] >= kGridMaxColumns) {
    *error = "no such cell";
    return false;
  }
  const bool present = v[2] < grid->rowCount;
  std::cout << (present ? KitCp1252ToUtf8(grid->CellText(static_cast<int>(v[2]), static_cast<int>(v[3])))
                        : std::string())
            << std::endl;
  return true;
}
