// The tactics screen's preview code itself, built with UndefinedBehaviorSanitizer:
// how a segment is set up, how the step and motion ticks move the players
// and the ball.

#include <gtest/gtest.h>

#include "squad/SchemePreview.h"

namespace {

SchemeMover Segment(int ax, int ay, int tx, int ty) {
  SchemeMover m;
  m.anchorX = m.positionX = ax;
  m.anchorY = m.positionY = ay;
  m.targetX = tx;
  m.targetY = ty;
  BeginSchemeSegment(&m);
  return m;
}

TEST(SchemePreview, SegmentSetUp) {
  struct Case {
    const char* what;
    int ax, ay, tx, ty;
    bool shortSegment;
    int axis, step, direction;
  };
  const Case cases[] = {
      {"100 across", 0, 50, 100, 60, false, SchemeAxisX, 10, 1},
      {"105 across, backwards", 150, 50, 45, 40, false, SchemeAxisX, 10, -1},
      {"25 down", 60, 20, 70, 45, false, SchemeAxisY, 12, 1},
      {"19 up", 60, 40, 60, 21, false, SchemeAxisY, 19, -1},
      {"a diagonal runs on y", 10, 10, 60, 60, false, SchemeAxisY, 10, 1},
      {"5 units", 60, 40, 65, 42, true, SchemeAxisX, 0, 1},
      {"0 units: already there", 60, 40, 60, 40, true, SchemeAxisY, 0, 1},
  };
  for (const Case& c : cases) {
    const SchemeMover m = Segment(c.ax, c.ay, c.tx, c.ty);
    EXPECT_EQ(m.shortSegment, c.shortSegment) << c.what;
    EXPECT_EQ(m.majorAxis, c.axis) << c.what;
    EXPECT_EQ(m.direction, c.direction) << c.what;
    if (!c.shortSegment) {
      EXPECT_EQ(m.step, c.step) << c.what;
    }
  }
  // The line of a vertical segment: slope dy over 1, so x stays on its
  // column or one unit below it.
  const SchemeMover vertical = Segment(60, 20, 60, 120);
  EXPECT_FLOAT_EQ(vertical.slope, -100.0f);
  EXPECT_FLOAT_EQ(vertical.intercept, 20.0f + 60 * 100.0f);
}

// Five players in a row 20 units apart, PM holding the ball.
SchemePreview Lineup(const char* const texts[kSchemeMoverCount]) {
  SchemePreview p;
  const int x[5] = {100, 100, 100, 100, 100};
  const int y[5] = {20, 40, 60, 80, 100};
  LoadSchemePrograms(&p, texts);
  ResetSchemePreview(&p, x, y, 1);
  return p;
}

// One step tick, then ten motion ticks of every mover.
bool Step(SchemePreview* p) {
  const bool finished = StepSchemePreview(p);
  for (int tick = 0; tick < 10; ++tick)
    for (int k = 1; k <= kSchemeMoverCount; ++k) MoveSchemeMover(p, k);
  return finished;
}

TEST(SchemePreview, ARunWaitsRunsAndStands) {
  const char* const texts[kSchemeMoverCount] = {"", "2;120;40", "", "", "", ""};
  SchemePreview p = Lineup(texts);
  Step(&p);
  EXPECT_EQ(p.Mover(2).Entry(), 1);  // one step still to wait
  EXPECT_EQ(p.Mover(2).positionX, 100);
  Step(&p);
  EXPECT_EQ(p.Mover(2).positionX, 120);
  EXPECT_EQ(p.Mover(2).positionY, 40);
  EXPECT_EQ(p.Mover(2).cursor, 3);
  EXPECT_EQ(p.Mover(2).Entry(), -1);  // the end mark
  EXPECT_TRUE(Step(&p));              // every mover has finished
}

TEST(SchemePreview, ShortRunsAndPassesArriveAtOnce) {
  struct Case {
    const char* what;
    int mover;
    const char* text;
    int x, y;  // where the mover ends
    int holder;
  };
  const Case cases[] = {
      {"a 5-unit run", 3, "1;105;60", 105, 60, 1},
      {"a run to where he stands", 3, "1;100;60", 100, 60, 1},
      {"a pass to the holder himself", kSchemeBall, "1;1", 100, 20, 1},
  };
  for (const Case& c : cases) {
    const char* texts[kSchemeMoverCount] = {"", "", "", "", "", ""};
    texts[c.mover - 1] = c.text;
    SchemePreview p = Lineup(texts);
    StepSchemePreview(&p);
    EXPECT_TRUE(p.Mover(c.mover).shortSegment) << c.what;
    EXPECT_TRUE(MoveSchemeMover(&p, c.mover)) << c.what;
    EXPECT_EQ(p.Mover(c.mover).positionX, c.x) << c.what;
    EXPECT_EQ(p.Mover(c.mover).positionY, c.y) << c.what;
    EXPECT_LT(p.Mover(c.mover).Entry(), 0) << c.what;
    EXPECT_EQ(p.ballHolder, c.holder) << c.what;
  }
}

TEST(SchemePreview, APassAimsAtTheReceiver) {
  // G waits (his run starts later) or runs (his run starts with the pass).
  struct Case {
    const char* what;
    const char* guard;
    int tx, ty;
  };
  const Case cases[] = {
      {"a waiting receiver: where he stands", "3;160;40", 100, 40},
      {"a running receiver: where he is going", "1;160;40", 160, 40},
  };
  for (const Case& c : cases) {
    const char* const texts[kSchemeMoverCount] = {"", c.guard, "", "", "", "1;2"};
    SchemePreview p = Lineup(texts);
    StepSchemePreview(&p);
    EXPECT_EQ(p.ballHolder, kSchemeBallInFlight) << c.what;
    EXPECT_EQ(p.Mover(kSchemeBall).targetX, c.tx) << c.what;
    EXPECT_EQ(p.Mover(kSchemeBall).targetY, c.ty) << c.what;
  }
}

TEST(SchemePreview, AProgramEndsAtItsThirtiethEntry) {
  SchemeMover m;
  for (int16_t& e : m.program) e = 1;
  m.cursor = kSchemeProgramSize - 1;
  EXPECT_EQ(m.Entry(), 1);
  EXPECT_EQ(m.EntryAt(1), -1);
  m.cursor = kSchemeProgramSize;
  EXPECT_EQ(m.Entry(), -1);
}

}  // namespace
