// Every registered screen's worst build or refresh, for bench_screens: the
// build as the first frame of a screen change runs it, then, each timed on
// its own, every item of every combo box, every column of every clickable
// grid header, the first, middle and last row of every grid and every row of
// every list box, a sweep of every spinner, both states of every check box
// and every shown button of the screen (its tabs, views and filters); each
// step's best of three runs counts. The buttons of the screens whose buttons
// play on (the desk's end of turn, the pre-match's game, the live match,
// loading a save, the wizard's steps) are left alone. The main menu and the
// wizard's screens come last: they leave the career.

#include "AllScreensBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/CheckBox.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Grid.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/ListBox.h"
#include "shell/gui/Spinner.h"

namespace {

constexpr int kSpinnerSteps = 10;
constexpr int kNoButtonScreens[] = {ScreenDesk, ScreenPreMatch, ScreenLiveMatch, ScreenSaveLoad};

// Each step runs this many times; its best time counts, so that a busy
// machine's pauses do not pass for a slow screen.
constexpr int kRepeats = 3;

double g_Worst = 0;

void Time(const std::function<void()>& work) {
  double best = 0;
  for (int i = 0; i < kRepeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    best = i == 0 ? ms : std::min(best, ms);
  }
  g_Worst = std::max(g_Worst, best);
}

// What a press asked for is not served: the bench runs no frames.
void DropRequests() {
  g_RequestedScreen = 0;
  g_MessageId = 0;
  g_HelpRequest = 0;
  g_InfoSubject = 0;
  g_PopupSubject = 0;
  g_RequestedToolbarMenu = 0;
}

void WalkComboBoxes() {
  for (int id = 1; g_ScreenLayer->FindComboBox(id); ++id)
    for (int item = 0; ComboBox* box = g_ScreenLayer->FindComboBox(id); ++item) {
      if (item >= box->itemCount) break;
      box->selectedIndex = item;
      Time([box] { box->callback(); });
    }
}

void WalkGrids() {
  for (int id = 1; g_ScreenLayer->FindGrid(id); ++id) {
    Grid* grid = g_ScreenLayer->FindGrid(id);
    for (int column = 0; grid && grid->headerReacts && column < grid->ColumnCount(); ++column) {
      grid->selectedHeaderColumn = column;
      Time([grid] { grid->headerCallback(); });
      grid = g_ScreenLayer->FindGrid(id);
    }
    if (!grid || !grid->rowsReact) continue;
    for (int row : {0, grid->rowCount / 2, grid->rowCount - 1}) {
      grid = g_ScreenLayer->FindGrid(id);
      if (!grid || row < 0 || row >= grid->rowCount) continue;
      grid->selectedRow = row;
      Time([grid] { grid->rowCallback(); });
    }
  }
}

void WalkListBoxes() {
  for (int id = 1; g_ScreenLayer->FindListBox(id); ++id)
    for (int row = 0; ListBox* list = g_ScreenLayer->FindListBox(id); ++row) {
      if (row >= list->rowCount) break;
      list->selectedRow = row;
      Time([list] { list->selectCallback(); });
    }
}

void WalkSpinners() {
  for (int id = 1; g_ScreenLayer->FindSpinner(id); ++id)
    for (int step = 0; step <= kSpinnerSteps; ++step) {
      Spinner* spinner = g_ScreenLayer->FindSpinner(id);
      if (!spinner) break;
      spinner->value = spinner->minimum + (spinner->maximum - spinner->minimum) * step / kSpinnerSteps;
      Time([spinner] { spinner->callback(); });
    }
}

void WalkCheckBoxes() {
  for (int id = 1; g_ScreenLayer->FindCheckBox(id); ++id)
    for (int pass = 0; pass < 2; ++pass) {
      CheckBox* box = g_ScreenLayer->FindCheckBox(id);
      if (!box || !box->callCallback) break;
      box->checked = !box->checked;
      Time([box] { box->callback(); });
    }
}

void WalkButtons() {
  for (int id = 1; g_ScreenLayer->FindButton(id); ++id) {
    Button* button = g_ScreenLayer->FindButton(id);
    if (!button->visible || !button->enabled) continue;
    Time([button] { button->CallLeftClick(); });
    DropRequests();
  }
}

}  // namespace

void ScreenTimes(std::map<int, double>* worst) {
  // The main menu makes a fresh working copy and the wizard writes a new
  // world: the career's screens come first.
  std::vector<int> ids = BuiltScreenIds();
  std::stable_partition(ids.begin(), ids.end(), [](int id) { return id >= ScreenDesk; });
  for (int id : ids) {
    g_Worst = 0;
    g_CurrentScreen = id;
    Time([id] {
      g_ScreenLayer->ClearAll();
      LoadScreen(id);
    });
    WalkComboBoxes();
    WalkGrids();
    WalkListBoxes();
    WalkSpinners();
    WalkCheckBoxes();
    if (id >= ScreenMainMenu &&
        std::find(std::begin(kNoButtonScreens), std::end(kNoButtonScreens), id) == std::end(kNoButtonScreens))
      WalkButtons();
    DropRequests();
    g_PopupLayer->ClearAll();
    (*worst)[id] = std::max((*worst)[id], g_Worst);
  }
  g_ScreenLayer->ClearAll();
}
