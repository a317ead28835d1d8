/*
 * Prints what the message box and wait box currently hold, one line per command, reading the
 * shell's state without running a frame.
 */
#include "drive/DriveBoxes.h"

#include <iostream>

#include "platform/KitText.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/WaitBox.h"

bool DriveMessage(const DriveLine& line, std::string* error) {
  if (!line.args.empty()) {
    *error = "takes no arguments";
    return false;
  }
  // The phase counts too: a message box that is open but not yet in its shown phase prints 0.
  const bool waiting = g_OverlayState == OverlayMessageBox && g_MessagePhase == OverlayPhaseShown;
  std::cout << (waiting ? g_MessageId : 0) << std::endl;
  return true;
}

bool DriveWaitText(const DriveLine& line, std::string* error) {
  if (!line.args.empty()) {
    *error = "takes no arguments";
    return false;
  }
  const Label* text = g_WaitBoxShown ? g_WaitBoxLayer->FindLabel(kWaitBoxTextLabel) : nullptr;
  std::cout << (text ? KitCp1252ToUtf8(text->text) : std::string()) << std::endl;
  return true;
}
