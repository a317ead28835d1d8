// The music disc's pieces. Each track has its own key, mode, tempo, chord
// progressions, melody and instruments, and is laid out in sections: an intro,
// two themes, a variation of them every 30 to 60 seconds (another key, another
// lead instrument, another accompaniment), breaks, and an ending that lets the
// last chord ring. Everything is drawn from the track's own fixed sequence, so
// every build writes the same music.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Synth.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTableSize = 2048;

// A fixed sequence of the track's own.
struct Dice {
  uint32_t state;
  explicit Dice(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  float Noise() { return static_cast<float>(Next() & 0xFFFF) / 32768.0f - 1.0f; }
};

// Instruments: one cycle of a wave, built once from its harmonics.
enum Wave { WaveSoft, WaveTriangle, WaveSquare, WaveSaw, WaveOrgan, WaveBell, WaveCount };

using Table = std::array<float, kTableSize>;

const std::array<Table, WaveCount>& Tables() {
  static const std::array<Table, WaveCount> tables = [] {
    std::array<Table, WaveCount> t{};
    for (int i = 0; i < kTableSize; ++i) {
      const double p = 2.0 * kPi * i / kTableSize;
      auto partials = [p](std::initializer_list<std::pair<int, double>> list) {
        double v = 0.0;
        for (auto [h, a] : list) v += a * std::sin(h * p);
        return static_cast<float>(v);
      };
      t[WaveSoft][i] = partials({{1, 1.0}, {2, 0.3}, {3, 0.12}});
      t[WaveTriangle][i] = partials({{1, 1.0}, {3, -1.0 / 9}, {5, 1.0 / 25}, {7, -1.0 / 49}});
      t[WaveSquare][i] = partials({{1, 1.0}, {3, 1.0 / 3}, {5, 1.0 / 5}, {7, 1.0 / 7}, {9, 1.0 / 9}}) * 0.8f;
      t[WaveSaw][i] = partials({{1, 1.0}, {2, 0.5}, {3, 1.0 / 3}, {4, 0.25}, {5, 0.2}, {6, 1.0 / 6}}) * 0.7f;
      t[WaveOrgan][i] = partials({{1, 1.0}, {2, 0.6}, {4, 0.35}, {8, 0.12}}) * 0.8f;
      t[WaveBell][i] = partials({{1, 1.0}, {3, 0.4}, {5, 0.25}, {7, 0.15}}) * 0.8f;
    }
    return t;
  }();
  return tables;
}

struct Voice {
  Wave wave;
  double attack;   // seconds
  double decay;    // per second (exponential)
  double release;  // seconds after the note's length
  double gain;
};

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds one note; it stops when it has died away.
void AddNote(std::vector<float>* out, double start, double length, int midi, const Voice& v,
             double gain = 1.0) {
  const Table& table = Tables()[v.wave];
  const size_t from = static_cast<size_t>(start * kMusicRate);
  const size_t held = static_cast<size_t>(length * kMusicRate);
  const size_t total = held + static_cast<size_t>(v.release * kMusicRate);
  const double step = NoteHz(midi) * kTableSize / kMusicRate;
  const double fall = std::exp(-v.decay / kMusicRate);
  const double releaseFall = std::exp(-6.0 / (std::max(0.01, v.release) * kMusicRate));
  const double rise = 1.0 / std::max(1.0, v.attack * kMusicRate);
  double phase = 0.0, env = 0.0, level = v.gain * gain, decayed = 1.0;
  for (size_t i = 0; i < total && from + i < out->size(); ++i) {
    env = std::min(1.0, env + rise);
    decayed *= i < held ? fall : releaseFall;
    const double e = env * decayed;
    if (i > held && e < 1e-4) break;
    (*out)[from + i] += static_cast<float>(level * e * table[static_cast<size_t>(phase) & (kTableSize - 1)]);
    phase += step;
  }
}

void AddKick(std::vector<float>* out, double start, double gain) {
  const size_t from = static_cast<size_t>(start * kMusicRate);
  double phase = 0.0, env = gain;
  const double fall = std::exp(-14.0 / kMusicRate);
  for (size_t i = 0; i < static_cast<size_t>(0.2 * kMusicRate) && from + i < out->size(); ++i) {
    const double t = static_cast<double>(i) / kMusicRate;
    phase += (45.0 + 80.0 * std::exp(-t * 30.0)) / kMusicRate;
    (*out)[from + i] += static_cast<float>(
        env * Tables()[WaveSoft][static_cast<size_t>(phase * kTableSize) & (kTableSize - 1)]);
    env *= fall;
  }
}

// A snare, hat or shaker: bright noise with an optional body tone.
void AddHit(std::vector<float>* out, double start, double length, double gain, double decay, double toneHz,
            Dice* dice) {
  const size_t from = static_cast<size_t>(start * kMusicRate);
  float previous = 0.0f;
  double env = gain, phase = 0.0;
  const double fall = std::exp(-decay / kMusicRate);
  const double step = toneHz * kTableSize / kMusicRate;
  for (size_t i = 0; i < static_cast<size_t>(length * kMusicRate) && from + i < out->size(); ++i) {
    const float n = dice->Noise();
    const float bright = n - previous;
    previous = n;
    const double tone =
        toneHz > 0 ? 0.5 * Tables()[WaveSoft][static_cast<size_t>(phase) & (kTableSize - 1)] : 0.0;
    (*out)[from + i] += static_cast<float>(env * (0.5 * bright + tone));
    env *= fall;
    phase += step;
  }
}

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};
constexpr int kMixolydian[7] = {0, 2, 4, 5, 7, 9, 10};

