/*
 * Builds short mono sound effects from plucked notes, noise and sine waves, and converts float
 * samples to 16-bit PCM. An effect starts as a silent buffer of its full length, gets its layers,
 * and is scaled to a fixed peak last, so the gains inside it matter only relative to each other.
 * Noise generators are seeded locally in the effects that need them, so calls share no state.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A fixed noise sequence, so every build writes the same files.
struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed) {}
  float Next() {
    // Unsigned arithmetic wraps at 32 bits, which this generator relies on.
    state = state * 1664525u + 1013904223u;
    // Drops the low 8 bits, the least random ones of such a generator, and maps the next 16 to -1
    // up to just under 1: 0 gives -1, 32768 gives 0.
    return static_cast<float>((state >> 8) & 0xFFFF) / 32768.0f - 1.0f;
  }
};

// A soft, slightly bright tone: the first three harmonics of phase (in cycles).
double Tone(double phase) {
  const double p = 2.0 * kPi * phase;
  return std::sin(p) + 0.3 * std::sin(2.0 * p) + 0.12 * std::sin(3.0 * p);
}

// Phase is in cycles: 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0 again.
double Triangle(double phase) {
  const double f = phase - std::floor(phase);
  return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
}

// Adds a plucked note: fast attack, exponential decay.
void AddPluck(std::vector<float>* out, int rate, double start, double length, double hz, double gain,
              double decay, bool triangle) {
  const size_t from = static_cast<size_t>(start * rate);
  const size_t count = static_cast<size_t>(length * rate);
  // A note running past the end of the buffer is cut there; the buffer never grows.
  for (size_t i = 0; i < count && from + i < out->size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The attack reaches full level after 5 ms (0.005 * 200 = 1); starting from zero avoids a jump
    // at the note's onset.
    const double env = std::min(1.0, t * 200.0) * std::exp(-t * decay);
    const double phase = hz * t;
    (*out)[from + i] += static_cast<float>(gain * env * (triangle ? Triangle(phase) : Tone(phase)));
  }
}

// Mixes decaying noise, and a sine when toneHz is above 0, into the buffer. The caller's generator
// advances by one step per sample, so successive hits sharing it get different noise.
void AddNoiseHit(std::vector<float>* out, int rate, double start, double length, double gain, double decay,
                 Noise* noise, double toneHz) {
  const size_t from = static_cast<size_t>(start * rate);
  float previous = 0.0f;
  for (size_t i = 0; i < static_cast<size_t>(length * rate) && from + i < out->size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const float n = noise->Next();
    const float bright = n - previous;  // a crude high-pass keeps the hiss crisp
    previous = n;
    const double tone = toneHz > 0 ? 0.5 * std::sin(2.0 * kPi * toneHz * t) : 0.0;
    (*out)[from + i] += static_cast<float>(gain * std::exp(-t * decay) * (0.5 * bright + tone));
  }
}

void Normalise(std::vector<float>* samples, float peak) {
  float most = 0.0f;
  for (float s : *samples) most = std::max(most, std::fabs(s));
  // Silence has no peak to scale by and is left as it is, which avoids dividing by zero.
  if (most > 0.0f)
    for (float& s : *samples) s *= peak / most;
}

}  // namespace

std::vector<float> SynthClick() {
  std::vector<float> out(static_cast<size_t>(0.04 * kEffectRate), 0.0f);
  Noise noise(11);
  AddNoiseHit(&out, kEffectRate, 0.0, 0.006, 0.8, 600.0, &noise, 0.0);
  AddPluck(&out, kEffectRate, 0.0, 0.04, 1900.0, 0.5, 120.0, false);
  Normalise(&out, 0.7f);
  return out;
}

std::vector<float> SynthSlide() {
  const double length = 0.3;
  std::vector<float> out(static_cast<size_t>(length * kEffectRate), 0.0f);
  Noise noise(23);
  double low = 0.0, phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    const double env = std::sin(kPi * t / length);
    // Moves a quarter of the way to each new noise value, which smooths out the high frequencies.
    low += 0.25 * (noise.Next() - low);  // a soft whoosh
    // The pitch glides from 300 to 750 Hz, so phase is summed step by step; multiplying the
    // current pitch by t would make it rise too fast.
    phase += (300.0 + 1500.0 * t) / kEffectRate;
    out[i] = static_cast<float>(env * (0.8 * low + 0.15 * std::sin(2.0 * kPi * phase)));
  }
  Normalise(&out, 0.6f);
  return out;
}

std::vector<float> SynthCombo() {
  std::vector<float> out(static_cast<size_t>(0.09 * kEffectRate), 0.0f);
  AddPluck(&out, kEffectRate, 0.0, 0.045, 1200.0, 0.5, 60.0, false);
  // Starts exactly where the first note's 0.045 s end, filling the rest of the buffer.
  AddPluck(&out, kEffectRate, 0.045, 0.045, 1600.0, 0.5, 60.0, false);
  Normalise(&out, 0.6f);
  return out;
}

std::vector<float> SynthBuzzer() {
  const double length = 0.9;
  std::vector<float> out(static_cast<size_t>(length * kEffectRate), 0.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    // Rises over 10 ms and fades over the last 50 ms, so neither end clicks.
    const double env = std::min({1.0, t / 0.01, (length - t) / 0.05});
    // A harsh, reedy tone: odd harmonics of two slightly apart pitches.
    double v = 0.0;
    // Harmonics 1, 3, 5, 7 and 9 weaken as 1/h; the 3 Hz between the two pitches makes the
    // fundamental beat three times a second.
    for (int h = 1; h <= 9; h += 2)
      v += (std::sin(2.0 * kPi * 196.0 * h * t) + std::sin(2.0 * kPi * 199.0 * h * t)) / h;
    out[i] = static_cast<float>(env * v);
  }
  Normalise(&out, 0.7f);
  return out;
}

// Clamps before scaling so that no sample overflows 16 bits; -1 becomes -32767, and -32768 is
// never produced.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  return pcm;
}
