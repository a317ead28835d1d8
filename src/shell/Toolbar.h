#pragma once

// The toolbar (layer 2): the eight menu buttons, the drop-down menu and its
// title strip in the game, the wizard's light in a new game, nothing in the
// other display modes.
//
// Game toolbar widgets, by id: buttons 1..8 the menu buttons, buttons 9..16
// the menu items 1..8, image 1 the menu title strip. New-game toolbar: image 1
// the light, timer 1 its step, timer 2 its start.

constexpr int kToolbarMenuCount = 7;
constexpr int kToolbarMenuItems = 8;
constexpr int kToolbarMenuButtons = 8;
constexpr int kToolbarFirstItemButton = 9;
constexpr int kToolbarTitleImage = 1;
constexpr int kSetupLightImage = 1;
constexpr int kSetupLightStepTimer = 1;
constexpr int kSetupLightStartTimer = 2;

// The menus, numbered as g_RequestedToolbarMenu and g_ToolbarMenu take them.
enum ToolbarMenu {
  ToolbarMenuCalendars = 1,
  ToolbarMenuStatistics = 2,
  ToolbarMenuSquad = 3,
  ToolbarMenuMarket = 4,
  ToolbarMenuFinances = 5,
  ToolbarMenuManagement = 6,
  ToolbarMenuOptions = 7,
};

// The wizard's light: where it is and the row of the step it runs to.
extern int g_SetupLightX;
extern int g_SetupLightY;
extern int g_SetupLightTargetX;
extern int g_SetupLightTargetY;

// Builds the toolbar of the current display mode (the caller has cleared the layer).
void BuildToolbar();
// Gives item button (item + 9) of the toolbar the picture, value and callbacks
// of that item of menu (0..6); item 0..7. Item 7 (the desk) keeps its picture.
// Items that need a club give a message instead while the manager has none.
void FillToolbarMenuItem(int menu, int item);

// Callbacks of the game toolbar.
// Menu buttons 1..4, 6, 7 (user value = menu): drops that menu down.
void OnToolbarMenuButton(int menu);
// Finanze: drops menu 5 down, or message 16 without a club.
void OnToolbarFinances();
// Help: the help page of the current screen.
void OnToolbarHelp();
// A menu item (user value = screen id): requests that screen, nothing for 0.
void OnToolbarMenuItem(int screen);
// An item that needs a club, while the manager has none: message 15.
void OnToolbarNoTeam(int screen);
// "Esci": asks whether to leave the game for the main menu.
void OnToolbarExit(int screen);

// The light's timer callbacks (new-game toolbar).
void StartSetupLight();
void StepSetupLight();
