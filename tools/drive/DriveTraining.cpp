#include "drive/DriveTraining.h"

#include <algorithm>
#include <vector>

#include "db/RecordsTraining.h"
#include "drive/DriveFrame.h"
#include "drive/DriveTurnCommands.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/CheckBox.h"
#include "shell/gui/Grid.h"

namespace {

// The training screen: the exercise list, the 21 boxes of the plan (a column
// of seven days for each of the three slots) and Aggiungi.
constexpr int kExerciseGrid = 1;
constexpr int kKindCell = 1;  // the exercise's kind + 1: 1 a tactical exercise
constexpr int kTacticalKind = 1;
constexpr int kAddButton = 1;
constexpr int kDays = 7;
constexpr int kSlots = 3;

// The season each manager last set his week in.
int g_TrainedSeason[kMaxManagers + 1] = {};

bool PlanIsEmpty(int slot) {
  AllenamentiRow5 plan;
  plan.Open("SELECT Giorno,Es1,Es2,Es3,Utente FROM Allenamenti WHERE Utente=? AND (Es1>0 OR Es2>0 OR Es3>0)",
            slot);
  return plan.Eof();
}

// The exercise rows of the three slots: the first tactical exercise listed,
// then the first two of the other kind (the first rows when a kind is short).
std::vector<int> ChosenRows(const Grid& grid) {
  std::vector<int> tactical, other;
  for (int row = 0; row < grid.rowCount; ++row)
    (grid.CellInt(row, kKindCell) == kTacticalKind ? tactical : other).push_back(row);
  std::vector<int> rows;
  if (!tactical.empty()) rows.push_back(tactical[0]);
  for (int row : other)
    if (rows.size() < kSlots) rows.push_back(row);
  for (int row = 0; rows.size() < kSlots && row < grid.rowCount; ++row) rows.push_back(row);
  return rows;
}

bool TickBox(int id, std::string* error) {
  const CheckBox* box = g_ScreenLayer->FindCheckBox(id);
  return (box && box->visible && box->checked) || DriveClickCheckBox(id, error);
}

}  // namespace

bool DriveSetTrainingWeek(std::string* error) {
  const int slot = std::clamp(g_CurrentManager, 0, kMaxManagers);
  if (slot < 1 || g_ManagerTeam[slot] <= 0) return true;
  if (g_TrainedSeason[slot] == g_SeasonYear && !PlanIsEmpty(slot)) return true;
  g_TrainedSeason[slot] = g_SeasonYear;
  g_RequestedScreen = ScreenTraining;
  if (!DriveSettle(DriveLine{}, error)) return false;
  const Grid* grid = g_ScreenLayer->FindGrid(kExerciseGrid);
  if (g_CurrentScreen != ScreenTraining || !grid) {
    *error = "the training screen is not shown";
    return false;
  }
  const std::vector<int> rows = ChosenRows(*grid);
  for (int s = 0; s < static_cast<int>(rows.size()); ++s) {
    if (!DriveClickGridRow(kExerciseGrid, rows[s], error)) return false;
    for (int day = 1; day <= kDays; ++day)
      if (!TickBox(s * kDays + day, error)) return false;
    if (!DriveClickButton(g_ScreenLayer, kAddButton, error)) return false;
  }
  g_RequestedScreen = ScreenDesk;
  return DriveSettle(DriveLine{}, error);
}
