#pragma once
#include <string>
#include <vector>

// True when this machine's FFmpeg has a Vorbis encoder.
bool HaveVorbisEncoder();
// Encodes mono float samples as an Ogg Vorbis file; false on failure.
bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int sampleRate);
