#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A plain RIFF WAVE file of 16-bit PCM samples (interleaved when channels > 1).
std::string MakeWavBytes(const std::vector<int16_t>& samples, int sampleRate, int channels);
// Writes it, creating the file's folder; false on failure.
bool WriteWavFile(const std::string& path, const std::vector<int16_t>& samples, int sampleRate, int channels);
