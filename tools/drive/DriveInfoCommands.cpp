/*
 * Gives a script access to the info box, buttons and combo boxes of the numbered layers. An info
 * request is written to globals and served by later frames, while a button is read on the spot.
 * Picking an item works through simulated clicks and judges success by the selection the box ends
 * up with, so the callbacks a player would trigger run too.
 */
#include "drive/DriveInfoCommands.h"

#include <iostream>

#include "platform/KitInput.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/GuiContainer.h"

namespace {

constexpr int kLayerCount = 7;
constexpr int kMaxScrollClicks = 60;

// The range is tested before the cast, so a huge number cannot wrap round to a valid layer.
// Callers turn the null result into their error message.
GuiContainer* LayerNumber(long long number) {
  return number >= 1 && number <= kLayerCount ? Layer(static_cast<int>(number)) : nullptr;
}

}  // namespace

bool DriveInfo(const DriveLine& line, std::string* error) {
  long long v[2];
  if (!DriveParseInts(line.args, 2, v) || v[0] < InfoPlayerCard || v[0] > InfoHelp || v[1] == 0 ||
      v[1] < -2147483647ll || v[1] > 2147483647ll) {
    *error = "expects TYPE SUBJECT (type 0 to 3, a subject other than 0)";
    return false;
  }
  // The type goes in before the subject, because a non-zero subject is what marks the request as
  // pending.
  g_InfoType = static_cast<int>(v[0]);
  g_InfoSubject = static_cast<int>(v[1]);
  return true;
}

bool DriveButton(const DriveLine& line, std::string* error) {
  long long v[2];
  GuiContainer* layer = nullptr;
  if (!DriveParseInts(line.args, 2, v) || !(layer = LayerNumber(v[0]))) {
    *error = "expects LAYER N (layer 1 to 7)";
    return false;
  }
  const Button* button = v[1] > 0 && v[1] <= 100000 ? layer->FindButton(static_cast<int>(v[1])) : nullptr;
  if (!button) {
    *error = "layer " + std::to_string(v[0]) + " has no button " + std::to_string(v[1]);
    return false;
  }
  std::cout << (button->visible ? 1 : 0) << " " << (button->enabled ? 1 : 0) << std::endl;
  return true;
}

bool DrivePick(const DriveLine& line, std::string* error) {
  long long v[3];
  GuiContainer* layer = nullptr;
  if (!DriveParseInts(line.args, 3, v) || !(layer = LayerNumber(v[0])) || v[2] < 0) {
    *error = "expects LAYER N ITEM (layer 1 to 7, an item from 0)";
    return false;
  }
  // 0 stands for a number out of range and stops the lookup below.
  const int id = v[1] > 0 && v[1] <= 100000 ? static_cast<int>(v[1]) : 0;
  if (!id || !layer->FindComboBox(id)) {
    *error = "layer " + std::to_string(v[0]) + " has no combo box " + std::to_string(v[1]);
    return false;
  }
  // The cap keeps the cast within int; a capped item still has to pass the item count test in
  // DrivePickItem.
  return DrivePickItem(layer, id, v[2] > 100000 ? 100000 : static_cast<int>(v[2]), error);
}

bool DrivePickItem(GuiContainer* layer, int id, int item, std::string* error) {
  ComboBox* box = layer->FindComboBox(id);
  if (!box || !box->visible || !box->enabled) {
    *error = "combo box " + std::to_string(id) + " is hidden or disabled";
    return false;
  }
  if (item >= box->itemCount) {
    *error = "combo box " + std::to_string(id) + " has " + std::to_string(box->itemCount) + " items";
    return false;
  }
  // The arrow lies directly to the right of the box. A list that is already open is left alone,
  // since this click is meant to open it.
  if (!box->open) DriveClickAt(box->right + box->ArrowPart().width / 2, box->y + box->height / 2);
  // Each click may run callbacks that rebuild the layer: look the box up again.
  for (int clicks = 0; clicks < kMaxScrollClicks; ++clicks) {
    box = layer->FindComboBox(id);
    if (!box || !box->open) break;
    // With 8 visible rows and scroll 0, items 0 to 7 show; item 12 needs clicks on the lower arrow
    // until scroll is at least 5.
    if (item < box->scroll && box->ScrollUpPart().present) {
      DriveClickAt(box->x + box->width / 2, box->y + box->height + box->ScrollUpPart().height / 2);
    } else if (item >= box->scroll + box->visibleRows && box->ScrollDownPart().present) {
      DriveClickAt(box->x + box->width / 2, box->ListBottom() + box->ScrollDownPart().height / 2);
    } else {
      break;
    }
  }
  // The loop also ends when the box is gone, has closed, lacks the needed arrow or has used up its
  // clicks; this test catches each of these before the row is clicked.
  box = layer->FindComboBox(id);
  if (!box || !box->open || item < box->scroll || item >= box->scroll + box->visibleRows) {
    *error = "combo box " + std::to_string(id) + " did not show item " + std::to_string(item);
    return false;
  }
  // Aims at the middle of the row: item 5 at scroll 3 with height 20 lies at the list's top + 1 +
  // 40 + 10.
  DriveClickAt(box->x + box->width / 2,
               box->ListTop() + 1 + (item - box->scroll) * box->height + box->height / 2);
  box = layer->FindComboBox(id);
  // A box that its own callback removed counts as a failure, since the choice can no longer be
  // confirmed.
  if (!box || box->selectedIndex != item) {
    *error = "combo box " + std::to_string(id) + " did not take item " + std::to_string(item);
    return false;
  }
  return true;
}
