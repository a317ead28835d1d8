/*
 * Reads scrambled picture files into tightly packed pixel arrays. Both public readers go through
 * ReadConverted, which finds the file, undoes the XOR on its first bytes, lets SDL_image decode it
 * and converts the result to the requested format; Rows then copies the pixels out. Refused names
 * collect in a list that lasts for the whole run. The output arguments are written only once the
 * conversion has succeeded.
 */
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
  // The signature's 16 characters are followed by a dot and a zero byte, so it starts 18 bytes
  // before the end; the size check keeps that offset inside the buffer.
  return bytes.size() >= kFooterLength &&
         std::memcmp(bytes.data() + bytes.size() - 18, kSignature, kSignatureLength) == 0;
}

std::vector<std::string> g_UnreadImageFiles;

SDL_Surface* RefuseImage(const std::string& fileName) {
  if (std::find(g_UnreadImageFiles.begin(), g_UnreadImageFiles.end(), fileName) == g_UnreadImageFiles.end())
    g_UnreadImageFiles.push_back(fileName);
  return nullptr;
}

// The stream only points into the string, which must stay alive until decoding ends. The argument
// 1 makes SDL_image close the stream on success and failure alike.
SDL_Surface* DecodeImage(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  return HasTgaFooter(bytes) ? IMG_LoadTyped_RW(rw, 1, "TGA") : IMG_Load_RW(rw, 1);
}

// The file's picture in SDL's format, or null as ReadImageFile explains.
SDL_Surface* ReadConverted(const std::string& fileName, Uint32 format) {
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
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, format, 0);
  SDL_FreeSurface(decoded);
  return converted;
}

// Copies the surface's rows, bytesPerPixel each pixel, without the pitch's padding.
template <typename Pixel>
std::vector<Pixel> Rows(SDL_Surface* surface, int perPixel) {
  // A 3-pixel RGB565 row holds 6 bytes, but SDL may pad it to a pitch of 8: the source then
  // advances by 8 and the output by 6.
  const size_t rowBytes = static_cast<size_t>(surface->w) * perPixel * sizeof(Pixel);
  std::vector<Pixel> out(static_cast<size_t>(surface->w) * surface->h * perPixel);
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y)
    std::memcpy(reinterpret_cast<uint8_t*>(out.data()) + static_cast<size_t>(y) * rowBytes,
                static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                rowBytes);
  SDL_UnlockSurface(surface);
  return out;
}

}  // namespace

bool ReadImageFile(const std::string& fileName, int* width, int* height, std::vector<uint16_t>* pixels) {
  SDL_Surface* rgb565 = ReadConverted(fileName, SDL_PIXELFORMAT_RGB565);
  if (!rgb565) return false;
  *width = rgb565->w;
  *height = rgb565->h;
  *pixels = Rows<uint16_t>(rgb565, 1);
  SDL_FreeSurface(rgb565);
  return true;
}

bool ReadImageFileRgba(const std::string& fileName, int* width, int* height, std::vector<uint8_t>* pixels) {
  // RGBA32 means red, green, blue, alpha in memory on either byte order, so each pixel fills four
  // elements of the vector.
  SDL_Surface* rgba = ReadConverted(fileName, SDL_PIXELFORMAT_RGBA32);
  if (!rgba) return false;
  *width = rgba->w;
  *height = rgba->h;
  *pixels = Rows<uint8_t>(rgba, 4);
  SDL_FreeSurface(rgba);
  return true;
}

const std::vector<std::string>& UnreadImageFiles() { return g_UnreadImageFiles; }
