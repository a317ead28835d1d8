#pragma once
#include <cstdint>
#include <vector>

#include "common/ImageWriter.h"

// The intro movie's pictures and sound: a ball bounces onto a night court, then
// the game's title comes up over it.
constexpr int kIntroWidth = 400;
constexpr int kIntroHeight = 300;
constexpr int kIntroFramesPerSecond = 25;
constexpr int kIntroFrameCount = 100;  // four seconds
constexpr int kIntroSampleRate = 22050;

Canvas DrawIntroFrame(int n);
std::vector<int16_t> SynthIntroSound();
