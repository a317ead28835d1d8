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

// Builds the screen; false, with its layer left empty, when what its build
// writes found the disk full (and was undone).
bool BuildScreen(int screenId) {
  try {
    LoadScreen(screenId);
    return true;
  } catch (const DbDiskFull&) {
    g_ScreenLayer->ClearAll();
    return false;
  }
}

// Five frames blend the new screen into a frozen picture of the old one.
void RunScreenChange(bool stepOnly) {
  OverlaySurfaces& surfaces = g_FadeSurfaces;
  if (g_FadeFrame == 0) {
    if (g_Cursor) g_Cursor->BeginBusy();
    surfaces.snapshot = FreezeScreen(3);
    g_ScreenLayer->ClearAll();
    g_FadeTarget = g_RequestedScreen;
    if (!BuildScreen(g_FadeTarget)) {
      // The player stays on the screen he was on, built again, and is told.
      // The fade runs to its end on it: an overlay left open (a card) comes
      // back after it, with the cursor and the layers as they were.
      if (g_RequestedScreen == g_FadeTarget) g_RequestedScreen = g_CurrentScreen;
      g_FadeTarget = g_CurrentScreen;
      BuildScreen(g_FadeTarget);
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
    RequestNotice(MsgDiskFull);
  }
  if (!step) RunPostStep();
  g_Screen->Flip();
}
