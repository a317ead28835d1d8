// Per-pixel alpha masks: the fonts' ".raw" files and the masked draw of their glyphs.
#include <cstddef>
#include <string>

#include "platform/KitClip.h"
#include "platform/KitFiles.h"
#include "platform/KitPixel565.h"
#include "platform/KitSurface.h"

namespace {

// Builds the value from the highest byte down, so the result does not depend on the machine's byte
// order. The cast to uint8_t stops a char above 0x7F from sign-extending over the upper bits.
// Bytes 40 01 00 00 (hex) give 320. The caller must make sure that four bytes exist at `at`.
uint32_t ReadLittleEndian32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
  return v;
}

constexpr size_t kMaskHeaderBytes = 8;

}  // namespace

int KitSurface::LoadAlphaMask(const std::string& maskFile) {
  const std::string path = KitFindDataFile(maskFile);
  std::string bytes;
  if (path.empty() || !KitReadFile(path, &bytes) || bytes.size() < kMaskHeaderBytes) return -1;
  const uint32_t width = ReadLittleEndian32(bytes, 0);
  const uint32_t height = ReadLittleEndian32(bytes, 4);
  // The mask must cover exactly this surface.
  if (Empty() || width != static_cast<uint32_t>(m_Width) || height != static_cast<uint32_t>(m_Height))
    return -1;
  const size_t count = static_cast<size_t>(width) * height;
  // The header check above keeps this subtraction from wrapping. Surplus bytes after width *
  // height are ignored, and a refusal leaves any earlier mask in place.
  if (bytes.size() - kMaskHeaderBytes < count) return -1;
  m_AlphaMask.assign(bytes.begin() + kMaskHeaderBytes, bytes.begin() + kMaskHeaderBytes + count);
  return 0;
}

void KitSurface::DrawMasked(KitSurface* target, int x, int y, const KitRect* src) const {
  if (m_AlphaMask.empty()) {
    Draw(target, x, y, src);
    return;
  }
  const KitClippedCopy c = ClipCopy(*this, *target, x, y, src);
  if (c.Empty()) return;
  for (int row = 0; row < c.height; ++row) {
    // One offset indexes both the pixels and the mask, so the mask's row width has to equal
    // Pitch().
    const size_t from = static_cast<size_t>(c.srcY + row) * Pitch() + c.srcX;
    const uint16_t* s = Pixels() + from;
    const uint8_t* m = m_AlphaMask.data() + from;
    uint16_t* d = target->Lock() + static_cast<size_t>(c.dstY + row) * target->Pitch() + c.dstX;
    for (int i = 0; i < c.width; ++i) {
      // Full coverage copies and zero coverage skips, so only partial values pay for a blend.
      if (m[i] == 255)
        d[i] = s[i];
      else if (m[i] != 0)
        d[i] = KitCover565(d[i], s[i], m[i]);
    }
  }
}