// A piece: its key, mode, tempo, two progressions (scale degrees, one chord a
// bar), its instruments and the feel of its drums and bass.
struct Piece {
  int key;  // MIDI note of the tonic, bass register
  const int* scale;
  double bpm;
  int themeA[4];
  int themeB[4];
  Voice lead;
  Voice leadVariation;
  Voice pad;
  Voice bass;
  Voice keys;       // arpeggio or comping
  int bassPattern;  // 0 roots on the beats, 1 walking eighths, 2 octave pulse, 3 long notes
  int drumPattern;  // 0 straight rock, 1 half time, 2 four on the floor, 3 shuffle, 4 brushes
  bool arpeggiate;  // keys play arpeggios (else off-beat chords)
};

constexpr Voice kSoftLead{WaveSoft, 0.01, 2.5, 0.15, 0.20};
constexpr Voice kSquareLead{WaveSquare, 0.005, 3.0, 0.1, 0.13};
constexpr Voice kSawLead{WaveSaw, 0.02, 1.5, 0.2, 0.13};
constexpr Voice kBellLead{WaveBell, 0.002, 4.0, 0.4, 0.18};
constexpr Voice kOrganLead{WaveOrgan, 0.03, 0.6, 0.1, 0.14};
constexpr Voice kTriLead{WaveTriangle, 0.01, 2.0, 0.2, 0.22};
constexpr Voice kWarmPad{WaveSoft, 0.4, 0.3, 0.6, 0.05};
constexpr Voice kOrganPad{WaveOrgan, 0.15, 0.1, 0.3, 0.04};
constexpr Voice kSawPad{WaveSaw, 0.6, 0.2, 0.8, 0.035};
constexpr Voice kPluckBass{WaveTriangle, 0.003, 5.0, 0.05, 0.30};
constexpr Voice kRoundBass{WaveSoft, 0.005, 2.0, 0.08, 0.26};
constexpr Voice kSquareBass{WaveSquare, 0.003, 4.0, 0.05, 0.18};
constexpr Voice kPluckKeys{WaveSoft, 0.002, 7.0, 0.05, 0.10};
constexpr Voice kBellKeys{WaveBell, 0.002, 5.0, 0.2, 0.08};
constexpr Voice kOrganKeys{WaveOrgan, 0.01, 3.0, 0.05, 0.07};

// Track 1 opens the disc; tracks 2 to 8 are the long pieces.
const Piece kPieces[8] = {
    {48,
     kMajor,
     118.0,
     {0, 4, 5, 3},
     {5, 3, 0, 4},
     kSquareLead,
     kBellLead,
     kWarmPad,
     kPluckBass,
     kPluckKeys,
     0,
     0,
     true},
    {45,
     kMinor,
     96.0,
     {0, 5, 2, 6},
     {3, 4, 0, 0},
     kSoftLead,
     kSawLead,
     kSawPad,
     kRoundBass,
     kBellKeys,
     3,
     1,
     true},
    {50,
     kDorian,
     84.0,
     {0, 3, 0, 4},
     {6, 3, 4, 0},
     kTriLead,
     kOrganLead,
     kWarmPad,
     kRoundBass,
     kPluckKeys,
     1,
     4,
     false},
    {43,
     kMixolydian,
     128.0,
     {0, 6, 3, 0},
     {4, 3, 6, 4},
     kSawLead,
     kSquareLead,
     kOrganPad,
     kSquareBass,
     kOrganKeys,
     2,
     2,
     false},
    {40,
     kMinor,
     138.0,
     {0, 6, 5, 4},
     {0, 3, 6, 4},
     kSquareLead,
     kSawLead,
     kSawPad,
     kPluckBass,
     kPluckKeys,
     2,
     0,
     true},
    {53,
     kMajor,
     76.0,
     {0, 3, 4, 0},
     {5, 1, 4, 4},
     kBellLead,
     kSoftLead,
     kWarmPad,
     kRoundBass,
     kBellKeys,
     3,
     1,
     true},
    {47,
     kDorian,
     110.0,
     {0, 3, 6, 4},
     {5, 6, 0, 3},
     kOrganLead,
     kTriLead,
     kOrganPad,
     kSquareBass,
     kPluckKeys,
     1,
     3,
     false},
    {52,
     kMajor,
     102.0,
     {0, 5, 3, 4},
     {1, 4, 0, 5},
     kTriLead,
     kBellLead,
     kWarmPad,
     kPluckBass,
     kOrganKeys,
     0,
     2,
     true},
};

