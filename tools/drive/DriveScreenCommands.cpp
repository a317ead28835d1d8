/*
 * Lets a driver script read what the player sees: it looks controls up in the shell's layers,
 * scans the front surface, or asks for the lists of built screens and unread images. Each command
 * checks its arguments first, prints its answer to standard output and returns true. A refusal
 * puts its reason in *error and prints nothing.
 */
#include "drive/DriveScreenCommands.h"

#include <iostream>
#include <vector>

#include "platform/ImageFile.h"
#include "platform/KitScreen.h"
#include "platform/KitText.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ShellGlobals.h"
#include "shell/Layers.h"
#include "shell/gui/Grid.h"
#include "shell/gui/Label.h"

namespace {

constexpr int kReadableLayers[] = {1, 3, 5, 6};

// Null for a number outside the list, which the callers turn into their usage error.
GuiContainer* ReadableLayer(long long number) {
  for (int n : kReadableLayers)
    if (n == number) return Layer(n);
  return nullptr;
}

}  // namespace

bool DriveLabel(const DriveLine& line, std::string* error) {
  long long v[2];
  GuiContainer* layer = nullptr;
  // The parse has to come first, since v[0] is read only once it has succeeded.
  if (!DriveParseInts(line.args, 2, v) || !(layer = ReadableLayer(v[0]))) {
    *error = "expects LAYER N (layer 1, 3, 5 or 6)";
    return false;
  }
  // The range is checked on the long long, so the cast to int cannot turn a huge number into
  // another label's id.
  const Label* label = v[1] > 0 && v[1] <= 100000 ? layer->FindLabel(static_cast<int>(v[1])) : nullptr;
  if (!label) {
    *error = "layer " + std::to_string(v[0]) + " has no label " + std::to_string(v[1]);
    return false;
  }
  std::cout << (label->visible ? KitCp1252ToUtf8(label->text) : std::string()) << std::endl;
  return true;
}

bool DriveCell(const DriveLine& line, std::string* error) {
  long long v[4];
  GuiContainer* layer = nullptr;
  if (!DriveParseInts(line.args, 4, v) || !(layer = ReadableLayer(v[0])) || v[2] < 0 || v[3] < 0 ||
      v[3] >= kGridMaxColumns) {
    *error = "expects LAYER GRID ROW COL (layer 1, 3 or 6, a row from 0, a column 0 to 19)";
    return false;
  }
  const Grid* grid = v[1] > 0 && v[1] <= 100000 ? layer->FindGrid(static_cast<int>(v[1])) : nullptr;
  if (!grid) {
    *error = "layer " + std::to_string(v[0]) + " has no grid " + std::to_string(v[1]);
    return false;
  }
  // The row is cast to int only when it lies below rowCount.
  const bool inside = v[2] < grid->rowCount;
  std::cout << (inside ? KitCp1252ToUtf8(grid->CellText(static_cast<int>(v[2]), static_cast<int>(v[3])))
                       : std::string())
            << std::endl;
  return true;
}

bool DriveScreens(const DriveLine& line, std::string* error) {
  if (!DriveNoArguments(line, error)) return false;
  const std::vector<int> ids = BuiltScreenIds();
  for (size_t i = 0; i < ids.size(); ++i) std::cout << (i ? " " : "") << ids[i];
  std::cout << std::endl;
  return true;
}

bool DriveColours(const DriveLine& line, std::string* error) {
  if (!DriveNoArguments(line, error)) return false;
  const KitSurface& front = *g_Screen->Front();
  // One flag for each 16-bit value, so every pixel is a valid index; pixels 5, 5 and 9 count as 2
  // colours.
  std::vector<bool> seen(65536, false);
  int count = 0;
  for (int y = 0; y < front.Height(); ++y)
    for (int x = 0; x < front.Width(); ++x) {
      const uint16_t c = front.PixelAt(x, y);
      if (!seen[c]) {
        seen[c] = true;
        ++count;
      }
    }
  std::cout << count << std::endl;
  return true;
}

bool DriveMissing(const DriveLine& line, std::string* error) {
  if (!DriveNoArguments(line, error)) return false;
  for (const std::string& name : UnreadImageFiles()) std::cout << name << std::endl;
  return true;
}
