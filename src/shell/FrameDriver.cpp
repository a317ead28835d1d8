// The frame driver: each frame serves the requests the game wrote since the
// last one, runs the overlay state (normal, screen change, message box, info
// box, wait box, pop-up), draws the bars, the picker and the cursor, and flips.
#include "shell/FrameDriver.h"

#include "db/DbConnection.h"
#include "platform/KitScreen.h"
#include "shell/EuroPanel.h"
#include "shell/FrameRequests.h"
#include "shell/FrameWork.h"
#include "shell/MessageIds.h"
#include "shell/Layers.h"
#include "shell/MouseCursor.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr int kFadeFrames = 5;
constexpr int kFadeAlphaStep = 50;  // alphas 50, 100, ..., 250
constexpr int kNewGameLightImage = 1;

// The screen the running cross-fade loads; a builder may already request the next one.
int g_FadeTarget = 0;

// A question belongs to the screen it was asked on: its OK action reads that
// screen's widgets and acts on its choices. When the screen changes before it
// is answered, the answer is dropped and the box closes after the change, as a
// box whose OK requested the screen does. A notice (OK alone) stays: what it
// tells still holds on the next screen.
void DropQuestionOfScreenLeft() {
  if (g_MessageId == 0 || MessageIsNotice() || g_MessagePhase == OverlayPhaseClose) return;
  g_MessageCallback = NoAction;
  if (g_MessagePhase == OverlayPhaseShown) {
    g_MessagePhase = OverlayPhaseClose;
  } else {  // not built yet
    g_MessageId = 0;
    g_MessagePhase = OverlayPhaseNone;
  }
}

void RunPreStep() {
  // While the wait box lives, requests wait: the long work behind it owns the frame.
  if (g_OverlayState == OverlayWaitBox) return;
  if (g_HelpRequest != 0) {
    g_OverlayState = OverlayInfoBox;
    g_InfoType = InfoHelp;
    g_InfoSubject = g_HelpRequest;
    g_HelpRequest = 0;
  }
  if (g_MessageId != 0) {
    g_OverlayState = OverlayMessageBox;
    if (g_MessagePhase == OverlayPhaseNone) g_MessagePhase = OverlayPhaseBuild;
  }
  // An info box wins over a message of the same frame.
  if (g_InfoSubject != 0) {
    g_OverlayState = OverlayInfoBox;
    if (g_InfoPhase == OverlayPhaseNone) g_InfoPhase = OverlayPhaseBuild;
  }
  if (g_PopupSubject != 0 && g_OverlayState == OverlayNone && g_PopupCooldown == 0) {
    g_OverlayState = OverlayPopup;
    if (g_PopupPhase == OverlayPhaseNone) g_PopupPhase = OverlayPhaseBuild;
  } else if (g_PopupCooldown > 0) {
    --g_PopupCooldown;
  }
  // The wait box ended since the last frame.
  if (g_WaitBoxShown) {
    g_WaitBoxSurfaces.Free();
    g_WaitBoxShown = 0;
  }
  // A screen change wins over every overlay; they stay pending and resume after it.
  if (g_RequestedScreen != 0) {
    if (g_RequestedScreen == g_CurrentScreen && g_FadeFrame == 0) {
      g_RequestedScreen = 0;
    } else {
      if (g_FadeFrame == 0) DropQuestionOfScreenLeft();
      g_OverlayState = OverlayScreenChange;
      g_HoveredPlayer = -1;
      DropPickerForScreenChange();
    }
  }
  if (g_RequestedToolbarMenu != 0) g_ToolbarDropState = 1;
}

void RunNormalState(bool stepOnly) {
  KitSurface* back = g_Screen->Back();
  if (!stepOnly) PollMouse();
  g_Background->Draw(back, 0, 0);
  // A step-only frame only redraws: no widget takes input in it.
  if (!stepOnly) {
    const MouseState mouse = FrameMouse();
    g_PointerOverWidget = 0;
    if (g_ScreenLayer->Active())
      g_PointerOverWidget |= g_ScreenLayer->HandleInput(back, mouse, g_LastChar, 1);
    if (g_ToolbarLayer->Active())
      g_PointerOverWidget |= g_ToolbarLayer->HandleInput(back, mouse, g_LastChar, 0);
    if (g_HeaderLayer->Active())
      g_PointerOverWidget |= g_HeaderLayer->HandleInput(back, mouse, g_LastChar, 0);
    if (g_EuroPanelFrame != 0 && g_EuroPanelLayer->Active())
      g_PointerOverWidget |= g_EuroPanelLayer->HandleInput(back, mouse, g_LastChar, 0);
    if (g_Cursor) g_Cursor->SetShape(g_PointerOverWidget ? CursorHand : CursorArrow);
    g_LastChar = 0;
  }
  g_ScreenLayer->Draw(back);
}

