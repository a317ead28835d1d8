// The scheme-preview replay built with UndefinedBehaviorSanitizer (a report
// ends the run): zero-length segments, where the line to follow has no slope.

#include <gtest/gtest.h>

#include <string>

#include "common/CatalogueCheck.h"

namespace {

bool Mentions(const PreviewReplay& r, const std::string& text) {
  for (const std::string& p : r.problems)
    if (p.find(text) != std::string::npos) return true;
  return false;
}

TEST(SchemePreviewUbsan, AZeroLengthSegmentHasArrived) {
  struct Case {
    const char* what;
    int mover;         // 0..4 a player's runs, 5 the passes
    const char* text;  // its program
    const char* problem;
    int finalHolder;
  };
  const Case cases[] = {
      {"a runner already at his target", 0, "2;100;40", "a segment of 0 units", 1},
      {"a runner back where he started", 1, "2;100;60;1;100;60", "a segment of 0 units", 1},
      {"a pass to the holder himself", 5, "1;1", "passes the ball to himself", 1},
      {"a give and go, for comparison", 5, "1;2;2;1", nullptr, 1},
  };
  for (const Case& c : cases) {
    SchemeMoves s;
    for (int k = 0; k < 5; ++k) {
      s.x[k] = 100;
      s.y[k] = 40 + 20 * k;
    }
    s.palla = 1;
    s.mov[c.mover] = c.text;
    const PreviewReplay r = ReplaySchemePreview(s);
    EXPECT_TRUE(r.finished) << c.what;
    EXPECT_EQ(r.finalHolder, c.finalHolder) << c.what;
    EXPECT_FALSE(Mentions(r, "never reaches")) << c.what;
    EXPECT_FALSE(Mentions(r, "leaves the court")) << c.what;
    if (c.problem) {
      EXPECT_TRUE(Mentions(r, c.problem)) << c.what;
    }
  }
}

}  // namespace
