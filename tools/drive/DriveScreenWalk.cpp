/*
 * Tours the built screens from ScreenDesk on by clicking through their combo boxes, grids, list
 * boxes and buttons. A Walk carries the screen being toured and the totals through the helpers.
 * After a click the pending request is checked, the shell settles and open boxes are closed;
 * OnScreen then brings the walked screen back before the next control is used. Controls are looked
 * up again by id after such a step, because a click may have changed the screen. The helpers rely
 * on *error being empty unless something really failed.
 */
#include "drive/DriveScreenWalk.h"

#include <iostream>

#include "drive/DriveFrame.h"
#include "drive/DriveInfoCommands.h"
#include "info/InfoBoxIds.h"
#include "market/NegotiationPopup.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageBox.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Grid.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/ListBox.h"

namespace {

// Clicks on a grid's scroll arrows, each way.
constexpr int kScrollClicks = 3;
// Bounds the closing loop, so a box that keeps coming back ends in an error instead of an endless
// walk.
constexpr int kMaxOverlayClicks = 6;
// The scroll arrows' middle, 2 pixels outside the grid.
constexpr int kArrowMiddle = 2 + kGridArrowSize / 2;

struct Walk {
  int screen = 0;
  long long clicks = 0;
  int screens = 0;
};

bool Settle(std::string* error) { return DriveSettle(DriveLine{}, error); }

// Clicks the middle of the button's hit area; false, with no click made, when the layer lacks the
// button or it is hidden. These clicks are not added to Walk::clicks.
bool ClickButtonOf(GuiContainer* layer, int id) {
  const Button* b = layer->FindButton(id);
  if (!b || !b->visible) return false;
  DriveClickAt((b->hitLeft + b->hitRight) / 2, (b->hitTop + b->hitBottom) / 2);
  return true;
}

// Whatever box the last click opened is closed as a player would: a question
// answered Annulla, a notice OK, an info box or a pop-up by its close button.
bool CloseOverlays(std::string* error) {
  // One box is closed per pass and the state is read again, since closing one may bring up
  // another.
  for (int n = 0; n < kMaxOverlayClicks && g_OverlayState != OverlayNone; ++n) {
    bool clicked = false;
    // Cancel is tried before OK, so OK is pressed only on a box that shows no Cancel button.
    if (g_OverlayState == OverlayMessageBox)
      clicked = ClickButtonOf(g_MessageBoxLayer, kMessageBoxCancelButton) ||
                ClickButtonOf(g_MessageBoxLayer, kMessageBoxOkButton);
    else if (g_OverlayState == OverlayInfoBox)
      clicked =
          ClickButtonOf(g_PopupLayer, g_InfoType == InfoComparison ? kCompareCloseButton : kCardCloseButton);
    else if (g_OverlayState == OverlayPopup)
      clicked = ClickButtonOf(g_PopupLayer, kPopupCloseButton);
    // No known button to press: clicking on would change nothing, so the check below reports the
    // overlay.
    if (!clicked) break;
    DriveStayInCareer();
    if (!Settle(error)) return false;
  }
  if (g_OverlayState == OverlayNone) return true;
  *error = "overlay " + std::to_string(g_OverlayState) + " does not close on screen " +
           std::to_string(g_CurrentScreen);
  return false;
}

// The request is dropped before settling, so that settling does not carry the walk out of the
// career.
bool Click(Walk& walk, int x, int y, std::string* error) {
  DriveClickAt(x, y);
  ++walk.clicks;
  DriveStayInCareer();
  return Settle(error) && CloseOverlays(error);
}

// Back on the walked screen when a click moved elsewhere; false when it does not show.
bool OnScreen(const Walk& walk, std::string* error) {
  if (g_CurrentScreen == walk.screen) return true;
  g_RequestedScreen = walk.screen;
  if (!Settle(error) || !CloseOverlays(error)) return false;
  // False with *error still empty means the screen just did not show. Callers therefore return
  // error->empty(): true skips the rest of that kind of control, false ends the walk.
  return g_CurrentScreen == walk.screen;
}

bool WalkComboBoxes(Walk& walk, std::string* error) {
  for (int id = 1; g_ScreenLayer->FindComboBox(id); ++id)
    for (int item = 0;; ++item) {
      if (!OnScreen(walk, error)) return error->empty();
      const ComboBox* box = g_ScreenLayer->FindComboBox(id);
      if (!box || !box->visible || !box->enabled || item >= box->itemCount) break;
      // Kept apart from *error: a refused pick is only printed, and text left in *error would make
      // a later OnScreen miss look like a failure.
      std::string refused;
      if (!DrivePickItem(g_ScreenLayer, id, item, &refused)) std::cout << "# " << refused << std::endl;
      ++walk.clicks;
      DriveStayInCareer();
      if (!Settle(error) || !CloseOverlays(error)) return false;
    }
  return true;
}

// Clicks the header titles, then the scroll bars, then the first row. A grid that is hidden or
// gone after the header clicks counts as done.
bool WalkGrid(Walk& walk, int id, std::string* error) {
  const Grid* grid = g_ScreenLayer->FindGrid(id);
  // Every header title once, from the left.
  for (int column = 0; grid && grid->visible && grid->headerReacts && column < grid->ColumnCount();
       ++column) {
    // The title's left edge on screen. With x 100, offset 30 and widths 50 and 80, column 1 starts
    // at 100 - 30 + 50 = 120 and its middle is 160.
    int left = grid->x - grid->HorizontalOffset();
    for (int c = 0; c < column; ++c) left += grid->Column(c).width;
    const int middle = left + grid->Column(column).width / 2;
    // A title whose middle is scrolled out of the grid is passed over, as the click would land
    // outside it.
    if (middle >= grid->x && middle < grid->right &&
        !Click(walk, middle, grid->y + grid->HeaderHeight() / 2, error))
      return false;
    if (!OnScreen(walk, error)) return error->empty();
    grid = g_ScreenLayer->FindGrid(id);
  }
  if (!grid || !grid->visible) return true;
  // The rows scrolled down a row at a time, a page, and back up; the columns right and back.
  const int arrowX = grid->right + kArrowMiddle;
  // All positions are worked out before the first click, so the loop below never reads the grid
  // through a pointer that a click may have made stale. The second entry lies 3 pixels above the
  // lower arrow, on the bar itself, for the page step.
  const struct {
    bool shown;
    int x, y;
  } steps[] = {
      {grid->verticalScrollBar, arrowX, grid->bottom - kGridArrowSize / 2},
      {grid->verticalScrollBar, arrowX, grid->bottom - kGridArrowSize - 3},
      {grid->verticalScrollBar, arrowX, grid->y + kGridArrowSize / 2},
      {grid->HorizontalScrollNeeded(), grid->right - kGridArrowSize / 2, grid->bottom + kArrowMiddle},
      {grid->HorizontalScrollNeeded(), grid->x + kGridArrowSize / 2, grid->bottom + kArrowMiddle}};
  const bool rows = grid->rowsReact && grid->rowCount > 0;
  const int rowX = grid->x + 5, rowY = grid->y + grid->HeaderHeight() + kGridRowHeight / 2;
  for (const auto& step : steps)
    for (int n = 0; step.shown && n < kScrollClicks; ++n) {
      if (!Click(walk, step.x, step.y, error)) return false;
      if (!OnScreen(walk, error)) return error->empty();
    }
  // The row comes last, and WalkGrids returns to the screen afterwards if the click left it.
  return !rows || Click(walk, rowX, rowY, error);
}

bool WalkGrids(Walk& walk, std::string* error) {
  for (int id = 1; g_ScreenLayer->FindGrid(id); ++id) {
    if (!WalkGrid(walk, id, error)) return false;
    if (!OnScreen(walk, error)) return error->empty();
  }
  return true;
}

bool WalkListBoxes(Walk& walk, std::string* error) {
  for (int id = 1; g_ScreenLayer->FindListBox(id); ++id)
    for (int row = 0;; ++row) {
      if (!OnScreen(walk, error)) return error->empty();
      const ListBox* list = g_ScreenLayer->FindListBox(id);
      if (!list || !list->visible || !list->enabled || row >= list->rowCount) break;
      // The middle of the row: with y 100 and a pitch of 20, row 2 is clicked at 100 + 40 + 10 =
      // 150.
      if (!Click(walk, list->x + 5, list->y + row * list->Pitch() + list->Pitch() / 2, error)) return false;
    }
  return true;
}

// The screen's own buttons last: its tabs and views, and whatever else it offers.
bool WalkButtons(Walk& walk, std::string* error) {
  for (int id = 1; g_ScreenLayer->FindButton(id); ++id) {
    if (!OnScreen(walk, error)) return error->empty();
    const Button* b = g_ScreenLayer->FindButton(id);
    if (!b || !b->visible || !b->enabled) continue;
    if (!Click(walk, (b->hitLeft + b->hitRight) / 2, (b->hitTop + b->hitBottom) / 2, error)) return false;
  }
  return true;
}

}  // namespace

