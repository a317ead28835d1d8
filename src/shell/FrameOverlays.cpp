// The modal overlays of the frame driver: message box (state 2), info box
// (state 3), negotiation pop-up (state 6) and wait box (state 5). Each freezes
// the screen under it once and then redraws that picture and its own layer.
#include <string>

#include "info/InfoBox.h"
#include "market/NegotiationPopup.h"
#include "platform/KitScreen.h"
#include "shell/FrameRequests.h"
#include "shell/FrameWork.h"
#include "shell/Layers.h"
#include "shell/MessageBox.h"
#include "shell/MouseCursor.h"
#include "shell/ShellGlobals.h"
#include "shell/WaitBox.h"

namespace {

// The message box's and wait box's panel, centred on the screen.
constexpr int kPanelLeft = 200;
constexpr int kPanelTop = 200;
constexpr int kPanelWidth = 400;
constexpr int kPanelHeight = 200;

// The info box and pop-up pictures sit at (99, 99) and zoom in from the centre in five frames.
constexpr int kPictureX = 99;
constexpr int kPictureY = 99;
constexpr int kZoomFrames = 5;

// The message the open box shows: a different one asked for meanwhile (by the
// box's own OK action, such as a failed save after the overwrite question)
// stays pending and opens once this box has closed.
int g_ShownMessageId = 0;

std::unique_ptr<KitSurface> NewPanel() {
  std::unique_ptr<KitSurface> panel = NewWorkSurface(kPanelWidth, kPanelHeight);
  if (panel) panel->Fill(PanelPixel());
  return panel;
}

// A shadow below and right of the panel: the wait box's mixes the panel's
// colour in at half strength, the message box's darkens like the info box's.
void DrawPanelShadow(KitSurface* panel, KitSurface* snapshot, bool dark) {
  const KitRect bottom{0, 180, 380, 200};
  const KitRect right{380, 0, 400, 200};
  if (dark) {
    panel->DrawShadowFast(snapshot, 220, 401, &bottom);
    panel->DrawShadowFast(snapshot, 600, 221, &right);
    return;
  }
  panel->DrawHalfBlend(snapshot, 220, 401, &bottom);
  panel->DrawHalfBlend(snapshot, 600, 221, &right);
}

// An overlay that waits for input: its frozen picture, then its layer, which
// alone gets the mouse.
void RunShownOverlay(const OverlaySurfaces& surfaces, GuiContainer* layer, bool stepOnly) {
  KitSurface* back = g_Screen->Back();
  if (!stepOnly) PollMouse();
  DrawIfAny(surfaces.snapshot, back, 0, 0);
  g_PointerOverWidget = 0;
  if (!stepOnly && layer->Active())
    g_PointerOverWidget = layer->HandleInput(back, FrameMouse(), g_LastChar, 0) ? 1 : 0;
  if (g_Cursor) g_Cursor->SetShape(g_PointerOverWidget ? CursorHand : CursorArrow);
  g_LastChar = 0;
  layer->Draw(back);
}

// What differs between the info box and the negotiation pop-up.
struct ZoomOverlay {
  OverlaySurfaces* surfaces;
  int* phase;
  int* subject;
  void (*build)();
  bool keyed;  // the picture is drawn colour-keyed (the pop-up)
};

std::string InfoPictureFile() {
  switch (g_InfoType) {
    case InfoPlayerCard:
      return "Graphics/Sfondi/SfInfoGioc.rvk";
    case InfoComparison:
      return "Graphics/Sfondi/SfConf.rvk";
    case InfoTeamCard:
      return "Graphics/Sfondi/SfInfoSq.rvk";
    case InfoHelp:
      return "Graphics/Sfondi/Help/" + std::to_string(g_InfoSubject) + ".rvk";
    default:
      return std::string();
  }
}

std::string PopupPictureFile() {
  if (g_PopupIsPlayer == 1) return "Graphics/Sfondi/SfPopUpGioc.rvk";
  if (g_PopupIsPlayer != 0) return std::string();
  switch (g_PopupTeamVariant) {
    case 0:
      return "Graphics/Sfondi/SfPopUpSq0.rvk";
    case 1:
      return "Graphics/Sfondi/SfPopUpSq1.rvk";
    default:
      return "Graphics/Sfondi/SfPopUpSq2.rvk";
  }
}

std::unique_ptr<KitSurface> LoadPicture(const std::string& file, bool keyed) {
  if (file.empty()) return nullptr;
  auto picture = std::make_unique<KitSurface>();
  if (picture->LoadFile(g_Screen, file, KitMemorySystem) < 0) return nullptr;
  if (keyed) picture->SetColourKey(0);
  return picture;
}

// The drop shadow below and right of the final picture, on the frozen screen.
void DrawPictureShadow(const ZoomOverlay& overlay) {
  KitSurface* picture = overlay.surfaces->image.get();
  KitSurface* snapshot = overlay.surfaces->snapshot.get();
  if (!picture || !snapshot) return;
  const KitRect bottomStrip{0, 380, 601, 400};
  if (!overlay.keyed) {
    picture->DrawShadowFastTransparent(snapshot, 120, 501, &bottomStrip);
    const KitRect rightStrip{580, 0, 600, 381};
    picture->DrawShadowFastTransparent(snapshot, 701, 120, &rightStrip);
    return;
  }
  // The club pop-up of variant 0 is shorter.
  const bool shortPopup = g_PopupIsPlayer == 0 && g_PopupTeamVariant <= 0;
  picture->DrawShadowFast(snapshot, 120, shortPopup ? 345 : 501, &bottomStrip);
  const KitRect rightStrip{580, 0, 600, shortPopup ? 225 : 381};
  picture->DrawShadowFast(snapshot, 701, 120, &rightStrip);
}

void RunZoomPhase(const ZoomOverlay& overlay, const std::string& pictureFile) {
  KitSurface* back = g_Screen->Back();
  OverlaySurfaces& surfaces = *overlay.surfaces;
  if (g_ZoomFrame == 0) {
    surfaces.snapshot = FreezeScreen(4);
    surfaces.image = LoadPicture(pictureFile, overlay.keyed);
    ActivateLayers(1, 4, false);
    overlay.build();
  }
  // The frozen screen under every zoom frame, so the growing picture leaves no trail.
  DrawIfAny(surfaces.snapshot, back, 0, 0);
  ++g_ZoomFrame;
  KitSurface* picture = surfaces.image.get();
  if (g_ZoomFrame < kZoomFrames) {
    const int k = g_ZoomFrame;
    if (picture && overlay.keyed)
      picture->DrawStretchedTransparent(back, 400 - 60 * k, 300 - 40 * k, nullptr, 120 * k, 80 * k);
    else if (picture)
      picture->DrawStretched(back, 400 - 60 * k, 300 - 40 * k, nullptr, 120 * k, 80 * k);
    return;
  }
  if (picture && surfaces.snapshot) {
    if (overlay.keyed)
      picture->DrawTransparent(surfaces.snapshot.get(), kPictureX, kPictureY);
    else
      picture->Draw(surfaces.snapshot.get(), kPictureX, kPictureY);
  }
  DrawPictureShadow(overlay);
  DrawIfAny(surfaces.snapshot, back, 0, 0);
  // The builder may already have closed the overlay.
  if (*overlay.phase == OverlayPhaseBuild) *overlay.phase = OverlayPhaseShown;
  g_ZoomFrame = 0;
  g_PopupLayer->Activate(true);
}

void CloseZoomOverlay(const ZoomOverlay& overlay) {
  g_PopupLayer->ClearAll();
  *overlay.subject = 0;
  *overlay.phase = OverlayPhaseNone;
  g_OverlayState = OverlayNone;
  g_ZoomFrame = 0;
  overlay.surfaces->Free();
  ActivateLayers(1, 4, true);
  g_PopupLayer->Activate(false);
}

void RunZoomOverlay(const ZoomOverlay& overlay, const std::string& pictureFile, bool stepOnly) {
  switch (*overlay.phase) {
    case OverlayPhaseBuild:
      RunZoomPhase(overlay, pictureFile);
      break;
    case OverlayPhaseShown:
      RunShownOverlay(*overlay.surfaces, g_PopupLayer, stepOnly);
      break;
    case OverlayPhaseClose:
      CloseZoomOverlay(overlay);
      break;
    default:
      break;
  }
}

}  // namespace

