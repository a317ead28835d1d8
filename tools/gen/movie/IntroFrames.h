#pragma once
#include <cstdint>
#include <vector>

#include "common/ImageWriter.h"

// The intro movie's pictures and sound: a ball bounces onto a night court and
// comes to rest on the centre spot as the "O" of the wordmark, which unrolls round it.
constexpr int kIntroWidth = 800;
constexpr int kIntroHeight = 600;
constexpr int kIntroFramesPerSecond = 25;
constexpr int kIntroFrameCount = 100;  // four seconds
constexpr int kIntroSampleRate = 22050;

Canvas DrawIntroFrame(int n);
std::vector<int16_t> SynthIntroSound();
