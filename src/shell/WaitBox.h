#pragma once
#include <string>

// The wait box (layer 7), shown while the game world advances. Long work opens
// it from inside a callback and keeps it moving itself, since no frame runs
// while it works:
//
//   g_OverlayState = OverlayWaitBox; g_WaitBoxPhase = ...; g_WaitBoxBarPos = 1;
//   RunFrame(0);                  // freezes the screen and builds the box
//   ... work, calling TickWaitBox() regularly, SetWaitBoxPhase/SetWaitBoxText ...
//   g_OverlayState = OverlayNone; // the next frame frees the box
//
// While it is shown no layer takes input and no request is served.

// The phase texts put into the box when it is built.
enum WaitBoxPhase {
  WaitPhaseNone = 0,
  WaitPhaseEuroCups = 1,
  WaitPhaseCalendars = 2,
  WaitPhaseSimulation = 3,
  WaitPhaseSeasonStart = 4,
};

extern int g_WaitBoxPhase;    // phase text of the next box
extern int g_WaitBoxBarPos;   // 1..35, place of the progress block
extern int g_WaitBoxBarStep;  // +1 or -1

// Widget ids of the box in the wait-box layer.
constexpr int kWaitBoxTitleLabel = 1;
constexpr int kWaitBoxTextLabel = 2;

// Clears the wait-box layer and adds its widgets; the phase text comes from
// g_WaitBoxPhase. Called by the frame driver when the wait box opens.
void BuildWaitBox();
// The phase's text in the head font; a phase outside 0..4 keeps the text.
void SetWaitBoxPhase(int phase);
// Any text (Windows-1252) in the orange head font.
void SetWaitBoxText(const std::string& text);
// Moves the progress block one step, redraws the box and shows the block at
// once; a tick within a frame period (33 ms) of the last drawing only moves the
// block's place. Does nothing but the step while no wait box is open.
void TickWaitBox();