void RunMessageBoxState(bool stepOnly) {
  OverlaySurfaces& surfaces = g_MessageBoxSurfaces;
  switch (g_MessagePhase) {
    case OverlayPhaseBuild:
      // Nothing of the box reaches the back surface in this frame.
      surfaces.snapshot = FreezeScreen(4);
      surfaces.image = NewPanel();
      ActivateLayers(1, 4, false);
      g_MessageBoxLayer->Activate(true);
      if (KitSurface* snapshot = surfaces.snapshot.get()) {
        // The panel is opaque and casts a shadow: blended over the screen, the
        // buttons under it showed through the text.
        if (surfaces.image) DrawPanelShadow(surfaces.image.get(), snapshot, true);
        if (surfaces.image) surfaces.image->Draw(snapshot, kPanelLeft, kPanelTop);
        snapshot->DrawRect(kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, kPanelTop + kPanelHeight,
                           WhitePixel());
        snapshot->DrawRect(215, 265, 585, 355, WhitePixel());  // the text area
      }
      g_MessagePhase = OverlayPhaseShown;
      g_ShownMessageId = g_MessageId;
      BuildMessageBox();
      SetMessageBoxText(g_MessageId);
      break;
    case OverlayPhaseShown:
      RunShownOverlay(surfaces, g_MessageBoxLayer, stepOnly);
      break;
    case OverlayPhaseClose:
      g_MessageBoxLayer->ClearAll();
      if (g_MessageId == g_ShownMessageId) g_MessageId = 0;
      g_ShownMessageId = 0;
      g_MessagePhase = OverlayPhaseNone;
      g_OverlayState = OverlayNone;
      surfaces.Free();
      ActivateLayers(1, 4, true);
      g_MessageBoxLayer->Activate(false);
      break;
    default:
      break;
  }
}

