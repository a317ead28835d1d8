#pragma once
// The frame driver's own parts, shared by its source files.
#include <memory>

#include "platform/KitSurface.h"
#include "shell/gui/Widget.h"

// A pair of work surfaces owned by one overlay kind: the frozen screen under
// it and its own picture. Each kind frees only its own pair; a freed surface
// is null and nothing draws through it.
struct OverlaySurfaces {
  std::unique_ptr<KitSurface> snapshot;
  std::unique_ptr<KitSurface> image;
  void Free() {
    snapshot.reset();
    image.reset();
  }
  bool Empty() const { return !snapshot && !image; }
};

extern OverlaySurfaces g_FadeSurfaces;        // screen change: old screen, new screen
extern OverlaySurfaces g_MessageBoxSurfaces;  // message box: frozen screen, panel
extern OverlaySurfaces g_InfoBoxSurfaces;     // info box: frozen screen, picture
extern OverlaySurfaces g_PopupSurfaces;       // negotiation pop-up: frozen screen, picture
extern OverlaySurfaces g_WaitBoxSurfaces;     // wait box: frozen screen, panel
extern OverlaySurfaces g_DropDownSurfaces;    // toolbar drop-down: strip snapshot, title strip

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

// A new surface of that size, or null when it cannot be made.
std::unique_ptr<KitSurface> NewWorkSurface(int width, int height);
// A new 800 x 600 surface with the background and layers 1..lastLayer drawn on it.
std::unique_ptr<KitSurface> FreezeScreen(int lastLayer);
// Opaque copy of a surface that may be null (then nothing is drawn).
void DrawIfAny(const std::unique_ptr<KitSurface>& surface, KitSurface* target, int x, int y);
// Activates or deactivates layers first..last.
void ActivateLayers(int first, int last, bool active);
// Blends the source into the target with the source weighted alpha/256 (both may be null).
void BlendWorkSurfaces(KitSurface* target, KitSurface* source, int alpha);
// White and the overlays' dark blue.
uint16_t WhitePixel();
uint16_t PanelPixel();

// The frame's parts.
// Polls the cursor into this frame's mouse globals.
void PollMouse();
// This frame's mouse, as the globals hold it.
MouseState FrameMouse();
void RunMessageBoxState(bool stepOnly);
void RunInfoBoxState(bool stepOnly);
void RunPopupState(bool stepOnly);
void RunWaitBoxState();
void RunPostStep();
// A screen change takes the team picker away at once, choosing nothing: the
// club it would pick belonged to the screen that is leaving.
void DropPickerForScreenChange();
