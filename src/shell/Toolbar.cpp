// The toolbar at the left edge: in the game the eight menu buttons, the eight
// items of the dropped-down menu and the menu's title strip; in the new-game
// wizard a light that runs down the bar to the row of the current step.
#include "shell/Toolbar.h"

#include <string>

#include "db/QueryText.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"

// The light's place is kept here between timer ticks and copied to the widget at the end of
// StepSetupLight. The start values match kLightStartX and kLightStartY.
int g_SetupLightX = 12;
int g_SetupLightY = 93;
int g_SetupLightTargetX = 0;
int g_SetupLightTargetY = 0;

namespace {

// Menu buttons: 40 x 40 cells, normal, hover and pressed.
constexpr int kMenuButtonSize = 40;
constexpr int kMenuButtonFrames = 3;
constexpr int kMenuButtonDelay = 1;
constexpr int kMenuButtonX = 5;

// Menu items: 90 x 20 cells, 4 static frames and a 10-frame one-shot animation.
constexpr int kItemWidth = 90;
constexpr int kItemHeight = 20;
constexpr int kItemFrames = 14;
constexpr int kItemStaticFrames = 4;
constexpr int kItemX = 45;
constexpr int kFirstItemY = 208;
constexpr int kItemSpacing = 22;

// The title strip: one 40 x 230 frame per menu.
constexpr int kTitleX = 130;
constexpr int kTitleY = 178;
constexpr int kTitleWidth = 40;
constexpr int kTitleHeight = 230;

struct MenuButtonRow {
  const char* picture;
  int y;
  int menu;  // 0: the button has a callback of its own
};

constexpr MenuButtonRow kMenuButtonRows[kToolbarMenuButtons] = {
    {"Btn_Calendari", 105, ToolbarMenuCalendars},
    {"Btn_Statistiche", 155, ToolbarMenuStatistics},
    {"Btn_Squadra", 205, ToolbarMenuSquad},
    {"Btn_Mercato", 255, ToolbarMenuMarket},
    {"Btn_Finanze", 305, 0},
    {"Btn_Dirigenza", 355, ToolbarMenuManagement},
    {"Btn_Opzioni", 405, ToolbarMenuOptions},
    {"Btn_Help", 455, 0},
};
// Counted from 1, like the toolbar's button ids, so it stands for kMenuButtonRows[4].
constexpr int kFinancesButton = 5;

// The wizard's light: 17 x 15, frames 1 going down, 2 turning, 3 going right.
constexpr int kLightStartX = 12;
constexpr int kLightStartY = 93;
constexpr int kLightWidth = 17;
constexpr int kLightHeight = 15;
constexpr int kLightFrames = 3;
constexpr int kLightFrameDown = 1;
constexpr int kLightFrameTurn = 2;
constexpr int kLightFrameRight = 3;
constexpr int kLightStepY = 5;
constexpr int kLightStepX = 9;
constexpr int kLightStepPeriod = 50;     // ms
constexpr int kLightStartPeriod = 1000;  // ms

struct LightTarget {
  int screen;
  int y;
  int x;
};

// The row of each wizard step.
constexpr LightTarget kLightTargets[] = {
    {ScreenManagers, 138, 21}, {ScreenTeamChoice, 188, 31},    {ScreenDraftOrder, 238, 41},
    {ScreenDraft, 238, 41},    {ScreenJerseyNumbers, 288, 51}, {ScreenSponsor, 338, 41},
    {ScreenCupDraw, 388, 31},  {ScreenFriendlies, 438, 21},
};

std::string ToolPicture(const char* name) { return std::string("Graphics/Tool/") + name + ".rvk"; }

// The order of the Add calls matters: the eight menu buttons come first so that the items get ids
// 9 to 16, where FillToolbarMenuItem looks for them.
void BuildGameToolbar() {
  for (int i = 0; i < kToolbarMenuButtons; ++i) {
    const MenuButtonRow& row = kMenuButtonRows[i];
    auto* button = new Button;
    button->Load(g_Screen, ToolPicture(row.picture), kMenuButtonSize, kMenuButtonSize, kMenuButtonFrames,
                 kMenuButtonFrames, kMenuButtonDelay);
    button->Move(kMenuButtonX, row.y);
    button->SetHitMargins(0, 10, 0, 10);
    if (row.menu != 0) {
      button->userValue = row.menu;
      button->onLeftClickValue = OnToolbarMenuButton;
    } else {
      // Only the two rows with menu 0 come here: i = 4 gives button 5, Finanze, and i = 7 gives
      // the help button.
      button->onLeftClick = i + 1 == kFinancesButton ? OnToolbarFinances : OnToolbarHelp;
    }
    g_ToolbarLayer->AddButton(button);
  }
  for (int i = 0; i < kToolbarMenuItems; ++i) {
    auto* item = new Button;
    // The desk item needs its final picture now, since FillToolbarMenuItem never reloads it. The
    // other seven get a starting picture that the fill below replaces.
    const bool desk = i == kToolbarMenuItems - 1;
    item->Load(g_Screen, ToolPicture(desk ? "Tool_Home" : "Tool_Calendari"), kItemWidth, kItemHeight,
               kItemFrames, kItemStaticFrames, 0);
    item->animatesWithoutHover = true;
    // Items run from y = 208 to 208 + 22 * 7 = 362, with 2 pixels between the 20-pixel cells.
    item->Move(kItemX, kFirstItemY + kItemSpacing * i);
    g_ToolbarLayer->AddButton(item);
  }
  auto* title = new ImageWidget;
  title->Load(g_Screen, ToolPicture("Titoli_Tool"), kTitleX, kTitleY, kTitleWidth, kTitleHeight,
              kToolbarMenuCount);
  g_ToolbarLayer->AddImage(title);

  g_ToolbarMenu = 0;
  // The items must already be in the layer, because the fill looks them up there. Menus are
  // numbered from 1 but filled from 0, hence the - 1.
  for (int i = 0; i < kToolbarMenuItems; ++i) FillToolbarMenuItem(ToolbarMenuCalendars - 1, i);
}

// The step timer is added before the start timer so that they get ids 1 and 2, by which the
// callbacks find them.
void BuildNewGameToolbar() {
  g_SetupLightX = kLightStartX;
  g_SetupLightY = kLightStartY;
  auto* light = new ImageWidget;
  light->Load(g_Screen, ToolPicture("luce"), kLightStartX, kLightStartY, kLightWidth, kLightHeight,
              kLightFrames);
  light->visible = false;
  g_ToolbarLayer->AddImage(light);

  auto* step = new IntervalTimer;
  step->period = kLightStepPeriod;
  step->callback = StepSetupLight;
  g_ToolbarLayer->AddTimer(step);
  auto* start = new IntervalTimer;
  start->period = kLightStartPeriod;
  start->callback = StartSetupLight;
  // Only the start timer runs at first. When it fires, StartSetupLight shows the light and hands
  // over to the step timer.
  start->Start();
  g_ToolbarLayer->AddTimer(start);
}

// On a screen that is not a wizard step the previous target stays in force.
void SetLightTargets() {
  for (const LightTarget& target : kLightTargets)
    if (target.screen == g_CurrentScreen) {
      g_SetupLightTargetX = target.x;
      g_SetupLightTargetY = target.y;
      return;
    }
}

}  // namespace