// Only requests from 1 to ScreenDesk - 1 are dropped; 0 means none is pending, and career screens
// pass untouched.
bool DriveStayInCareer() {
  if (g_RequestedScreen <= 0 || g_RequestedScreen >= ScreenDesk) return false;
  g_RequestedScreen = 0;
  // The screen change is called off only while its fade is still at frame 0.
  if (g_OverlayState == OverlayScreenChange && g_FadeFrame == 0) g_OverlayState = OverlayNone;
  std::cout << "# the career stays" << std::endl;
  return true;
}

bool DriveWalkScreens(const DriveLine& line, std::string* error) {
  if (!DriveNoArguments(line, error) || !Settle(error)) return false;
  Walk walk;
  for (int id : BuiltScreenIds()) {
    if (id < ScreenDesk) continue;
    walk.screen = id;
    std::cout << "goto " << id << std::endl;
    // Must be empty before each screen, because the helpers tell a screen that does not show from
    // a failure by it.
    error->clear();
    if (!OnScreen(walk, error)) {
      if (!error->empty()) return false;
      std::cout << "# screen " << id << " is not shown: " << g_CurrentScreen << std::endl;
      continue;
    }
    ++walk.screens;
    if (!WalkComboBoxes(walk, error) || !WalkGrids(walk, error) || !WalkListBoxes(walk, error) ||
        !WalkButtons(walk, error)) {
      *error = "screen " + std::to_string(id) + ": " + *error;
      return false;
    }
  }
  std::cout << "walkscreens: " << walk.screens << " screens, " << walk.clicks << " clicks" << std::endl;
  return true;
}
