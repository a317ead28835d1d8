#include "squad/SchemePreview.h"

#include <cmath>
#include <cstdlib>
#include <string>

SchemePreview g_SchemePreview;

namespace {

constexpr int kPlayerCount = 5;
constexpr int kWaypointEntries = 3;  // wait, x, y
constexpr int kPassEntries = 2;      // wait, receiver

// The step clock's count-down of a non-zero entry; true when it reaches 0.
bool CountDown(SchemeMover* m) {
  if (m->cursor < 0 || m->cursor >= kSchemeProgramSize || m->program[m->cursor] == 0) return false;
  return --m->program[m->cursor] == 0;
}

void Advance(SchemeMover* m) {
  if (m->shortSegment) {
    m->positionX = m->targetX;
    m->positionY = m->targetY;
  } else if (m->majorAxis == SchemeAxisX) {
    m->positionX += m->direction * m->step;
    m->positionY = std::abs(static_cast<int>(std::trunc(m->positionX * m->slope + m->intercept)));
  } else {
    m->positionY += m->direction * m->step;
    m->positionX = std::abs(static_cast<int>(std::trunc((m->positionY - m->intercept) / m->slope)));
  }
}

bool Arrived(const SchemeMover& m) {
  return std::abs(m.positionX - m.targetX) < kSchemeArrivalSlack &&
         std::abs(m.positionY - m.targetY) < kSchemeArrivalSlack;
}

}  // namespace

int ParseSchemeMoveText(const char* text, int16_t* values, int capacity) {
  int count = 0;
  std::string token;
  for (const char* p = text;; ++p) {
    if (*p != ';' && *p != '\0') {
      token += *p;
      continue;
    }
    if (token.empty()) break;
    if (count < capacity) values[count] = static_cast<int16_t>(std::strtol(token.c_str(), nullptr, 10));
    ++count;
    token.clear();
    if (*p == '\0') break;
  }
  return count;
}

void ResetSchemePreview(SchemePreview* preview, const int x[5], const int y[5], int palla) {
  for (int k = 0; k < kPlayerCount; ++k) {
    SchemeMover& m = preview->movers[k];
    m.positionX = m.anchorX = x[k];
    m.positionY = m.anchorY = y[k];
  }
  preview->ballHolder = palla;
  if (palla >= 1 && palla <= kPlayerCount) {
    SchemeMover& ball = preview->Mover(kSchemeBall);
    ball.positionX = ball.anchorX = x[palla - 1];
    ball.positionY = ball.anchorY = y[palla - 1];
  }
}

void LoadSchemePrograms(SchemePreview* preview, const char* const texts[kSchemeMoverCount]) {
  for (int k = 0; k < kSchemeMoverCount; ++k) {
    SchemeMover& m = preview->movers[k];
    for (int16_t& entry : m.program) entry = -1;
    m.cursor = 0;
    m.majorAxis = SchemeAxisX;
    m.shortSegment = false;
    ParseSchemeMoveText(texts[k] ? texts[k] : "", m.program, kSchemeProgramSize);
  }
}

void BeginSchemeSegment(SchemeMover* m) {
  const int dx = m->anchorX - m->targetX;
  const int dy = m->anchorY - m->targetY;
  int length;
  if (std::abs(dx) > std::abs(dy)) {
    m->majorAxis = SchemeAxisX;
    length = std::abs(dx);
    m->direction = m->anchorX <= m->targetX ? 1 : -1;
  } else {
    m->majorAxis = SchemeAxisY;  // a diagonal runs on y
    length = std::abs(dy);
    m->direction = m->anchorY <= m->targetY ? 1 : -1;
  }
  // Under 10 units the step L div (L div 10) would divide by zero, and a
  // segment of length 0 would follow a line of slope 0 on the y axis: such a
  // mover is simply put on its target by its next motion tick.
  m->shortSegment = length < kSchemeMinSegment;
  if (m->shortSegment) return;
  m->step = length / (length / 10);
  m->slope = static_cast<float>(static_cast<double>(dy) / (dx == 0 ? 1 : dx));
  m->intercept = static_cast<float>(m->anchorY - m->anchorX * m->slope);
}

bool StepSchemePreview(SchemePreview* preview) {
  bool finished = true;
  for (const SchemeMover& m : preview->movers)
    if (m.Entry() >= 0) finished = false;
  for (int k = 1; k <= kPlayerCount; ++k) {
    SchemeMover& m = preview->Mover(k);
    if (!CountDown(&m)) continue;
    m.targetX = m.EntryAt(1);
    m.targetY = m.EntryAt(2);
    BeginSchemeSegment(&m);
  }
  SchemeMover& ball = preview->Mover(kSchemeBall);
  if (CountDown(&ball)) {
    const int receiver = ball.EntryAt(1);
    if (receiver >= 1 && receiver <= kPlayerCount) {
      // A running receiver is met where he is going, a waiting one where he stands.
      const SchemeMover& r = preview->Mover(receiver);
      const bool running = r.Entry() == 0;
      ball.targetX = running ? r.targetX : r.positionX;
      ball.targetY = running ? r.targetY : r.positionY;
    } else {
      // A pass to no player of the court stays in the hand it left.
      ball.targetX = ball.anchorX;
      ball.targetY = ball.anchorY;
    }
    preview->ballHolder = kSchemeBallInFlight;
    BeginSchemeSegment(&ball);
  }
  return finished;
}

bool MoveSchemeMover(SchemePreview* preview, int number) {
  SchemeMover& m = preview->Mover(number);
  const bool isBall = number == kSchemeBall;
  const bool moving = isBall ? preview->ballHolder == kSchemeBallInFlight : m.Entry() == 0;
  if (!moving) return false;
  Advance(&m);
  if (!isBall && preview->ballHolder == number) {
    SchemeMover& ball = preview->Mover(kSchemeBall);
    ball.positionX = m.positionX;
    ball.positionY = m.positionY;
  }
  if (Arrived(m)) {
    m.anchorX = m.positionX;
    m.anchorY = m.positionY;
    m.shortSegment = false;
    if (isBall) {
      preview->ballHolder = m.EntryAt(1);
      m.cursor += kPassEntries;
    } else {
      m.cursor += kWaypointEntries;
    }
  }
  return true;
}
