// tarvola-gen-movie <source data folder> <output data folder>
// Writes the intro movie, Graphics/Movie/001.avi.
#include <cstdio>
#include <filesystem>
#include <string>

#include "gen/movie/AviWriter.h"
#include "gen/movie/IntroFrames.h"

// Returns 2 for a wrong argument count, 1 when the movie fails and 0 on success. The first folder
// is required but not read.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source data folder> <output data folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[2]) + "/Graphics/Movie";
  std::error_code ec;
  // The error code keeps this call from throwing, and a folder that already exists is not an
  // error.
  std::filesystem::create_directories(folder, ec);
  MovieSource movie;
  movie.width = kIntroWidth;
  movie.height = kIntroHeight;
  movie.framesPerSecond = kIntroFramesPerSecond;
  movie.frameCount = kIntroFrameCount;
  movie.drawFrame = DrawIntroFrame;
  movie.sampleRate = kIntroSampleRate;
  movie.sound = SynthIntroSound();
  return WriteAviMovie(folder + "/001.avi", movie) ? 0 : 1;
}
