/*
 * Builds the header and pixels in one memory buffer and opens the file only after the size check,
 * so a rejected mask leaves an existing file as it was.
 */
#include "common/AlphaMaskWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void AppendLittleEndian32(std::string* bytes, uint32_t value) {
  // Low byte first whatever the host's byte order: 300 is stored as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) bytes->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteAlphaMask(int width, int height, const std::vector<uint8_t>& coverage, const std::string& path) {
  // The cast makes the product a size_t, so large dimensions do not overflow int.
  if (width <= 0 || height <= 0 || coverage.size() != static_cast<size_t>(width) * height) {
    std::fprintf(stderr, "mask %s: %d x %d does not match %zu bytes\n", path.c_str(), width, height,
                 coverage.size());
    return false;
  }
  std::string bytes;
  bytes.reserve(8 + coverage.size());
  AppendLittleEndian32(&bytes, static_cast<uint32_t>(width));
  AppendLittleEndian32(&bytes, static_cast<uint32_t>(height));
  bytes.append(coverage.begin(), coverage.end());
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A failure here is not reported on its own; the stream below then cannot open and the write
  // check reports it.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.good()) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}
