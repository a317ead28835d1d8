// The seven drop-down menus of the game toolbar: what each item shows and
// which screen it requests.
#include <string>

#include "db/QueryText.h"
#include "setup/MainMenu.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"
#include "shell/Toolbar.h"

namespace {

// What an item does when clicked.
enum ItemAction {
  ItemScreen,     // requests its screen (user value; 0 requests nothing)
  ItemNeedsClub,  // the same, but only while the manager has a club
  ItemExit,       // asks whether to leave the game
};

struct MenuItem {
  int screen;
  const char* picture;
  ItemAction action;
};

// Screen 0 makes OnToolbarMenuItem ignore the click, so an unused row shows its picture but leads
// nowhere.
constexpr MenuItem kEmpty{0, "Tool_Vuoto", ItemScreen};
constexpr int kMenuRows = kToolbarMenuItems - 1;  // the last item always leads to the desk

// Indexed by ToolbarMenu value less one. Unused cells are written out as kEmpty because omitted
// ones would have a null picture, which FillToolbarMenuItem would append to a string. The finance
// items carry no club check of their own: OnToolbarFinances makes it before the menu is requested.
constexpr MenuItem kMenus[kToolbarMenuCount][kMenuRows] = {
    {{ScreenCalendar, "Tool_Calendari", ItemScreen},
     {ScreenStandings, "Tool_Classifiche", ItemScreen},
     {ScreenEuropeanCups, "Tool_Coppe", ItemScreen},
     {ScreenEventsCalendar, "Tool_Eventi", ItemScreen},
     {ScreenRollOfHonour, "Tool_Albodoro", ItemScreen},
     kEmpty,
     kEmpty},
    {{ScreenPlayerStats, "Tool_StatGioc", ItemScreen},
     {ScreenTeamStats, "Tool_StatSquad", ItemScreen},
     {ScreenTop50, "Tool_StatTop50", ItemScreen},
     {ScreenStatsChart, "Tool_StatGraph", ItemScreen},
     kEmpty,
     kEmpty,
     kEmpty},
    {{ScreenConvocation, "Tool_RostConv", ItemNeedsClub},
     {ScreenTraining, "Tool_RostAllen", ItemNeedsClub},
     {ScreenTactics, "Tool_RostSchemi", ItemNeedsClub},
     {ScreenInfirmary, "Tool_RostInfort", ItemScreen},
     kEmpty,
     kEmpty,
     kEmpty},
    {{ScreenNegotiations, "Tool_MercTratt", ItemNeedsClub},
     {ScreenScouting, "Tool_MercRic", ItemScreen},
     {ScreenTransfers, "Tool_MercScambi", ItemScreen},
     {ScreenCoachingJobs, "Tool_MercAllen", ItemScreen},
     {ScreenPlayerSearch, "Tool_MercTrova", ItemScreen},
     kEmpty,
     kEmpty},
    {{ScreenBalance, "Tool_FinBilancio", ItemScreen},
     {ScreenFinanceTrends, "Tool_FinAndamenti", ItemScreen},
     {ScreenTicketOffice, "Tool_FinBiglietteria", ItemScreen},
     {ScreenMerchandising, "Tool_FinMerch", ItemScreen},
     {ScreenWages, "Tool_FinContratti", ItemScreen},
     kEmpty,
     kEmpty},
    {{ScreenStaff, "Tool_StaffStaff", ItemNeedsClub},
     {ScreenPalmares, "Tool_StaffPalmares", ItemScreen},
     {ScreenConfidence, "Tool_StaffGradimenti", ItemNeedsClub},
     {ScreenManagerProfile, "Tool_StaffContratto", ItemScreen},
     kEmpty,
     kEmpty,
     kEmpty},
    {{ScreenSaveLoad, "Tool_OpzSalva", ItemScreen},
     {ScreenOptions, "Tool_OpzOpzioni", ItemScreen},
     {0, "Tool_OpzEsci", ItemExit},
     kEmpty,
     kEmpty,
     kEmpty,
     kEmpty},
};

// The club check is made when the item is filled, not when it is clicked. If the manager gains or
// loses a club, the item keeps its old callback until the next fill.
WidgetValueCallback ItemCallback(ItemAction action) {
  switch (action) {
    case ItemNeedsClub:
      return CurrentUserHasNoTeam() ? OnToolbarNoTeam : OnToolbarMenuItem;
    case ItemExit:
      return OnToolbarExit;
    case ItemScreen:
    default:
      return OnToolbarMenuItem;
  }
}

}  // namespace

void FillToolbarMenuItem(int menu, int item) {
  // Menu counts from 0 here: ToolbarMenuOptions (7) has to arrive as 6, and 7 itself is rejected.
  if (menu < 0 || menu >= kToolbarMenuCount || item < 0 || item >= kToolbarMenuItems) return;
  Button* button = g_ToolbarLayer->FindButton(kToolbarFirstItemButton + item);
  // The item buttons exist only in the game toolbar, so a call under another display mode ends
  // here.
  if (!button) return;
  button->onRightClickValue = NoAction;
  button->onHoverValue = NoAction;
  button->onHeldValue = NoAction;
  // The desk has no cell in kMenus, whose columns end at 6, so this case must return before the
  // table is read.
  if (item == kMenuRows) {
    button->userValue = ScreenDesk;
    button->onLeftClickValue = OnToolbarMenuItem;
    return;
  }
  const MenuItem& entry = kMenus[menu][item];
  button->userValue = entry.screen;
  // The same buttons serve all the menus, so value, callback and picture are replaced together; a
  // leftover value would open a screen of the previous menu.
  button->onLeftClickValue = ItemCallback(entry.action);
  button->ReloadImage(std::string("Graphics/Tool/") + entry.picture + ".rvk");
}

void OnToolbarMenuItem(int screen) {
  // For 0 an earlier request is kept rather than cleared.
  if (screen > 0) g_RequestedScreen = screen;
}

// The screen value is ignored, but the parameter is needed to fit WidgetValueCallback.
// g_RequestedScreen is not touched, so the click changes no screen.
void OnToolbarNoTeam(int) {
  g_MessageCallback = NoAction;
  g_MessageId = MsgNoTeamScreen;
}

void OnToolbarExit(int) {
  // GoToMainMenu is only stored with the message here, not called, so the click alone does not
  // leave the game.
  g_MessageCallback = GoToMainMenu;
  g_MessageId = MsgExitToMenu;
}
