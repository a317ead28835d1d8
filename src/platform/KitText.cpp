/*
 * Converts text between UTF-8 and Windows-1252, with Unicode code points as the step in between.
 * Decoding and validation share one strict sequence reader, whose length of 0 means malformed: the
 * decoder then substitutes a replacement character, while the validator gives up. Nothing here
 * keeps state, so the calls may come in any order. A round trip can lose characters, because those
 * without a Windows-1252 code turn into '?'.
 */
#include "platform/KitText.h"

#include "platform/KitEvents.h"

namespace {
constexpr uint32_t kReplacement = 0xFFFD;

// Code points of the Windows-1252 codes 0x80..0x9F (0: unused code).
constexpr uint32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Length of the UTF-8 sequence starting at text[i] and its code point; 0 when malformed.
int DecodeOne(const std::string& text, size_t i, uint32_t* codePoint) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int length = 0;
  uint32_t cp = 0;
  if (lead < 0x80) {
    *codePoint = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  // Must come before the loop, which reads the continuation bytes without checking the end of the
  // text.
  if (i + length > text.size()) return 0;
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Refuse overlong forms, surrogates and values past Unicode.
  static constexpr uint32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  // The minimum is indexed by sequence length: C0 80 decodes to 0, below the 0x80 that two bytes
  // require, so it is refused.
  if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  *codePoint = cp;
  return length;
}

// Example: U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(uint32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}
}  // namespace

std::vector<uint32_t> KitDecodeUtf8(const std::string& text) {
  std::vector<uint32_t> codePoints;
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = 0;
    const int length = DecodeOne(text, i, &cp);
    codePoints.push_back(length ? cp : kReplacement);
    // A malformed sequence advances by one byte only, so decoding can pick up again at the next
    // valid lead. A text ending in the cut-off pair E2 82 gives two replacements.
    i += length ? length : 1;
  }
  return codePoints;
}

bool KitIsUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = 0;
    const int length = DecodeOne(text, i, &cp);
    if (!length) return false;
    i += length;
  }
  return true;
}

// 0 doubles as "no code", so code point 0 itself cannot be told apart from an unmapped one. 0x7F
// and the code points 0x80 to 0x9F have no mapping either.
int KitUnicodeToCp1252(uint32_t codePoint) {
  if (codePoint == 8 || codePoint == 9 || codePoint == 13) return static_cast<int>(codePoint);
  if ((codePoint >= 0x20 && codePoint <= 0x7E) || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<int>(codePoint);
  // Searches the table backwards from value to index: U+20AC sits at index 0 and gives 0x80.
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] != 0 && kCp1252High[i] == codePoint) return 0x80 + i;
  return 0;
}

uint32_t KitCp1252ToUnicode(unsigned char code) {
  if (code >= 0x80 && code <= 0x9F) return kCp1252High[code - 0x80] ? kCp1252High[code - 0x80] : kReplacement;
  return code;
}

std::string KitUtf8ToCp1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (uint32_t cp : KitDecodeUtf8(text)) {
    const int code = KitUnicodeToCp1252(cp);
    // Malformed input ends up here as well: its U+FFFD has no Windows-1252 code.
    out.push_back(code != 0 ? static_cast<char>(code) : '?');
  }
  return out;
}

std::string KitCp1252ToUtf8(const std::string& text) {
  std::string out;
  // Only a starting size, since bytes from 0x80 up grow to two or three.
  out.reserve(text.size());
  for (char c : text) AppendUtf8(KitCp1252ToUnicode(static_cast<unsigned char>(c)), &out);
  return out;
}
