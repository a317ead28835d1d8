// Replays the tactics screen's scheme preview on paper: the same programs,
// step clock (every 10th motion tick), segment set-up and motion arithmetic,
// so that a catalogue scheme can be judged the way the screen will draw it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/CatalogueCheck.h"

namespace {

constexpr int kProgramSize = 30;
constexpr int kBall = 5;               // mover index of the ball
constexpr int kArrivalSlack = 8;       // arrival when both axes are within 7 units
constexpr int kMoveTicksPerStep = 10;  // 500 ms step clock over the 50 ms motion clock
constexpr int kMaxSegmentTicks = 40;   // a run or pass must land within two seconds
constexpr int kMaxStepTicks = 60;      // a whole play within thirty seconds
constexpr int kMaxBallJump = 20;       // more than a flight step in one motion tick

struct Mover {
  int16_t program[kProgramSize];
  int cursor = 0;
  int px = 0, py = 0;  // position
  int ax = 0, ay = 0;  // anchor: where the segment starts
  int tx = 0, ty = 0;  // target
  bool majorX = true;
  int step = 0, direction = 1;
  float slope = 0, intercept = 0;
  bool atTarget = false;  // a segment of length 0: the mover is where it goes
  int ticksOnSegment = 0;
  int Entry() const { return cursor < kProgramSize ? program[cursor] : -1; }
  int EntryAt(int k) const { return cursor + k < kProgramSize ? program[cursor + k] : -1; }
  // The step clock's count-down of a non-zero entry; true when it reaches 0.
  bool CountDown() {
    if (cursor >= kProgramSize || program[cursor] == 0) return false;
    return --program[cursor] == 0;
  }
};

const char* const kMoverNames[6] = {"PM", "G", "AP", "AG", "C", "ball"};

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

}  // namespace

std::vector<int> ParseMoveText(const std::string& text) {
  std::vector<int> values;
  for (const std::string& token : SplitTokens(text)) {
    if (token.empty()) break;
    values.push_back(static_cast<int16_t>(std::atoi(token.c_str())));
  }
  return values;
}

namespace {

void BeginSegment(Mover* m, const char* who, std::vector<std::string>* problems) {
  int dx = m->ax - m->tx, dy = m->ay - m->ty;
  int length;
  if (std::abs(dx) > std::abs(dy)) {
    m->majorX = true;
    length = std::abs(dx);
    m->direction = m->ax <= m->tx ? 1 : -1;
  } else {
    m->majorX = false;
    length = std::abs(dy);
    m->direction = m->ay <= m->ty ? 1 : -1;
  }
  if (length / 10 == 0) {
    problems->push_back(std::string(who) + ": a segment of " + std::to_string(length) +
                        " units (the preview needs at least 10)");
    m->step = length > 0 ? length : 1;
  } else {
    m->step = length / (length / 10);
  }
  m->atTarget = length == 0;
  m->slope = static_cast<float>(static_cast<double>(dy) / (dx == 0 ? 1 : dx));
  m->intercept = static_cast<float>(m->ay - m->ax * m->slope);
  m->ticksOnSegment = 0;
}

void Advance(Mover* m) {
  // A runner already at his target or a pass to the holder himself: the line
  // through one point has no slope to follow, and the mover has arrived.
  if (m->atTarget) {
    m->px = m->tx;
    m->py = m->ty;
  } else if (m->majorX) {
    m->px += m->direction * m->step;
    m->py = std::abs(static_cast<int>(std::trunc(m->px * m->slope + m->intercept)));
  } else {
    m->py += m->direction * m->step;
    m->px = std::abs(static_cast<int>(std::trunc((m->py - m->intercept) / m->slope)));
  }
  ++m->ticksOnSegment;
}

bool Arrived(const Mover& m) {
  return std::abs(m.px - m.tx) < kArrivalSlack && std::abs(m.py - m.ty) < kArrivalSlack;
}

bool OnCourt(int x, int y) { return x >= 0 && y >= 0 && x <= kSchemeMaxX && y <= kSchemeMaxY; }

}  // namespace