void BuildToolbar() {
  if (g_DisplayMode == DisplayModeGame)
    BuildGameToolbar();
  else if (g_DisplayMode == DisplayModeNewGame)
    BuildNewGameToolbar();
}

void OnToolbarMenuButton(int menu) { g_RequestedToolbarMenu = menu; }

// Without a team the function returns before the menu request, so only the message is raised.
// NoAction replaces whatever callback an earlier message left behind.
void OnToolbarFinances() {
  if (CurrentUserHasNoTeam()) {
    g_MessageCallback = NoAction;
    g_MessageId = MsgNoTeamFinances;
    return;
  }
  g_RequestedToolbarMenu = ToolbarMenuFinances;
}

void OnToolbarHelp() { g_HelpRequest = g_CurrentScreen; }

void StartSetupLight() {
  if (ImageWidget* light = g_ToolbarLayer->FindImage(kSetupLightImage)) light->visible = true;
  if (IntervalTimer* step = g_ToolbarLayer->FindTimer(kSetupLightStepTimer)) step->Start();
  // Stopped so that it fires once per run; StepSetupLight starts it again when the light has
  // finished.
  if (IntervalTimer* start = g_ToolbarLayer->FindTimer(kSetupLightStartTimer)) start->Stop();
}

// One tick of the run: down to the target row, one tick turning, then right until the target
// column is reached, then reset. For ScreenManagers, starting on frame 1, nine ticks take y from
// 93 to 138, the tenth turns, the eleventh moves x from 12 to 21 and the twelfth ends the run.
void StepSetupLight() {
  ImageWidget* light = g_ToolbarLayer->FindImage(kSetupLightImage);
  if (!light) return;
  // Looked up on every tick, so a change of wizard step during a run redirects the light.
  SetLightTargets();
  if (g_SetupLightY < g_SetupLightTargetY) {
    g_SetupLightY += kLightStepY;
  } else if (g_SetupLightX == kLightStartX && light->frame == kLightFrameDown) {
    // The frame itself records that the corner is done: on the next tick it is no longer
    // kLightFrameDown, so the test fails and the light goes right.
    light->frame = kLightFrameTurn;  // one tick at the corner
  } else {
    light->frame = kLightFrameRight;
    if (g_SetupLightX < g_SetupLightTargetX) {
      // Steps are not cut short at the target, so the light can end past it: for x = 31 it goes
      // 12, 21, 30, 39.
      g_SetupLightX += kLightStepX;
    } else {
      // The run is over: back to the top, hidden until the next second.
      light->frame = kLightFrameDown;
      g_SetupLightX = kLightStartX;
      g_SetupLightY = kLightStartY;
      if (IntervalTimer* step = g_ToolbarLayer->FindTimer(kSetupLightStepTimer)) step->Stop();
      if (IntervalTimer* start = g_ToolbarLayer->FindTimer(kSetupLightStartTimer)) start->Start();
      light->visible = false;
    }
  }
  // Also reached after the reset, which puts the hidden light back at the top before its next run.
  light->Move(g_SetupLightX, g_SetupLightY);
}
