// Replays the tactics screen's scheme preview on paper: the game's own
// preview code, driven by the same step clock (every 10th motion tick), so
// that a catalogue scheme can be judged the way the screen will draw it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/CatalogueCheck.h"
#include "squad/SchemePreview.h"

namespace {

constexpr int kMoveTicksPerStep = 10;  // 500 ms step clock over the 50 ms motion clock
constexpr int kMaxSegmentTicks = 40;   // a run or pass must land within two seconds
constexpr int kMaxStepTicks = 60;      // a whole play within thirty seconds
constexpr int kMaxBallJump = 20;       // more than a flight step in one motion tick

const char* const kMoverNames[kSchemeMoverCount] = {"PM", "G", "AP", "AG", "C", "ball"};

// Keeps empty tokens, which CheckSchemeMoveTexts looks for: "1;2;" gives "1", "2" and "", and an
// empty text gives one empty token.
std::vector<std::string> SplitTokens(const std::string& text) {
  std::vector<std::string> tokens;
  std::string cur;
  for (char c : text) {
    if (c == ';') {
      tokens.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  tokens.push_back(cur);
  return tokens;
}

bool OnCourt(int x, int y) { return x >= 0 && y >= 0 && x <= kSchemeMaxX && y <= kSchemeMaxY; }

// Length of the segment a mover has just begun, along its longer axis.
int SegmentLength(const SchemeMover& m) {
  // From (0, 0) to (6, 9) the length is 9.
  return std::max(std::abs(m.anchorX - m.targetX), std::abs(m.anchorY - m.targetY));
}

}  // namespace

// The first call has no buffer and serves to get the count; the second fills a vector of that
// size. The numbers pass through int16_t before they are widened.
std::vector<int> ParseMoveText(const std::string& text) {
  const int count = ParseSchemeMoveText(text.c_str(), nullptr, 0);
  std::vector<int16_t> stored(static_cast<size_t>(count));
  ParseSchemeMoveText(text.c_str(), stored.data(), count);
  return std::vector<int>(stored.begin(), stored.end());
}

// Each turn of the loop is one motion tick. On every 10th tick the step clock runs first: it looks
// for the end of the play, checks a pass about to start and steps the programs. Then the movers
// advance. Most problems are collected and the replay goes on; an invalid Palla or pass, too many
// steps or a run that never lands ends it with finished left false.
PreviewReplay ReplaySchemePreview(const SchemeMoves& scheme) {
  PreviewReplay out;
  SchemePreview preview;
  const char* texts[kSchemeMoverCount];
  for (int k = 0; k < kSchemeMoverCount; ++k) texts[k] = scheme.mov[k].c_str();
  LoadSchemePrograms(&preview, texts);
  if (scheme.palla < 1 || scheme.palla > 5) {
    out.problems.push_back("Palla is not a role 1..5");
    return out;
  }
  ResetSchemePreview(&preview, scheme.x, scheme.y, scheme.palla);
  // A reference into preview, so it follows the ball as the preview moves it. Mover numbers start
  // at 1, while the arrays here start at 0.
  SchemeMover& ball = preview.Mover(kSchemeBall);
  bool offCourtSeen[kSchemeMoverCount] = {};
  int ticksOnSegment[kSchemeMoverCount] = {};
  // Counting from 1 puts the first step on tick 10, after nine motion ticks.
  for (int tick = 1;; ++tick) {
    if (tick % kMoveTicksPerStep == 0) {
      bool allDone = true;
      // Recorded before StepSchemePreview, which moves the programs on; afterwards an entry of 1
      // could no longer be recognised. A negative entry marks a program that has ended.
      bool begins[kSchemeMoverCount];
      for (int k = 0; k < kSchemeMoverCount; ++k) {
        allDone = allDone && preview.movers[k].Entry() < 0;
        begins[k] = preview.movers[k].Entry() == 1;
      }
      if (allDone) {
        out.finished = true;
        break;
      }
      // Tested before the step is carried out: 60 steps may run, and the 61st is reported instead.
      if (++out.stepTicks > kMaxStepTicks) {
        out.problems.push_back("the play does not end within " + std::to_string(kMaxStepTicks) + " steps");
        break;
      }
      if (begins[kSchemeBall - 1]) {
        const int r = ball.EntryAt(1);
        // The receiver is checked before the step acts on it, and before it is used as an index
        // into kMoverNames.
        if (r < 1 || r > 5) {
          out.problems.push_back("a pass to " + std::to_string(r) + ", not a role 1..5");
          break;
        }
        if (r == preview.ballHolder)
          out.problems.push_back(std::string(kMoverNames[r - 1]) + " passes the ball to himself");
      }
      StepSchemePreview(&preview);
      for (int k = 0; k < kSchemeMoverCount; ++k) {
        if (!begins[k]) continue;
        // A new segment gets a fresh time allowance. Its length can be measured only now, after
        // the step has set its anchor and target.
        ticksOnSegment[k] = 0;
        const int length = SegmentLength(preview.movers[k]);
        if (length < kSchemeMinSegment)
          out.problems.push_back(std::string(kMoverNames[k]) + ": a segment of " + std::to_string(length) +
                                 " units (the preview needs at least 10)");
      }
    }
    // Taken after any step and before the movers advance, so the jump test below compares the two
    // ends of a single motion tick.
    const int ballX = ball.positionX, ballY = ball.positionY;
    for (int k = 0; k < kSchemeMoverCount; ++k) {
      const SchemeMover& m = preview.movers[k];
      // Remembered so that a segment which ends during this tick can be told from one still
      // running: the cursor differs after the move.
      const int cursor = m.cursor;
      if (!MoveSchemeMover(&preview, k + 1)) continue;
      ++ticksOnSegment[k];
      // Reported once per mover, otherwise a run outside the court would repeat the message on
      // each tick.
      if (!OnCourt(m.positionX, m.positionY) && !offCourtSeen[k]) {
        offCourtSeen[k] = true;
        out.problems.push_back(std::string(kMoverNames[k]) + " leaves the court at (" +
                               std::to_string(m.positionX) + ", " + std::to_string(m.positionY) + ")");
      }
      // A mover that lands on this tick has a new cursor and is not reported, even when it is past
      // the limit.
      if (m.cursor == cursor && ticksOnSegment[k] > kMaxSegmentTicks) {
        out.problems.push_back(std::string(kMoverNames[k]) + " never reaches (" + std::to_string(m.targetX) +
                               ", " + std::to_string(m.targetY) + ")");
        // This return skips the end of the function, so the holder is stored here as well.
        out.finalHolder = preview.ballHolder;
        return out;
      }
    }
    if (std::abs(ball.positionX - ballX) > kMaxBallJump || std::abs(ball.positionY - ballY) > kMaxBallJump)
      out.problems.push_back("the ball jumps from (" + std::to_string(ballX) + ", " + std::to_string(ballY) +
                             ") to (" + std::to_string(ball.positionX) + ", " +
                             std::to_string(ball.positionY) + ")");
  }
  out.finalHolder = preview.ballHolder;
  return out;
}

// Checks the texts alone, without running the preview. Mov1 to Mov5 hold triples of wait, x and y;
// Mov6 holds pairs of wait and receiving role.
std::vector<std::string> CheckSchemeMoveTexts(const SchemeMoves& scheme) {
  std::vector<std::string> problems;
  for (int k = 0; k < 6; ++k) {
    const std::string& text = scheme.mov[k];
    std::string who = std::string("Mov") + std::to_string(k + 1);
    if (text.size() > 31) problems.push_back(who + " is longer than 31 characters");
    for (char c : text)
      if (c != ';' && (c < '0' || c > '9')) {
        problems.push_back(who + " holds '" + std::string(1, c) + "'");
        // One wrong character is reported per text, the first one found.
        break;
      }
    std::vector<std::string> tokens = SplitTokens(text);
    std::vector<int> values = ParseMoveText(text);
    // Reading stops at the first empty token: only a final ";" may end a
    // text, anything after an empty token would be silently dropped.
    size_t firstEmpty = 0;
    while (firstEmpty < tokens.size() && !tokens[firstEmpty].empty()) ++firstEmpty;
    // "3;100;50;" has its first empty token at index 3 of 4 and passes. "3;;50" has it at index 1
    // of 3 and is reported.
    if (firstEmpty + 1 < tokens.size()) problems.push_back(who + " has an empty token inside");
    if (values.size() > 30) problems.push_back(who + " has more than 30 numbers");
    size_t group = k < 5 ? 3 : 2;
    // Incomplete groups end the checks of this text, because the loop below reads a whole group at
    // a time and would run past the values.
    if (values.size() % group != 0) {
      problems.push_back(who + " does not hold whole " + (k < 5 ? "triples" : "pairs"));
      continue;
    }
    // The first run is measured from the player's starting place, each later one from the target
    // before it. The ball has no coordinates in its text, so zeros stand in and are not used.
    int lastX = k < 5 ? scheme.x[k] : 0, lastY = k < 5 ? scheme.y[k] : 0;
    for (size_t i = 0; i < values.size(); i += group) {
      if (values[i] < 1) problems.push_back(who + " waits less than one step");
      if (k == 5) {
        if (values[i + 1] < 1 || values[i + 1] > 5)
          problems.push_back(who + " passes to " + std::to_string(values[i + 1]));
        continue;
      }
      int x = values[i + 1], y = values[i + 2];
      if (!OnCourt(x, y))
        problems.push_back(who + " runs off the court to (" + std::to_string(x) + ", " + std::to_string(y) +
                           ")");
      // Measured along the longer axis, as in SegmentLength: from (100, 100) to (106, 109) counts
      // as 9 and is reported, though the straight line is longer than 10.
      if (std::max(std::abs(x - lastX), std::abs(y - lastY)) < 10)
        problems.push_back(who + " runs less than 10 units to (" + std::to_string(x) + ", " +
                           std::to_string(y) + ")");
      lastX = x;
      lastY = y;
    }
  }
  return problems;
}
