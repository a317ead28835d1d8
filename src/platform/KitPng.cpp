/*
 * Wraps the surface's RGB565 pixels, converts them to 24-bit RGB and has SDL_image write that
 * copy; an empty surface fails.
 */
#include "platform/KitPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/KitSurface.h"

bool KitSavePng(const KitSurface& surface, const std::string& path) {
  if (surface.Empty()) return false;
  // Pitch() counts pixels and SDL wants bytes, hence the doubling; the wrapper only borrows the
  // pixels.
  SDL_Surface* wrapped =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint16_t*>(surface.Pixels()), surface.Width(),
                                         surface.Height(), 16, surface.Pitch() * 2, SDL_PIXELFORMAT_RGB565);
  if (!wrapped) return false;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(wrapped, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(wrapped);
  if (!rgb) return false;
  const bool ok = IMG_SavePNG(rgb, path.c_str()) == 0;
  SDL_FreeSurface(rgb);
  return ok;
}
