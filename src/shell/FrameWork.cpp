/*
 * Gives the frame steps their shared tools: off-screen surfaces, frozen pictures of the screen,
 * cross-fades, layer switching and the frame's mouse reading. An overlay freezes the screen into
 * its own OverlaySurfaces, switches off the layers under it, redraws the frozen picture each frame
 * and frees it on closing.
 */
#include "shell/FrameWork.h"

#include "db/QueryText.h"
#include "platform/KitScreen.h"
#include "shell/Blend.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MouseCursor.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr int kToolbarLayerNumber = 2;

}  // namespace

OverlaySurfaces g_FadeSurfaces;
OverlaySurfaces g_MessageBoxSurfaces;
OverlaySurfaces g_InfoBoxSurfaces;
OverlaySurfaces g_PopupSurfaces;
OverlaySurfaces g_WaitBoxSurfaces;
OverlaySurfaces g_DropDownSurfaces;

// Returns null when the surface can't be created, so callers test the result or pass it to
// DrawIfAny or BlendWorkSurfaces, which skip null.
std::unique_ptr<KitSurface> NewWorkSurface(int width, int height) {
  auto surface = std::make_unique<KitSurface>();
  if (!surface->Create(g_Screen, width, height, KitMemorySystem)) return nullptr;
  return surface;
}

std::unique_ptr<KitSurface> FreezeScreen(int lastLayer) {
  std::unique_ptr<KitSurface> snapshot = NewWorkSurface(kFrameWidth, kFrameHeight);
  if (!snapshot) return nullptr;
  if (g_Background) g_Background->Draw(snapshot.get(), 0, 0);
  // Ascending order puts higher layers on top; FreezeScreen(3) leaves out layer 4, the picker's.
  for (int number = 1; number <= lastLayer; ++number)
    if (GuiContainer* layer = Layer(number)) layer->Draw(snapshot.get());
  return snapshot;
}

void DrawIfAny(const std::unique_ptr<KitSurface>& surface, KitSurface* target, int x, int y) {
  if (surface) surface->Draw(target, x, y);
}

void ActivateLayers(int first, int last, bool active) {
  for (int number = first; number <= last; ++number) {
    // A running drop-down gives the toolbar its input back itself, when it ends.
    if (active && number == kToolbarLayerNumber && g_ToolbarDropState == 1) continue;
    if (GuiContainer* layer = Layer(number)) layer->Activate(active);
  }
}

// The mix stays in target, so a fade that calls this each frame with alpha 50, 100 and so on up to
// 250 blends into the previous frame's result, not into the first picture.
void BlendWorkSurfaces(KitSurface* target, KitSurface* source, int alpha) {
  if (!target || !source) return;
  // Work surfaces are the kit's RGB565 surfaces.
  const int format = SurfacePixelFormat(16, 0xF800, 0x07E0, 0x001F);
  if (g_HasMmx)
    BlendSurfaceRectMmx(BlendViewOf(target), BlendViewOf(source), 0, 0, nullptr, alpha, format);
  else
    BlendSurfaceRect(BlendViewOf(target), BlendViewOf(source), 0, 0, nullptr, alpha, format);
}

uint16_t WhitePixel() { return static_cast<uint16_t>(RgbToPixel(255, 255, 255)); }

uint16_t PanelPixel() { return static_cast<uint16_t>(RgbToPixel(0, 0, 60)); }

void PollMouse() {
  // Without a cursor the last reading stands.
  if (!g_Cursor) return;
  const MouseState mouse = g_Cursor->Poll();
  g_MouseX = mouse.x;
  g_MouseY = mouse.y;
  g_CursorShape = mouse.shape;
  g_MouseButtons = mouse.buttons;
}

MouseState FrameMouse() {
  MouseState mouse;
  mouse.x = g_MouseX;
  mouse.y = g_MouseY;
  mouse.shape = g_CursorShape;
  mouse.buttons = g_MouseButtons;
  return mouse;
}
