#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/ImageWriter.h"

// A movie as the game plays it: pictures of one size at a fixed rate, and a
// mono sound track.
struct MovieSource {
  int width = 0;
  int height = 0;
  int framesPerSecond = 25;
  int frameCount = 0;
  // Draws picture n (0-based).
  Canvas (*drawFrame)(int n) = nullptr;
  int sampleRate = 22050;
  std::vector<int16_t> sound;
};

// Writes an AVI file: MPEG-4 part 2 video and 16-bit PCM sound, encoded with
// the FFmpeg libraries. False (with a message on stderr) on failure.
bool WriteAviMovie(const std::string& path, const MovieSource& movie);
