#pragma once
#include <cstdint>
#include <vector>

// The sound generator's synthesiser: effects and music as float samples in -1..1.
constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 22050;

std::vector<float> SynthClick();
std::vector<float> SynthSlide();
std::vector<float> SynthCombo();
// The period-end buzzer of the live match.
std::vector<float> SynthBuzzer();
// One piece of the music disc (track 1 to 8), exactly the given length.
std::vector<float> SynthTrack(int track, double seconds);

std::vector<int16_t> ToPcm16(const std::vector<float>& samples);
