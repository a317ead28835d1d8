// What a full frame draws over its overlay state: the toolbar drop-down, the
// toolbar and header bars, the European team picker and the cursor.
#include "platform/KitScreen.h"
#include "shell/EuroPanel.h"
#include "shell/FrameRequests.h"
#include "shell/FrameWork.h"
#include "shell/Layers.h"
#include "shell/MouseCursor.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ShellGlobals.h"
#include "shell/Toolbar.h"
#include "shell/gui/ClickSound.h"

namespace {

// The menu title strip of the toolbar and its place.
constexpr int kTitleImage = 1;
constexpr int kStripLeft = 130;
constexpr int kStripTop = 178;
constexpr int kStripWidth = 40;
constexpr int kStripHeight = 230;
constexpr int kDropFrames = 8;      // cross-fade of the title strip
constexpr int kMenuItems = 8;       // items filled one per frame
constexpr int kDropAlphaStep = 30;  // 30 up to 240
constexpr int kFirstMenuItemButton = 9;
// The desk's end-of-turn button, disabled while a menu drops down.
constexpr int kDeskEndTurnButton = 1;

// The picker's map slides in over ten frames and rests at x 387.
constexpr int kPickerFrames = 10;
constexpr int kPickerOpenX = 387;
constexpr int kPickerMapY = 78;

// The overlay state 4 is never set; like the normal state it leaves the bars visible.
constexpr int kOverlayUnused = 4;

void SetDeskEndTurnEnabled(bool enabled) {
  if (g_CurrentScreen != ScreenDesk) return;
  if (Button* endTurn = g_ScreenLayer->FindButton(kDeskEndTurnButton)) endTurn->enabled = enabled;
}

void StartDropDown() {
  SetDeskEndTurnEnabled(false);
  g_ToolbarLayer->Activate(false);
  const KitRect strip{kStripLeft, kStripTop, kStripLeft + kStripWidth, kStripTop + kStripHeight};
  OverlaySurfaces& surfaces = g_DropDownSurfaces;
  surfaces.snapshot = NewWorkSurface(kStripWidth, kStripHeight);
  surfaces.image = NewWorkSurface(kStripWidth, kStripHeight);
  // What the screen shows now where the title goes, and the new title over the background.
  if (surfaces.snapshot) g_Screen->Front()->Draw(surfaces.snapshot.get(), 0, 0, &strip);
  if (surfaces.image && g_Background) g_Background->Draw(surfaces.image.get(), 0, 0, &strip);
  if (ImageWidget* title = g_ToolbarLayer->FindImage(kTitleImage)) {
    title->frame = g_RequestedToolbarMenu;
    title->Move(0, 0);
    if (surfaces.image) title->Draw(surfaces.image.get());
    title->Move(kStripLeft, kStripTop);
    title->visible = false;
    title->frame = g_ToolbarMenu;
  }
}

void EndDropDown() {
  SetDeskEndTurnEnabled(true);
  g_ToolbarMenu = g_RequestedToolbarMenu;
  g_RequestedToolbarMenu = 0;
  g_ToolbarDropState = 0;
  g_ToolbarDropFrame = 0;
  g_ToolbarFillItem = 0;
  g_DropDownSurfaces.Free();
  if (ImageWidget* title = g_ToolbarLayer->FindImage(kTitleImage)) {
    title->frame = g_ToolbarMenu;
    title->visible = true;
  }
  // While the picker is out the toolbar stays off; closing the picker turns it on.
  if (g_EuroPanelState == EuroPanelHidden) g_ToolbarLayer->Activate(true);
}

// Eight frames of cross-fade, eight of item filling, one to end: 17 frames.
void RunDropDown() {
  KitSurface* back = g_Screen->Back();
  OverlaySurfaces& surfaces = g_DropDownSurfaces;
  if (g_ToolbarDropFrame < kDropFrames) {
    if (g_ToolbarDropFrame == 0) StartDropDown();
    if (Button* item = g_ToolbarLayer->FindButton(g_ToolbarDropFrame + kFirstMenuItemButton))
      item->StartAnimation();
    ++g_ToolbarDropFrame;
    BlendWorkSurfaces(surfaces.snapshot.get(), surfaces.image.get(), kDropAlphaStep * g_ToolbarDropFrame);
    DrawIfAny(surfaces.snapshot, back, kStripLeft, kStripTop);
    return;
  }
  if (g_ToolbarFillItem < kMenuItems) {
    DrawIfAny(surfaces.snapshot, back, kStripLeft, kStripTop);
    FillToolbarMenuItem(g_RequestedToolbarMenu - 1, g_ToolbarFillItem);
    ++g_ToolbarFillItem;
    return;
  }
  EndDropDown();
}

// The picker's state as its last frame left it.
int g_PickerRunState = EuroPanelHidden;

void DrawPicker() {
  KitSurface* back = g_Screen->Back();
  if (KitSurface* map = g_EuroMapSurface) {
    const KitRect bottom{0, 448, 413, 473};
    const KitRect side{0, 23, 93, 47};
    map->DrawShadowFastTransparent(back, g_EuroPanelX + 20, 546, &bottom);
    map->DrawShadowFastTransparent(back, g_EuroPanelX + 20, 121, &side);
    map->DrawTransparent(back, g_EuroPanelX, kPickerMapY);
  }
  g_EuroPanelLayer->Draw(back);
}

void RunPicker() {
  // A request to open the picker while it is out is ignored: it goes on as it was.
  if (g_EuroPanelState == EuroPanelOpening && g_EuroPanelFrame != 0 &&
      (g_PickerRunState == EuroPanelOpen || g_PickerRunState == EuroPanelClosing))
    g_EuroPanelState = g_PickerRunState;
  if (g_EuroPanelState == EuroPanelOpening) {
    if (g_EuroPanelFrame == 0) {
      if (g_Cursor) g_Cursor->BeginBusy();
      SetEuroPanelMap(0);
      SetEuroPanelMap(g_EuroPanelLeague);
      g_EuroPanelTeam = 0;
      g_HeaderLayer->Activate(false);
      g_ToolbarLayer->Activate(false);
      g_ScreenLayer->Activate(false);
      BuildEuroPanel();
      GetClickSoundSet()->PlaySlide();
    }
    g_EuroPanelX = (19 - g_EuroPanelFrame) * 40;
    MoveEuroPanel(g_EuroPanelFrame);
    ++g_EuroPanelFrame;
    if (g_EuroPanelFrame == kPickerFrames) {
      g_EuroPanelX = kPickerOpenX;
      g_EuroPanelState = EuroPanelOpen;
      if (g_Cursor) g_Cursor->EndBusy();
    }
  } else if (g_EuroPanelState == EuroPanelClosing) {
    if (g_EuroPanelFrame == kPickerFrames) {
      if (g_Cursor) g_Cursor->BeginBusy();
      GetClickSoundSet()->PlaySlide();
    }
    --g_EuroPanelFrame;
    MoveEuroPanel(g_EuroPanelFrame);
    g_EuroPanelX = (19 - g_EuroPanelFrame) * 40;
    if (g_EuroPanelFrame <= 0) {
      g_EuroPanelFrame = 0;
      CloseEuroPanel();
      if (g_EuroPanelTeam != 0) g_EuroPanelCallback();
      if (g_Cursor) g_Cursor->EndBusy();
    }
  }
  g_PickerRunState = g_EuroPanelState;
  if (g_EuroPanelState != EuroPanelHidden && g_EuroPanelFrame != 0) DrawPicker();
}

}  // namespace

void DropPickerForScreenChange() {
  if (g_EuroPanelState == EuroPanelHidden && g_EuroPanelFrame == 0) return;
  // The slide's busy pointer: on from an opening's first frame or a closing's
  // first frame until the slide ends.
  const bool busy = (g_EuroPanelState == EuroPanelOpening && g_EuroPanelFrame != 0) ||
                    (g_EuroPanelState == EuroPanelClosing && g_EuroPanelFrame < kPickerFrames);
  if (busy && g_Cursor) g_Cursor->EndBusy();
  g_EuroPanelFrame = 0;
  g_EuroPanelTeam = 0;
  CloseEuroPanel();
  g_PickerRunState = EuroPanelHidden;
}

void RunPostStep() {
  KitSurface* back = g_Screen->Back();
  if (g_ToolbarDropState == 1) RunDropDown();
  // The bars stay visible in the normal state and over a screen change.
  if (g_OverlayState == OverlayNone || g_OverlayState == OverlayScreenChange ||
      g_OverlayState == kOverlayUnused) {
    g_ToolbarLayer->Draw(back);
    g_HeaderLayer->Draw(back);
  }
  RunPicker();
  if (g_Cursor) g_Cursor->Draw(back);
}