void RunInfoBoxState(bool stepOnly) {
  const ZoomOverlay overlay{&g_InfoBoxSurfaces, &g_InfoPhase, &g_InfoSubject, BuildInfoBox, false};
  RunZoomOverlay(overlay, g_InfoPhase == OverlayPhaseBuild ? InfoPictureFile() : std::string(), stepOnly);
}

void RunPopupState(bool stepOnly) {
  const ZoomOverlay overlay{&g_PopupSurfaces, &g_PopupPhase, &g_PopupSubject, BuildNegotiationPopup, true};
  RunZoomOverlay(overlay, g_PopupPhase == OverlayPhaseBuild ? PopupPictureFile() : std::string(), stepOnly);
}

void RunWaitBoxState() {
  OverlaySurfaces& surfaces = g_WaitBoxSurfaces;
  if (!g_WaitBoxShown) {
    surfaces.snapshot = FreezeScreen(4);
    surfaces.image = NewPanel();
    if (surfaces.snapshot && surfaces.image)
      DrawPanelShadow(surfaces.image.get(), surfaces.snapshot.get(), false);
    g_WaitBoxShown = 1;
    BuildWaitBox();
  }
  KitSurface* snapshot = surfaces.snapshot.get();
  if (!snapshot) return;
  snapshot->FillRect(kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, kPanelTop + kPanelHeight, PanelPixel());
  snapshot->DrawRect(kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, kPanelTop + kPanelHeight, WhitePixel());
  snapshot->DrawRect(220, 340, 580, 380, WhitePixel());  // the progress bar's frame
  g_WaitBoxLayer->Draw(snapshot);
  snapshot->Draw(g_Screen->Back(), 0, 0);
}