PreviewReplay ReplaySchemePreview(const SchemeMoves& scheme) {
  PreviewReplay out;
  Mover movers[6];
  for (int k = 0; k < 6; ++k) {
    Mover& m = movers[k];
    for (int i = 0; i < kProgramSize; ++i) m.program[i] = -1;
    std::vector<int> values = ParseMoveText(scheme.mov[k]);
    for (size_t i = 0; i < values.size() && i < kProgramSize; ++i)
      m.program[i] = static_cast<int16_t>(values[i]);
    if (k < 5) {
      m.px = m.ax = scheme.x[k];
      m.py = m.ay = scheme.y[k];
    }
  }
  int holder = scheme.palla;
  if (holder < 1 || holder > 5) {
    out.problems.push_back("Palla is not a role 1..5");
    return out;
  }
  Mover& ball = movers[kBall];
  ball.px = ball.ax = scheme.x[holder - 1];
  ball.py = ball.ay = scheme.y[holder - 1];
  bool offCourtSeen[6] = {};
  for (int tick = 1;; ++tick) {
    if (tick % kMoveTicksPerStep == 0) {
      bool allDone = true;
      for (const Mover& m : movers)
        if (m.Entry() >= 0) allDone = false;
      if (allDone) {
        out.finished = true;
        break;
      }
      if (++out.stepTicks > kMaxStepTicks) {
        out.problems.push_back("the play does not end within " + std::to_string(kMaxStepTicks) + " steps");
        break;
      }
      for (int k = 0; k < 5; ++k) {
        Mover& m = movers[k];
        if (m.CountDown()) {
          m.tx = m.EntryAt(1);
          m.ty = m.EntryAt(2);
          BeginSegment(&m, kMoverNames[k], &out.problems);
        }
      }
      if (ball.CountDown()) {
        int r = ball.EntryAt(1);
        if (r < 1 || r > 5) {
          out.problems.push_back("a pass to " + std::to_string(r) + ", not a role 1..5");
          break;
        }
        if (r == holder)
          out.problems.push_back(std::string(kMoverNames[r - 1]) + " passes the ball to himself");
        const Mover& receiver = movers[r - 1];
        bool running = receiver.Entry() == 0;
        ball.tx = running ? receiver.tx : receiver.px;
        ball.ty = running ? receiver.ty : receiver.py;
        holder = -1;
        BeginSegment(&ball, "ball", &out.problems);
      }
    }
    int ballX = ball.px, ballY = ball.py;
    for (int k = 0; k < 6; ++k) {
      Mover& m = movers[k];
      bool moving = k < 5 ? m.Entry() == 0 : holder == -1;
      if (!moving) continue;
      Advance(&m);
      if (k < 5 && holder == k + 1) {
        ball.px = m.px;
        ball.py = m.py;
      }
      if (!OnCourt(m.px, m.py) && !offCourtSeen[k]) {
        offCourtSeen[k] = true;
        out.problems.push_back(std::string(kMoverNames[k]) + " leaves the court at (" + std::to_string(m.px) +
                               ", " + std::to_string(m.py) + ")");
      }
      if (Arrived(m)) {
        m.ax = m.px;
        m.ay = m.py;
        if (k < 5) {
          m.cursor += 3;
        } else {
          holder = m.EntryAt(1);
          m.cursor += 2;
        }
      } else if (m.ticksOnSegment > kMaxSegmentTicks) {
        out.problems.push_back(std::string(kMoverNames[k]) + " never reaches (" + std::to_string(m.tx) +
                               ", " + std::to_string(m.ty) + ")");
        out.finalHolder = holder;
        return out;
      }
    }
    if (std::abs(ball.px - ballX) > kMaxBallJump || std::abs(ball.py - ballY) > kMaxBallJump)
      out.problems.push_back("the ball jumps from (" + std::to_string(ballX) + ", " + std::to_string(ballY) +
                             ") to (" + std::to_string(ball.px) + ", " + std::to_string(ball.py) + ")");
  }
  out.finalHolder = holder;
  return out;
}

std::vector<std::string> CheckSchemeMoveTexts(const SchemeMoves& scheme) {
  std::vector<std::string> problems;
  for (int k = 0; k < 6; ++k) {
    const std::string& text = scheme.mov[k];
    std::string who = std::string("Mov") + std::to_string(k + 1);
    if (text.size() > 31) problems.push_back(who + " is longer than 31 characters");
    for (char c : text)
      if (c != ';' && (c < '0' || c > '9')) {
        problems.push_back(who + " holds '" + std::string(1, c) + "'");
        break;
      }
    std::vector<std::string> tokens = SplitTokens(text);
    std::vector<int> values = ParseMoveText(text);
    // Reading stops at the first empty token: only a final ";" may end a
    // text, anything after an empty token would be silently dropped.
    size_t firstEmpty = 0;
    while (firstEmpty < tokens.size() && !tokens[firstEmpty].empty()) ++firstEmpty;
    if (firstEmpty + 1 < tokens.size()) problems.push_back(who + " has an empty token inside");
    if (values.size() > 30) problems.push_back(who + " has more than 30 numbers");
    size_t group = k < 5 ? 3 : 2;
    if (values.size() % group != 0) {
      problems.push_back(who + " does not hold whole " + (k < 5 ? "triples" : "pairs"));
      continue;
    }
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
      if (std::max(std::abs(x - lastX), std::abs(y - lastY)) < 10)
        problems.push_back(who + " runs less than 10 units to (" + std::to_string(x) + ", " +
                           std::to_string(y) + ")");
      lastX = x;
      lastY = y;
    }
  }
  return problems;
}