// Kinds of section.
enum SectionKind { SectionIntro, SectionTheme, SectionBreak, SectionEnding };

struct Section {
  SectionKind kind;
  int bars;
  int theme;      // 0 A, 1 B
  int variation;  // 0 the theme as first heard; 1, 2, ... its variations
};

// The layout of a piece that fills the given number of bars: intro, then the
// themes and their variations in turn (each 12 to 24 bars, i.e. 30 to 60 s),
// a break after every second theme, and a four-bar ending.
std::vector<Section> Layout(int totalBars, double barSeconds, Dice* dice) {
  std::vector<Section> sections;
  const int introBars = totalBars > 40 ? 4 : 2;
  sections.push_back({SectionIntro, introBars, 0, 0});
  int left = totalBars - introBars - 4;
  const int shortest = std::max(4, static_cast<int>(std::ceil(30.0 / barSeconds / 4.0)) * 4);
  const int longest = std::max(shortest, static_cast<int>(60.0 / barSeconds / 4.0) * 4);
  int count = 0;
  while (left > 0) {
    if (count > 0 && count % 2 == 0 && left > shortest + 2) {
      sections.push_back({SectionBreak, 2, 0, 0});
      left -= 2;
    }
    int bars = shortest + 4 * dice->Below((longest - shortest) / 4 + 1);
    if (left - bars < shortest) bars = left;  // the last theme takes what is left
    sections.push_back({SectionTheme, bars, count % 2, count / 2});
    left -= bars;
    ++count;
  }
  sections.push_back({SectionEnding, 4, 0, 0});
  return sections;
}

// A melody motif: two bars of eighths as scale steps above the chord's root
// (-1 a rest, 100 hold the previous note).
using Motif = std::array<int, 16>;

Motif MakeMotif(Dice* dice) {
  Motif m{};
  int step = 2 * dice->Below(3);  // start on a chord tone
  for (int i = 0; i < 16; ++i) {
    if (i % 4 == 0) {
      step = 2 * dice->Below(4);  // strong beats: root, third, fifth, seventh
      m[i] = step;
      continue;
    }
    const int roll = dice->Below(10);
    if (roll < 2)
      m[i] = -1;
    else if (roll < 4)
      m[i] = 100;
    else {
      step = std::clamp(step + dice->Below(5) - 2, -2, 9);
      m[i] = step;
    }
  }
  m[15] = 100;
  return m;
}

int ScaleNote(const Piece& p, int transpose, int degree, int step) {
  const int n = degree + step;
  const int octave = (n >= 0 ? n / 7 : (n - 6) / 7);
  return p.key + transpose + 12 * octave + p.scale[((n % 7) + 7) % 7];
}

// A chord's three notes (root, third, fifth) on a scale degree, in the given octave.
std::array<int, 3> Chord(const Piece& p, int transpose, int degree, int octaveUp) {
  return {ScaleNote(p, transpose, degree, 0) + 12 * octaveUp,
          ScaleNote(p, transpose, degree, 2) + 12 * octaveUp,
          ScaleNote(p, transpose, degree, 4) + 12 * octaveUp};
}

struct Player {
  const Piece& piece;
  std::vector<float>* out;
  Dice* dice;
  double beat;
  Motif motifs[2];

