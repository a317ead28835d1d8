/*
 * Builds, lays down and saves pictures that carry a coverage value beside each pixel's colour. A
 * new layer is black and fully clear; pasting scales its coverage by the opacity and blends pixel
 * by pixel, so parts beyond the canvas edge drop out. Saving packs colour and coverage into RGBA
 * bytes, has a plain PNG written at the target path, then reads it back, scrambles it and writes
 * it over the same file.
 */
#include "common/Layer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/ImageFile.h"

Layer MakeLayer(int width, int height) {
  return Layer{MakeCanvas(width, height), std::vector<float>(static_cast<size_t>(width) * height, 0.0f)};
}

void PasteLayer(Canvas* canvas, const Layer& layer, int x, int y, float opacity) {
  for (int j = 0; j < layer.colour.height; ++j)
    for (int i = 0; i < layer.colour.width; ++i) {
      const float a = layer.alpha[static_cast<size_t>(j) * layer.colour.width + i] * opacity;
      if (a > 0) CanvasBlendPixel(canvas, x + i, y + j, CanvasPixel(layer.colour, i, j), a);
    }
}

bool WriteScrambledLayer(const Layer& layer, const std::string& path) {
  const int width = layer.colour.width, height = layer.colour.height;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < layer.alpha.size(); ++i) {
    for (int k = 0; k < 3; ++k) rgba[i * 4 + k] = layer.colour.rgb[i * 3 + k];
    // Clamping first keeps the value within a byte; a coverage of 0.5 gives 127.5, rounded to 128.
    rgba[i * 4 + 3] = static_cast<uint8_t>(std::lround(std::clamp(layer.alpha[i], 0.0f, 1.0f) * 255.0f));
  }
  const std::filesystem::path target(path);
  std::error_code error;
  // The error is not looked at here, as a folder that could not be made shows up as a failed save
  // below.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  // SDL_image writes the PNG; the file is then read back and its first bytes scrambled.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  // The surface only borrows the memory of rgba, which therefore has to live until the surface is
  // freed.
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  std::string bytes;
  if (saved) {
    std::ifstream in(target, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Empty covers both a failed save and a file that could not be read back.
  if (bytes.empty()) {
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), SDL_GetError());
    return false;
  }
  ScrambleImageBytes(&bytes);
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out) || (std::fprintf(stderr, "cannot write %s\n", path.c_str()), false);
}
