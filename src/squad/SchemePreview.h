#pragma once
// The animated preview of an attack scheme on the tactics screen's small
// court: five players and the ball follow the scheme's movement texts, one
// instruction at a time. A step tick (every 500 ms) counts the waits down and
// starts runs and passes; a motion tick (every 50 ms) moves whoever is on
// his way. No widgets here: the screen moves its pictures after each motion
// tick, and the catalogue check replays the same code on paper.

#include <cstdint>

constexpr int kSchemeProgramSize = 30;  // entries per mover
constexpr int kSchemeMoverCount = 6;    // movers 1..5 the players PM..C, 6 the ball
constexpr int kSchemeBall = 6;
constexpr int kSchemeArrivalSlack = 8;  // arrived when both axes are within 7 units
constexpr int kSchemeMinSegment = 10;   // shorter runs and passes need no line
constexpr int kSchemeBallInFlight = -1;

enum SchemeAxis { SchemeAxisX = 0, SchemeAxisY = 1 };

struct SchemeMover {
  int16_t program[kSchemeProgramSize];
  int cursor = 0;
  int positionX = 0, positionY = 0;
  int anchorX = 0, anchorY = 0;  // where the current segment starts
  int targetX = 0, targetY = 0;
  int majorAxis = SchemeAxisX;
  int step = 0;  // units per motion tick along the major axis
  int direction = 1;
  float slope = 0, intercept = 0;  // y = slope * x + intercept
  // A segment shorter than 10 units has no step and no line: the next motion
  // tick puts the mover on its target.
  bool shortSegment = false;

  // The entry at the cursor (+ k); an entry past the program counts as the end.
  int Entry() const { return EntryAt(0); }
  int EntryAt(int k) const {
    const int i = cursor + k;
    return i >= 0 && i < kSchemeProgramSize ? program[i] : -1;
  }
};

struct SchemePreview {
  SchemeMover movers[kSchemeMoverCount];  // index = mover number - 1
  int ballHolder = kSchemeBallInFlight;   // PlayerRole 1..5 carrying the ball, -1 in flight

  SchemeMover& Mover(int number) { return movers[number - 1]; }
  const SchemeMover& Mover(int number) const { return movers[number - 1]; }
};

extern SchemePreview g_SchemePreview;

// Reads a movement text: decimal tokens separated by ";", each stored as a
// 16-bit value, reading stopping at the first empty token. Stores at most
// capacity values and returns how many tokens the text holds.
int ParseSchemeMoveText(const char* text, int16_t* values, int capacity);

// Players back on their start points (x[k], y[k] for role k + 1) and the ball
// with its holder palla; programs, cursors and targets stay as they are.
void ResetSchemePreview(SchemePreview* preview, const int x[5], const int y[5], int palla);
// Every program emptied (-1), cursors 0, axes x, then the six texts parsed
// (Mov1..Mov5 the players' waypoint triples, Mov6 the ball's pass pairs).
void LoadSchemePrograms(SchemePreview* preview, const char* const texts[kSchemeMoverCount]);

// The straight line from the mover's anchor to its target.
void BeginSchemeSegment(SchemeMover* mover);

// The 500 ms step: waits counted down, runs and passes begun. Returns true
// when every mover had reached the end of its program (the animation stops;
// the rest of the tick still runs).
bool StepSchemePreview(SchemePreview* preview);
// Moves mover 1..6 by one motion tick when it is on its way (a player whose
// wait is over, the ball in flight); a carried ball follows its holder.
// Returns true when it moved.
bool MoveSchemeMover(SchemePreview* preview, int number);