  void Drums(double t, int beatInBar, bool sparse, bool fill) {
    const double half = beat / 2;
    switch (sparse ? 1 : piece.drumPattern) {
      case 0:  // kick on 1 and 3, snare on 2 and 4, hats on the eighths
        if (beatInBar % 2 == 0) AddKick(out, t, 0.5);
        if (beatInBar % 2 == 1) AddHit(out, t, 0.15, 0.2, 25.0, 185.0, dice);
        for (int e = 0; e < 2; ++e) AddHit(out, t + e * half, 0.04, 0.08, 90.0, 0.0, dice);
        break;
      case 1:  // half time: kick on 1, snare on 3, hats on the beats
        if (beatInBar == 0) AddKick(out, t, 0.5);
        if (beatInBar == 2) AddHit(out, t, 0.2, 0.2, 18.0, 170.0, dice);
        AddHit(out, t, 0.05, 0.07, 70.0, 0.0, dice);
        break;
      case 2:  // four on the floor with open hats on the off-beats
        AddKick(out, t, 0.5);
        AddHit(out, t + half, 0.12, 0.08, 30.0, 0.0, dice);
        if (beatInBar % 2 == 1) AddHit(out, t, 0.12, 0.12, 30.0, 220.0, dice);
        break;
      case 3:  // shuffle: hats on the swung eighths
        if (beatInBar == 0 || beatInBar == 2) AddKick(out, t, 0.45);
        if (beatInBar % 2 == 1) AddHit(out, t, 0.15, 0.18, 25.0, 190.0, dice);
        AddHit(out, t, 0.04, 0.07, 90.0, 0.0, dice);
        AddHit(out, t + beat * 2 / 3, 0.04, 0.05, 90.0, 0.0, dice);
        break;
      default:  // brushes: a soft swish on every beat, a light kick on 1
        if (beatInBar == 0) AddKick(out, t, 0.3);
        AddHit(out, t, 0.25, 0.05, 12.0, 0.0, dice);
        break;
    }
    if (fill && beatInBar >= 2)
      for (int e = 0; e < 2; ++e) AddHit(out, t + e * half, 0.1, 0.14, 35.0, 140.0 + 60.0 * e, dice);
  }

  void Bass(double t, int degree, int transpose, int beatInBar, int nextDegree) {
    const int root = ScaleNote(piece, transpose, degree, 0) - 12;
    switch (piece.bassPattern) {
      case 0:
        AddNote(out, t, beat * 0.9, beatInBar == 2 ? root + 7 : root, piece.bass);
        break;
      case 1: {  // walking: up the scale towards the next chord
        const int steps[4] = {0, 2, 4, 5};
        int note = ScaleNote(piece, transpose, degree, steps[beatInBar]) - 12;
        if (beatInBar == 3) note = ScaleNote(piece, transpose, nextDegree, 0) - 13;
        AddNote(out, t, beat * 0.95, note, piece.bass);
        break;
      }
      case 2:
        for (int e = 0; e < 2; ++e) AddNote(out, t + e * beat / 2, beat * 0.45, root + 12 * e, piece.bass);
        break;
      default:
        if (beatInBar == 0) AddNote(out, t, beat * 2.8, root, piece.bass);
        if (beatInBar == 3) AddNote(out, t + beat / 2, beat * 0.45, root + 7, piece.bass, 0.7);
        break;
    }
  }

  void Keys(double t, const std::array<int, 3>& chord, int beatInBar, int pattern) {
    if (piece.arpeggiate) {
      static const int kOrders[3][8] = {
          {0, 1, 2, 1, 0, 2, 1, 2}, {2, 1, 0, 1, 2, 0, 1, 0}, {0, 2, 1, 2, 0, 1, 2, 1}};
      for (int e = 0; e < 2; ++e) {
        const int k = kOrders[pattern % 3][beatInBar * 2 + e];
        AddNote(out, t + e * beat / 2, beat * 0.5, chord[k] + 12, piece.keys);
      }
    } else if (beatInBar % 2 == 1 || pattern % 2 == 1) {  // off-beat chords
      for (int n : chord) AddNote(out, t + beat / 2, beat * 0.4, n + 12, piece.keys, 0.7);
    }
  }

  void Melody(double barStart, int bar, int degree, int transpose, int theme, int variation,
              const Voice& voice) {
    const Motif& m = motifs[theme];
    const int octave = variation % 3 == 2 ? 24 : 12;
    const double eighth = beat / 2;
    for (int i = 0; i < 8; ++i) {
      int step = m[(bar % 2) * 8 + i];
      if (step < 0 || step == 100) continue;
      if (variation % 2 == 1 && i % 4 != 0) step = 6 - step;  // the variation turns the line upside down
      int held = 1;
      while (i + held < 8 && m[(bar % 2) * 8 + i + held] == 100) ++held;
      const int note = ScaleNote(piece, transpose, degree, step) + octave;
      AddNote(out, barStart + i * eighth, held * eighth * 0.95, note, voice);
    }
  }

  void Pad(double t, const std::array<int, 3>& chord, double length, double gain) {
    for (int n : chord) AddNote(out, t, length, n + 12, piece.pad, gain);
  }
};

