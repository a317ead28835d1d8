/*
 * Finds a screen id's row in kScreens and loads the screen from it: background picture, a
 * display-mode switch where the row asks for one, and the registered builder. kScreens and
 * g_ScreenBuilders share one index, which IndexOf looks up, so an id without a row is turned away
 * before either array is touched. Builders must be registered before LoadScreen is called for
 * their screen. SwitchDisplayMode can also be called on its own; it needs the toolbar and header
 * layers to exist.
 */
#include "shell/ScreenDispatcher.h"

#include "platform/KitSurface.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/Toolbar.h"

namespace {

// When a screen switches the display mode: before its builder runs, or after.
enum ModeSwitch { ModeUnchanged, ModeBefore, ModeAfter };

struct ScreenEntry {
  int id;
  const char* background;  // under Graphics/Sfondi/
  ModeSwitch modeSwitch;
  // Read only when modeSwitch is not ModeUnchanged. The 0 in the ModeUnchanged rows is a filler,
  // although it equals DisplayModeMainMenu.
  int displayMode;
};

const ScreenEntry kScreens[] = {
    {ScreenManagers, "SF001.rvk", ModeAfter, DisplayModeNewGame},
    {ScreenTeamChoice, "SF002.rvk", ModeUnchanged, 0},
    {ScreenDraftOrder, "SF003.rvk", ModeUnchanged, 0},
    {ScreenDraft, "SF004.rvk", ModeUnchanged, 0},
    {ScreenJerseyNumbers, "SF005.rvk", ModeUnchanged, 0},
    {ScreenSponsor, "SF006.rvk", ModeUnchanged, 0},
    {ScreenCupDraw, "SF007.rvk", ModeUnchanged, 0},
    {ScreenFriendlies, "SF008.rvk", ModeUnchanged, 0},
    {ScreenMainMenu, "SF050.rvk", ModeAfter, DisplayModeMainMenu},
    {ScreenCredits, "SF051.rvk", ModeUnchanged, 0},
    {ScreenDesk, "SF100.rvk", ModeBefore, DisplayModeGame},
    {ScreenCalendar, "Sf201.rvk", ModeUnchanged, 0},
    {ScreenStandings, "Sf202.rvk", ModeUnchanged, 0},
    {ScreenEuropeanCups, "Sf203.rvk", ModeUnchanged, 0},
    {ScreenEventsCalendar, "Sf204.rvk", ModeUnchanged, 0},
    {ScreenRollOfHonour, "Sf205.rvk", ModeUnchanged, 0},
    {ScreenPlayerStats, "Sf301.rvk", ModeUnchanged, 0},
    {ScreenTeamStats, "Sf302.rvk", ModeUnchanged, 0},
    {ScreenTop50, "Sf303.rvk", ModeUnchanged, 0},
    {ScreenStatsChart, "Sf304.rvk", ModeUnchanged, 0},
    {ScreenConvocation, "Sf401.rvk", ModeUnchanged, 0},
    {ScreenTraining, "Sf402.rvk", ModeUnchanged, 0},
    {ScreenTactics, "Sf403.rvk", ModeUnchanged, 0},
    {ScreenInfirmary, "Sf404.rvk", ModeUnchanged, 0},
    {ScreenNegotiations, "Sf501.rvk", ModeUnchanged, 0},
    {ScreenScouting, "Sf502.rvk", ModeUnchanged, 0},
    {ScreenTransfers, "Sf503.rvk", ModeUnchanged, 0},
    {ScreenCoachingJobs, "Sf504.rvk", ModeUnchanged, 0},
    {ScreenPlayerSearch, "Sf505.rvk", ModeUnchanged, 0},
    {ScreenStaff, "Sf601.rvk", ModeUnchanged, 0},
    {ScreenPalmares, "Sf602.rvk", ModeUnchanged, 0},
    {ScreenConfidence, "Sf603.rvk", ModeUnchanged, 0},
    {ScreenManagerProfile, "Sf604.rvk", ModeUnchanged, 0},
    {ScreenSaveLoad, "Sf701b.rvk", ModeUnchanged, 0},  // "Sf701a.rvk" from the main menu
    {ScreenOptions, "Sf702.rvk", ModeUnchanged, 0},
    {ScreenBalance, "Sf801.rvk", ModeUnchanged, 0},
    {ScreenFinanceTrends, "Sf802.rvk", ModeUnchanged, 0},
    {ScreenTicketOffice, "Sf803.rvk", ModeUnchanged, 0},
    {ScreenMerchandising, "Sf805.rvk", ModeUnchanged, 0},
    {ScreenWages, "Sf806.rvk", ModeUnchanged, 0},
    {ScreenPreMatch, "Sf1000.rvk", ModeAfter, DisplayModePreMatch},
    {ScreenLiveMatch, "Sf1100.rvk", ModeBefore, DisplayModeMatch},
    {ScreenMatchTactics, "Sf1101.rvk", ModeUnchanged, 0},
    {ScreenMatchSchemeStats, "Sf1102.rvk", ModeUnchanged, 0},
    {ScreenMatchBoxScore, "Sf1103.rvk", ModeUnchanged, 0},
    {ScreenMatchReport, "Sf1104.rvk", ModeUnchanged, 0},
};
// The loops and g_ScreenBuilders run to kScreenIdCount, so a row added or removed without changing
// the count stops the build. Only the number of rows is checked, not that each id appears once.
static_assert(sizeof kScreens / sizeof kScreens[0] == kScreenIdCount);

constexpr char kBackgroundFolder[] = "Graphics/Sfondi/";
constexpr char kSaveLoadFromMenu[] = "Sf701a.rvk";

// Slot i belongs to kScreens[i], not to screen id i. A null slot means that no builder is
// registered.
ScreenBuilder g_ScreenBuilders[kScreenIdCount] = {};

int IndexOf(int screenId) {
  for (int i = 0; i < kScreenIdCount; ++i)
    if (kScreens[i].id == screenId) return i;
  return -1;
}

// LoadScreen calls this on both sides of the builder, and only the call that matches the row's
// moment can act. A mode already in force is left alone: opening ScreenDesk while g_DisplayMode is
// DisplayModeGame does not rebuild the toolbar and header.
void SwitchModeIfNeeded(const ScreenEntry& entry, ModeSwitch when) {
  if (entry.modeSwitch == when && g_DisplayMode != entry.displayMode) SwitchDisplayMode(entry.displayMode);
}

}  // namespace

