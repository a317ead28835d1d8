// The random-input soak, short form: 5,000 random inputs over every screen
// with a career running (`randominput`). Nothing may crash, hang or, in a
// -DTARVOLA_SANITIZE=ON build, draw a sanitizer report. The long form runs by
// hand (README, "The random-input soak").

#include <gtest/gtest.h>

#include <string>

#include "DriveRunner.h"

namespace {

// The end of a long text, where a failing run says what happened.
std::string Tail(const std::string& text) {
  return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
}

TEST(RandomInputSoak, FiveThousandInputsOverEveryScreen) {
  const DriveResult run = RunDrive("frames 2\nkey x\nsettle\nseed 46\nrandominput 5000 46\n");
  ASSERT_EQ(run.exitCode, 0) << run.err << "\n" << Tail(run.out);
  EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("randominput: 5000 inputs"), std::string::npos) << Tail(run.out);
}

}  // namespace
