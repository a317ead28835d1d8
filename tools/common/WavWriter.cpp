/*
 * Builds a WAV file in memory, a 44-byte header followed by the samples, and writes it to disk in
 * one go. Numbers are put out byte by byte, so the result does not depend on the machine's byte
 * order.
 */
#include "common/WavWriter.h"

#include <filesystem>
#include <fstream>

namespace {

// Lowest byte first, as RIFF requires: 0x00000010 becomes 10 00 00 00.
void Put32(std::string* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void Put16(std::string* out, uint16_t v) {
  out->push_back(static_cast<char>(v & 0xFF));
  out->push_back(static_cast<char>(v >> 8));
}

}  // namespace

std::string MakeWavBytes(const std::vector<int16_t>& samples, int sampleRate, int channels) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36, plus the samples.
  Put32(&out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(&out, 16);
  Put16(&out, 1);  // PCM
  Put16(&out, static_cast<uint16_t>(channels));
  Put32(&out, static_cast<uint32_t>(sampleRate));
  // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
  Put32(&out, static_cast<uint32_t>(sampleRate * channels * 2));
  Put16(&out, static_cast<uint16_t>(channels * 2));
  Put16(&out, 16);
  out += "data";
  Put32(&out, dataBytes);
  for (int16_t s : samples) Put16(&out, static_cast<uint16_t>(s));
  return out;
}

bool WriteWavFile(const std::string& path, const std::vector<int16_t>& samples, int sampleRate,
                  int channels) {
  std::error_code ec;
  const std::filesystem::path p(path);
  // The error code only keeps this from throwing; a folder that could not be made shows up as a
  // failed open, and the stream's state then returns false.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = MakeWavBytes(samples, sampleRate, channels);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}