bool IsScreenId(int screenId) { return IndexOf(screenId) >= 0; }

std::vector<int> BuiltScreenIds() {
  std::vector<int> ids;
  for (int i = 0; i < kScreenIdCount; ++i)
    if (g_ScreenBuilders[i]) ids.push_back(kScreens[i].id);
  return ids;
}

bool RegisterScreenBuilder(int screenId, ScreenBuilder builder) {
  const int index = IndexOf(screenId);
  if (index < 0) return false;
  // A second registration replaces the first, and a null builder empties the slot again.
  g_ScreenBuilders[index] = builder;
  return true;
}

std::string ScreenBackgroundFile(int screenId, int displayMode) {
  const int index = IndexOf(screenId);
  if (index < 0) return std::string();
  // Save/load is the one screen with two pictures: DisplayModeMainMenu gives
  // Graphics/Sfondi/Sf701a.rvk, any other mode the table's Sf701b.rvk.
  if (screenId == ScreenSaveLoad && displayMode == DisplayModeMainMenu)
    return std::string(kBackgroundFolder) + kSaveLoadFromMenu;
  return std::string(kBackgroundFolder) + kScreens[index].background;
}

void SwitchDisplayMode(int mode) {
  // Set before the rebuild because BuildToolbar chooses what to build from g_DisplayMode.
  g_DisplayMode = mode;
  g_ToolbarLayer->ClearAll();
  BuildToolbar();
  g_HeaderLayer->ClearAll();
  BuildHeaderBar();
}

void LoadScreen(int screenId) {
  const int index = IndexOf(screenId);
  if (index < 0) return;
  const ScreenEntry& entry = kScreens[index];
  // The file is chosen under the mode in force before any switch. This matters only to
  // ScreenSaveLoad, whose row switches no mode.
  g_Background->ReloadFile(ScreenBackgroundFile(screenId, g_DisplayMode));
  SwitchModeIfNeeded(entry, ModeBefore);
  if (ScreenBuilder builder = g_ScreenBuilders[index]) builder();
  // With ModeAfter the builder has started under the old mode and with the old toolbar; a
  // ModeBefore screen such as ScreenLiveMatch finds the new ones in place.
  SwitchModeIfNeeded(entry, ModeAfter);
}
