#pragma once
// A driver's screenshot (a plain PNG) read back through the game's own
// picture reader, as its RGB565 pixels row by row.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"
#include "platform/ImageFile.h"
#include "platform/KitFiles.h"

inline std::vector<uint16_t> ReadDriveShot(const std::filesystem::path& png, int* width, int* height) {
  std::string bytes = DriveReadFile(png);
  ScrambleImageBytes(&bytes);
  const std::string picture = png.string() + ".rvk";
  std::vector<uint16_t> pixels;
  if (!KitWriteFileAtomic(picture, bytes) || !ReadImageFile(picture, width, height, &pixels)) *width = 0;
  return pixels;
}
