// tarvola-gen-sounds <source data folder> <output data folder>
// Writes the interface sounds (Sounds/001.rvk click, 002.rvk slide, 003.rvk combo: plain
// WAVE files), the live match's period-end buzzer (Sounds/004.WAV) and the music disc
// (CD/Track01.ogg ... Track08.ogg, or .wav when this machine's FFmpeg cannot encode Vorbis).
#include <cstdio>
#include <filesystem>
#include <string>

#include "OggWriter.h"
#include "Synth.h"
#include "common/WavWriter.h"

namespace {

// The disc's eight pieces and their lengths in seconds: a short opening piece,
// then the seven long ones, each in the middle of the length the options
// screen knows its title by. Half a second over, so the whole seconds read back
// from the file are these.
constexpr double kTrackSeconds[] = {60.5, 415.5, 455.5, 330.5, 366.5, 321.5, 414.5, 354.5};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source data folder> <output data folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  const struct {
    const char* name;
    std::vector<float> (*make)();
  } effects[] = {{"Sounds/001.rvk", SynthClick},
                 {"Sounds/002.rvk", SynthSlide},
                 {"Sounds/003.rvk", SynthCombo},
                 {"Sounds/004.WAV", SynthBuzzer}};
  for (const auto& effect : effects) {
    if (!WriteWavFile(out + "/" + effect.name, ToPcm16(effect.make()), kEffectRate, 1)) {
      std::fprintf(stderr, "cannot write %s\n", effect.name);
      return 1;
    }
  }

  std::error_code ec;
  std::filesystem::create_directories(out + "/CD", ec);
  const bool ogg = HaveVorbisEncoder();
  if (!ogg) std::fprintf(stderr, "no Vorbis encoder: writing the CD tracks as WAVE files\n");
  int track = 1;
  for (double seconds : kTrackSeconds) {
    char name[32];
    std::snprintf(name, sizeof name, "CD/Track%02d.%s", track, ogg ? "ogg" : "wav");
    const std::vector<float> music = SynthTrack(track, seconds);
    const std::string path = out + "/" + name;
    const bool written =
        ogg ? WriteOggVorbis(path, music, kMusicRate) : WriteWavFile(path, ToPcm16(music), kMusicRate, 1);
    if (!written) {
      std::fprintf(stderr, "cannot write %s\n", name);
      return 1;
    }
    ++track;
  }
  return 0;
}