void Normalise(std::vector<float>* samples, float peak) {
  float most = 0.0f;
  for (float s : *samples) most = std::max(most, std::fabs(s));
  if (most > 0.0f)
    for (float& s : *samples) s *= peak / most;
}

// A short echo behind everything, as in a hall.
void AddEcho(std::vector<float>* samples, double seconds, float feedback) {
  const size_t delay = static_cast<size_t>(seconds * kMusicRate);
  for (size_t i = delay; i < samples->size(); ++i) (*samples)[i] += feedback * (*samples)[i - delay];
}

}  // namespace

std::vector<float> SynthTrack(int track, double seconds) {
  const Piece& piece = kPieces[(track - 1) % 8];
  std::vector<float> out(static_cast<size_t>(seconds * kMusicRate), 0.0f);
  Dice dice(static_cast<uint32_t>(track));
  const double beat = 60.0 / piece.bpm;
  const double bar = 4 * beat;
  // The ending's last chord rings for about two bars after the final bar.
  const int totalBars = std::max(8, static_cast<int>((seconds - 2.0 * bar - 1.0) / bar));
  const std::vector<Section> sections = Layout(totalBars, bar, &dice);
  Player player{piece, &out, &dice, beat, {MakeMotif(&dice), MakeMotif(&dice)}};

  double t = 0.0;
  for (const Section& s : sections) {
    const int* progression = s.theme == 0 ? piece.themeA : piece.themeB;
    // Every other variation moves up a tone, then a fourth, as the piece goes on.
    const int transpose = s.variation == 0 ? 0 : (s.variation % 2 == 1 ? 2 : 5);
    const Voice& lead = s.variation % 2 == 1 ? piece.leadVariation : piece.lead;
    for (int b = 0; b < s.bars; ++b) {
      const int degree = progression[b % 4];
      const int nextDegree = progression[(b + 1) % 4];
      const std::array<int, 3> chord = Chord(piece, transpose, degree, 0);
      const double barStart = t + b * bar;
      switch (s.kind) {
        case SectionIntro:
          player.Pad(barStart, chord, bar, 1.0);
          if (b >= s.bars / 2)
            for (int k = 0; k < 4; ++k) player.Keys(barStart + k * beat, chord, k, 0);
          break;
        case SectionTheme: {
          const bool lastBar = b == s.bars - 1;
          player.Pad(barStart, chord, bar, 0.8);
          for (int k = 0; k < 4; ++k) {
            player.Bass(barStart + k * beat, degree, transpose, k, nextDegree);
            player.Keys(barStart + k * beat, chord, k, s.variation + s.theme);
            player.Drums(barStart + k * beat, k, false, lastBar);
          }
          // The melody rests in every fourth phrase of eight bars, leaving the accompaniment.
          if ((b / 8) % 4 != 3) player.Melody(barStart, b, degree, transpose, s.theme, s.variation, lead);
          break;
        }
        case SectionBreak:
          // Bass and drums alone, half time.
          for (int k = 0; k < 4; ++k) {
            player.Drums(barStart + k * beat, k, true, b == s.bars - 1);
            if (k % 2 == 0) AddNote(&out, barStart + k * beat, beat, chord[0] - 12, piece.bass);
          }
          break;
        case SectionEnding: {
          // The first theme's cadence, slowing to the tonic chord, which rings.
          const int cadence[4] = {piece.themeA[1], piece.themeA[2], 4, 0};
          const std::array<int, 3> c = Chord(piece, 0, cadence[b], 0);
          player.Pad(barStart, c, b == 3 ? 2.5 * bar : bar, 1.0);
          AddNote(&out, barStart, b == 3 ? 2.0 * bar : bar, ScaleNote(piece, 0, cadence[b], 0) - 12,
                  piece.bass);
          if (b < 3)
            for (int k = 0; k < 4; ++k) player.Keys(barStart + k * beat, c, k, 1);
          else {
            for (int n : c) AddNote(&out, barStart, 2.0 * bar, n + 24, piece.lead, 0.6);
            AddKick(&out, barStart, 0.5);
          }
          break;
        }
      }
    }
    t += s.bars * bar;
  }
  AddEcho(&out, beat * 0.75, 0.22f);
  Normalise(&out, 0.85f);
  // Fade in over a few milliseconds and out over the last two seconds.
  for (size_t i = 0; i < out.size(); ++i) {
    const double at = static_cast<double>(i) / kMusicRate;
    out[i] *= static_cast<float>(std::min({1.0, at / 0.05, (seconds - at) / 2.0}));
  }
  return out;
}
