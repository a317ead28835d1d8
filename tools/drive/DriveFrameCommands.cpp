/*
 * Lets a script read the overlay state, request a screen and wait for the interface to stop
 * changing. A request just writes a shell global; frames run afterwards act on it, so a script
 * follows it with a settle. Settling polls the shell's request and phase globals between single
 * frames. An overlay waiting for a click counts as rest, because running more frames would not end
 * it.
 */
#include <iostream>
#include <string>

#include "drive/DriveFrame.h"
#include "shell/EuroPanel.h"
#include "shell/FrameRequests.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr int kMaxSettleFrames = 1000;

// An overlay is shown and waits for a click.
bool OverlayWaitsForInput() {
  switch (g_OverlayState) {
    case OverlayMessageBox:
      return g_MessagePhase == OverlayPhaseShown;
    case OverlayInfoBox:
      return g_InfoPhase == OverlayPhaseShown;
    case OverlayPopup:
      return g_PopupPhase == OverlayPhaseShown;
    default:
      return false;
  }
}

// Nothing is requested, sliding, opening or fading; the next frame would draw the same picture.
bool AtRest() {
  if (g_RequestedScreen != 0 || g_RequestedToolbarMenu != 0 || g_ToolbarDropState != 0 ||
      g_HelpRequest != 0 || !DriveLastFrameSettled())
    return false;
  if (g_EuroPanelState == EuroPanelOpening || g_EuroPanelState == EuroPanelClosing) return false;
  // A message asked for while a card is open waits for the card to close.
  if (g_MessageId != 0 && !(g_OverlayState == OverlayMessageBox && g_MessagePhase == OverlayPhaseShown) &&
      !(g_OverlayState == OverlayInfoBox && g_InfoPhase == OverlayPhaseShown))
    return false;
  // The subject may still be set while its box is up, so a non-zero value means pending work
  // unless the box is fully shown.
  if (g_InfoSubject != 0 && !(g_OverlayState == OverlayInfoBox && g_InfoPhase == OverlayPhaseShown))
    return false;
  if (g_PopupSubject != 0 && !(g_OverlayState == OverlayPopup && g_PopupPhase == OverlayPhaseShown))
    return false;
  return g_OverlayState == OverlayNone || OverlayWaitsForInput();
}

}  // namespace

bool DriveOverlay(const DriveLine& line, std::string* error) {
  if (!line.args.empty()) {
    *error = "takes no arguments";
    return false;
  }
  std::cout << g_OverlayState << std::endl;
  return true;
}

bool DriveGoto(const DriveLine& line, std::string* error) {
  long long id = 0;
  // Id 0 passes but requests nothing, as AtRest reads 0 as no request.
  if (!DriveParseInts(line.args, 1, &id) || id < 0 || id > 100000) {
    *error = "expects a screen id";
    return false;
  }
  g_RequestedScreen = static_cast<int>(id);
  return true;
}

bool DriveSettle(const DriveLine& line, std::string* error) {
  if (!line.args.empty()) {
    *error = "takes no arguments";
    return false;
  }
  for (int frame = 0; frame < kMaxSettleFrames; ++frame) {
    // Tested before each frame, so an interface already at rest runs none.
    if (AtRest()) return true;
    DriveRunFrames(1);
  }
  // The loop tests before it draws, so the outcome of the last frame is still unchecked here.
  if (AtRest()) return true;
  *error = "the interface did not come to rest within 1000 frames (screen " +
           std::to_string(g_CurrentScreen) + ", overlay " + std::to_string(g_OverlayState) + ")";
  return false;
}
