/*
 * Owns the program's window and shows a 16-bit picture in it. Flip copies the back surface to the
 * front one, and Present converts the front into a 32-bit streaming texture that the renderer
 * scales to the window. KitCreateMainWindow has to run before CreateFullScreen, which without a
 * window sets up the two surfaces only and still succeeds. The fades write each step into the
 * front surface, so it keeps the last picture even in a headless run.
 */
#include "platform/KitScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/KitCdAudio.h"
#include "platform/ImageFile.h"
#include "platform/KitClock.h"
#include "platform/KitPixels.h"

namespace {
// Null in a TARVOLA_HEADLESS run and after KitDestroyMainWindow; CreateFullScreen and
// KitSetWindowIcon take null to mean there is nothing to show.
SDL_Window* g_Window = nullptr;
// Time between two pictures of a fade.
constexpr uint32_t kFadeStepMs = 16;

bool EnvIsOne(const char* name) {
  const char* value = std::getenv(name);
  return value && std::strcmp(value, "1") == 0;
}

// SDL falls back to a driver without a screen when there is no display; only
// a run that asked for such a driver (SDL_VIDEODRIVER) may use one.
bool DisplayAvailable() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
    return driver != nullptr;
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  if (!wanted) return false;
  // The commas make the search match whole names in a list: with "x11,dummy" the driver "dummy" is
  // found as ",dummy,", but part of a name would not match.
  const std::string list = std::string(",") + wanted + ",";
  return list.find(std::string(",") + driver + ",") != std::string::npos;
}
}  // namespace

bool KitHeadless() {
  if (EnvIsOne("TARVOLA_HEADLESS")) return true;
  // Once video is up the running driver decides; before that only the environment can tell, and it
  // must be exactly "dummy". The offscreen driver does not count as headless, so it still gets a
  // renderer.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") == 0;
  }
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  return wanted && std::strcmp(wanted, "dummy") == 0;
}

bool KitCreateMainWindow(const char* title, int width, int height) {
  if (EnvIsOne("TARVOLA_HEADLESS")) return SDL_Init(SDL_INIT_EVENTS) == 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) < 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return false;
  }
  if (!DisplayAvailable()) {
    std::fprintf(stderr, "SDL: no display available\n");
    SDL_Quit();
    return false;
  }
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (!EnvIsOne("TARVOLA_WINDOWED") && !KitHeadless()) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  g_Window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!g_Window) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

bool KitSetWindowIcon(const std::string& fileName) {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  if (!g_Window || !ReadImageFileRgba(fileName, &width, &height, &pixels)) return false;
  // The SDL surface borrows the vector's memory, so pixels has to outlive icon; the pitch is in
  // bytes, four per pixel.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return false;
  SDL_SetWindowIcon(g_Window, icon);
  SDL_FreeSurface(icon);
  return true;
}

void KitDestroyMainWindow() {
  if (g_Window) SDL_DestroyWindow(g_Window);
  g_Window = nullptr;
  SDL_Quit();
}

struct KitScreen::Impl {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  int width = 0;
  int height = 0;

