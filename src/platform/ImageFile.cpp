#include "platform/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/KitFiles.h"

const char kImageKey[kImageKeyLength + 1] = "Tarvola*Spicchi&Parquet~Retina#7";

void ScrambleImageBytes(std::string* bytes) {
  const size_t n = std::min(bytes->size(), static_cast<size_t>(kImageKeyLength));
  for (size_t i = 0; i < n; ++i) (*bytes)[i] = static_cast<char>((*bytes)[i] ^ kImageKey[i]);
}

namespace {

// A TGA has no magic number at its start; the one SDL_image cannot guess is told by
// its footer, which ends "TRUEVISION-XFILE.\0".
bool HasTgaFooter(const std::string& bytes) {
  static constexpr char kSignature[] = "TRUEVISION-XFILE";
  constexpr size_t kSignatureLength = sizeof kSignature - 1;
  constexpr size_t kFooterLength = 26;
  return bytes.size() >= kFooterLength &&
         std::memcmp(bytes.data() + bytes.size() - 18, kSignature, kSignatureLength) == 0;
}

std::vector<std::string> g_UnreadImageFiles;

bool RefuseImage(const std::string& fileName) {
  if (std::find(g_UnreadImageFiles.begin(), g_UnreadImageFiles.end(), fileName) == g_UnreadImageFiles.end())
    g_UnreadImageFiles.push_back(fileName);
  return false;
}

SDL_Surface* DecodeImage(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  return HasTgaFooter(bytes) ? IMG_LoadTyped_RW(rw, 1, "TGA") : IMG_Load_RW(rw, 1);
}

}  // namespace

bool ReadImageFile(const std::string& fileName, int* width, int* height, std::vector<uint16_t>* pixels) {
  const std::string path = KitFindDataFile(fileName);
  std::string bytes;
  if (path.empty() || !KitReadFile(path, &bytes)) return RefuseImage(fileName);
  // Shorter than the scrambled block: not a picture file of the game.
  if (bytes.size() < static_cast<size_t>(kImageKeyLength)) return RefuseImage(fileName);
  ScrambleImageBytes(&bytes);

  SDL_Surface* decoded = DecodeImage(bytes);
  if (!decoded) {
    std::fprintf(stderr, "Error: CDXImage - Unsupported Image type. (%s)\n", fileName.c_str());
    return RefuseImage(fileName);
  }
  SDL_Surface* rgb565 = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB565, 0);
  SDL_FreeSurface(decoded);
  if (!rgb565) return false;

  const int w = rgb565->w;
  const int h = rgb565->h;
  std::vector<uint16_t> out(static_cast<size_t>(w) * h);
  SDL_LockSurface(rgb565);
  for (int y = 0; y < h; ++y)
    std::memcpy(out.data() + static_cast<size_t>(y) * w,
                static_cast<const uint8_t*>(rgb565->pixels) + static_cast<size_t>(y) * rgb565->pitch,
                static_cast<size_t>(w) * sizeof(uint16_t));
  SDL_UnlockSurface(rgb565);
  SDL_FreeSurface(rgb565);

  *width = w;
  *height = h;
  *pixels = std::move(out);
  return true;
}

const std::vector<std::string>& UnreadImageFiles() { return g_UnreadImageFiles; }
