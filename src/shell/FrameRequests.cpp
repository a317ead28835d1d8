/*
 * Holds the requests the game writes and the progress counters RunFrame keeps while serving them.
 * Ids, subjects and phases start at zero, which means idle, so no overlay opens until a request is
 * written.
 */
#include "shell/FrameRequests.h"

#include "shell/EuroPanel.h"

int g_MessageId = 0;
WidgetCallback g_MessageCallback = NoAction;
int g_HelpRequest = 0;

void RequestNotice(int messageId) {
  g_MessageCallback = NoAction;
  g_MessageId = messageId;
}
// Judges by the OK action alone, so a question must store its callback before its id, or the
// previous message's action decides.
bool MessageIsNotice() { return g_MessageCallback == static_cast<WidgetCallback>(NoAction); }
int g_InfoSubject = 0;
int g_InfoType = InfoPlayerCard;
int g_PopupSubject = 0;
int g_PopupIsPlayer = 0;
int g_PopupTeamVariant = 0;
int g_PopupCooldown = 0;
int g_RequestedToolbarMenu = 0;
int g_HoveredPlayer = 0;

int g_MessagePhase = OverlayPhaseNone;
int g_InfoPhase = OverlayPhaseNone;
int g_PopupPhase = OverlayPhaseNone;
int g_FadeFrame = 0;
int g_ZoomFrame = 0;
uint8_t g_WaitBoxShown = 0;

int g_ToolbarMenu = 0;
int g_ToolbarDropState = 0;
int g_ToolbarDropFrame = 0;
int g_ToolbarFillItem = 0;

int g_MouseX = 0;
int g_MouseY = 0;
int g_CursorShape = 0;
int g_MouseButtons = 0;
uint8_t g_PointerOverWidget = 0;

int g_EuroPanelState = EuroPanelHidden;
int g_EuroPanelFrame = 0;
int g_EuroPanelX = 0;
int g_EuroPanelTeam = 0;
WidgetCallback g_EuroPanelCallback = NoAction;