  ~Impl() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // SDL has already gone, and its objects with it
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
  }

  bool CreateTexture() {
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    return texture != nullptr;
  }

  // A 32-bit format the renderer takes as it is, so the one conversion is ours.
  void ChooseFormat() {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return;
    static constexpr Uint32 kWanted[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888,
                                         SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGR888};
    // The outer loop follows our own preference, so the earliest entry of kWanted wins whatever
    // order the renderer lists; with no match the format stays ARGB8888.
    for (Uint32 wanted : kWanted)
      for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == wanted) {
          format = wanted;
          return;
        }
  }

  void Present(const KitSurface& picture) {
    // Every picture shown, whatever overlay is up, also moves the music disc on.
    KitCdAudioService();
    // The size test keeps the conversion inside both picture and texture. Without a renderer, as
    // in a headless run, only the music call above has an effect.
    if (!renderer || picture.Width() != width || picture.Height() != height) return;
    void* pixels = nullptr;
    int pitch = 0;
    // A texture lost with its device is made again.
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
      if (!CreateTexture() || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    }
    const bool bgr = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
    // SDL gives the pitch in bytes, while the conversion counts 32-bit pixels, hence the division
    // by 4.
    KitConvert565To32(picture.Pixels(), picture.Pitch(), static_cast<uint32_t*>(pixels), pitch / 4, width,
                      height, bgr);
    SDL_UnlockTexture(texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
};

KitScreen::KitScreen() : m_Impl(std::make_unique<Impl>()) {}

KitScreen::~KitScreen() = default;

int KitScreen::CreateFullScreen(int width, int height, int bits, int) {
  if (bits != 16 || !m_Front.Create(this, width, height) || !m_Back.Create(this, width, height)) return -1;
  m_Impl->width = width;
  m_Impl->height = height;
  if (!g_Window || KitHeadless()) return 0;  // nothing to show: the front surface alone records the picture
  // SDL reads the vsync hint when it creates the renderer and the scale quality when it creates a
  // texture, so both are set before either exists.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  m_Impl->renderer = SDL_CreateRenderer(g_Window, -1, SDL_RENDERER_ACCELERATED);
  if (!m_Impl->renderer) m_Impl->renderer = SDL_CreateRenderer(g_Window, -1, SDL_RENDERER_SOFTWARE);
  if (!m_Impl->renderer) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return -1;
  }
  SDL_RenderSetLogicalSize(m_Impl->renderer, width, height);
  m_Impl->ChooseFormat();
  if (!m_Impl->CreateTexture()) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return -1;
  }
  m_Impl->Present(m_Front);
  return 0;
}

void KitScreen::Flip() {
  if (m_Back.Empty() || m_Front.Empty()) return;
  // One block copy is enough because rows have no padding and CreateFullScreen gave both surfaces
  // the same size.
  std::copy_n(m_Back.Pixels(), static_cast<size_t>(m_Back.Width()) * m_Back.Height(), m_Front.Lock());
  m_Impl->Present(m_Front);
}

void KitScreen::PresentFront() { m_Impl->Present(m_Front); }

// Scales the untouched back surface into the front by elapsed time, not by step count, so a slow
// machine shows fewer steps in the same time. With ms = 1000, 250 ms gives 250 * 256 / 1000 = 64,
// a quarter of full brightness. The loop ends before 256, so Flip puts up the exact picture; ms =
// 0 goes straight to it.
void KitScreen::FadeIn(uint32_t ms) {
  if (m_Back.Empty() || m_Front.Empty()) return;
  const size_t count = static_cast<size_t>(m_Back.Width()) * m_Back.Height();
  const uint32_t start = KitTicks();
  for (uint32_t elapsed = 0; elapsed < ms; elapsed = KitTicks() - start) {
    KitScale565(m_Back.Pixels(), m_Front.Lock(), count, static_cast<int>(uint64_t{elapsed} * 256 / ms));
    m_Impl->Present(m_Front);
    KitSleep(kFadeStepMs);
  }
  Flip();
}

void KitScreen::FadeOut(uint32_t ms) {
  if (m_Front.Empty()) return;
  const size_t count = static_cast<size_t>(m_Front.Width()) * m_Front.Height();
  // Each step scales from this copy, because the front surface is overwritten every time and
  // scaling it in place would darken it cumulatively. At 250 of 1000 ms the factor is 256 - 64 =
  // 192.
  const std::vector<uint16_t> shown(m_Front.Pixels(), m_Front.Pixels() + count);
  const uint32_t start = KitTicks();
  for (uint32_t elapsed = 0; elapsed < ms; elapsed = KitTicks() - start) {
    KitScale565(shown.data(), m_Front.Lock(), count, 256 - static_cast<int>(uint64_t{elapsed} * 256 / ms));
    m_Impl->Present(m_Front);
    KitSleep(kFadeStepMs);
  }
  m_Front.Fill(0);
  m_Impl->Present(m_Front);
}

void KitScreen::ForgetSurfaces() {
  // Surfaces live in plain memory and are not registered with the display:
  // there is no list to drop, and every surface stays valid after the display goes.
}
