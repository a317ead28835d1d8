#pragma once
// The fonts' alpha masks (".raw"): a 32-bit little-endian width and height, then
// one coverage byte per pixel (255 all glyph, 0 all background), rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

// Writes the mask, creating its folders. False (with a message on stderr) when the
// size does not match the bytes or the file cannot be written.
bool WriteAlphaMask(int width, int height, const std::vector<uint8_t>& coverage, const std::string& path);
