#pragma once
#include <cstdint>

#include "shell/gui/Widget.h"

// The request globals that the rest of the game writes and the next frame
// serves (RunFrame). Code outside the shell never draws: it writes a request.
//
//   screen change:  g_RequestedScreen = id
//   message box:    g_MessageCallback = OK action (NoAction for a notice), then g_MessageId
//   info box:       g_InfoType, then g_InfoSubject; help page: g_HelpRequest = screen id
//   pop-up:         g_PopupIsPlayer, g_PopupTeamVariant, then g_PopupSubject (g_PopupCooldown frames later)
//   toolbar menu:   g_RequestedToolbarMenu = 1..7
//   header ticker:  g_HoveredPlayer = player id, or -1
//   wait box:       g_OverlayState = 5 and RunFrame(0); back to 0 when done

enum InfoType { InfoPlayerCard = 0, InfoComparison = 1, InfoTeamCard = 2, InfoHelp = 3 };

// Phases of the message box, info box and pop-up.
enum OverlayPhase {
  OverlayPhaseNone = 0,
  OverlayPhaseBuild = 1,
  OverlayPhaseShown = 2,
  OverlayPhaseClose = 3
};

extern int g_MessageId;
// Asks for a message box with OK alone.
void RequestNotice(int messageId);
// True when the message requested is a notice (OK alone), false for a question.
bool MessageIsNotice();
extern WidgetCallback g_MessageCallback;
extern int g_HelpRequest;
extern int g_InfoSubject;
extern int g_InfoType;
extern int g_PopupSubject;
extern int g_PopupIsPlayer;
extern int g_PopupTeamVariant;
extern int g_PopupCooldown;
extern int g_RequestedToolbarMenu;
extern int g_HoveredPlayer;

// Overlay phases and frame counters.
extern int g_MessagePhase;
extern int g_InfoPhase;
extern int g_PopupPhase;
extern int g_FadeFrame;  // 0..5
extern int g_ZoomFrame;  // 0..5
extern uint8_t g_WaitBoxShown;

// The toolbar drop-down.
extern int g_ToolbarMenu;  // menu shown, 0..7
extern int g_ToolbarDropState;
extern int g_ToolbarDropFrame;  // 0..8
extern int g_ToolbarFillItem;   // 0..8

// This frame's mouse, as the cursor polled it.
extern int g_MouseX;
extern int g_MouseY;
extern int g_CursorShape;
extern int g_MouseButtons;
extern uint8_t g_PointerOverWidget;  // some input pass of this frame took the mouse