// The screen shown when a change starts, kept until the new one is built.
struct ShownScreen {
  GuiContainer* layer = nullptr;
  int displayMode = 0;
  std::unique_ptr<KitSurface> background;
};

// The new screen is built on a layer of its own.
ShownScreen SetShownScreenAside() {
  ShownScreen shown;
  shown.layer = g_ScreenLayer;
  shown.displayMode = g_DisplayMode;
  shown.background = NewWorkSurface(kFrameWidth, kFrameHeight);
  if (shown.background) g_Background->Draw(shown.background.get(), 0, 0);
  g_ScreenLayer = new GuiContainer;
  g_ScreenLayer->Activate(shown.layer->Active());
  return shown;
}

// Builds the screen; false when what its build writes found the disk full
// (and was undone): the screen shown before comes back as it stood, its
// widgets, picture and bars, since building it again would write too.
bool BuildScreen(int screenId) {
  ShownScreen shown = SetShownScreenAside();
  try {
    LoadScreen(screenId);
  } catch (const DbDiskFull&) {
    delete g_ScreenLayer;
    g_ScreenLayer = shown.layer;
    if (shown.background) shown.background->Draw(g_Background, 0, 0);
    if (g_DisplayMode != shown.displayMode) SwitchDisplayMode(shown.displayMode);
    return false;
  }
  delete shown.layer;
  return true;
}

// Five frames blend the new screen into a frozen picture of the old one.
void RunScreenChange(bool stepOnly) {
  OverlaySurfaces& surfaces = g_FadeSurfaces;
  if (g_FadeFrame == 0) {
    if (g_Cursor) g_Cursor->BeginBusy();
    surfaces.snapshot = FreezeScreen(3);
    g_FadeTarget = g_RequestedScreen;
    if (!BuildScreen(g_FadeTarget)) {
      // The player stays on the screen he was on, and is told. The fade runs
      // to its end on it: an overlay left open (a card) comes back after it,
      // with the cursor and the layers as they were.
      if (g_RequestedScreen == g_FadeTarget) g_RequestedScreen = g_CurrentScreen;
      g_FadeTarget = g_CurrentScreen;
      RequestNotice(MsgDiskFull);
    }
    surfaces.image = FreezeScreen(3);
    ActivateLayers(1, 3, false);
    if (g_DisplayMode == DisplayModeNewGame)
      if (ImageWidget* light = g_ToolbarLayer->FindImage(kNewGameLightImage)) light->visible = false;
  }
  ++g_FadeFrame;
  if (!stepOnly) PollMouse();
  BlendWorkSurfaces(surfaces.snapshot.get(), surfaces.image.get(), kFadeAlphaStep * g_FadeFrame);
  DrawIfAny(surfaces.snapshot, g_Screen->Back(), 0, 0);
  if (g_FadeFrame < kFadeFrames) return;
  g_CurrentScreen = g_FadeTarget;
  // A request the new screen's builder made starts the next change.
  if (g_RequestedScreen == g_FadeTarget) g_RequestedScreen = 0;
  g_OverlayState = OverlayNone;
  g_FadeFrame = 0;
  surfaces.Free();
  ActivateLayers(1, 3, true);
  if (g_Cursor) g_Cursor->EndBusy();
}

void RunOverlayState(bool step) {
  switch (g_OverlayState) {
    case OverlayNone:
      RunNormalState(step);
      break;
    case OverlayScreenChange:
      RunScreenChange(step);
      break;
    case OverlayMessageBox:
      RunMessageBoxState(step);
      break;
    case OverlayInfoBox:
      RunInfoBoxState(step);
      break;
    case OverlayWaitBox:
      RunWaitBoxState();
      break;
    case OverlayPopup:
      RunPopupState(step);
      break;
    default:
      break;
  }
}

}  // namespace

void RunFrame(int stepOnly) {
  const bool step = stepOnly != 0;
  if (!step) RunPreStep();
  try {
    RunOverlayState(step);
  } catch (const DbDiskFull&) {
    // The write that found the disk full (with its transaction) is undone;
    // the player is told and stays where he is.
    if (g_OverlayState == OverlayWaitBox) g_OverlayState = OverlayNone;
    // A card whose build or button found no room closes: the player is told
    // at once, on the screen under it, which keeps its buttons.
    if (g_OverlayState == OverlayInfoBox && g_InfoPhase != OverlayPhaseNone) g_InfoPhase = OverlayPhaseClose;
    RequestNotice(MsgDiskFull);
  }
  if (!step) RunPostStep();
  g_Screen->Flip();
}
