/*
 * Checks that a LogCapture collects the lines written to Log while it is alive, and that Log
 * prints to the console once that is turned on. Log is reached through static calls, so its state
 * outlives a test, and the fixture resets it after each one to keep a console setting from leaking
 * into the next.
 */
#include <gtest/gtest.h>

#include "engine/services/Log.hpp"
#include "engine/services/LogCapture.hpp"

namespace zapt {
namespace {

using Lines = std::vector<std::string>;

class LogTest : public ::testing::Test {
 protected:
  void TearDown() override { Log::Reset(); }
};

TEST_F(LogTest, CaptureRecordsOnlyTheLinesOfItsLifetime) {
  Log::Write("before");
  LogCapture capture;
  Log::Write("first");
  Log::Write("second");
  EXPECT_EQ(capture.lines(), (Lines{"first", "second"}));
}

TEST_F(LogTest, NestedCapturesEachSeeTheirOwnLifetime) {
  LogCapture outer;
  Log::Write("outer only");
  {
    LogCapture inner;
    Log::Write("both");
    EXPECT_EQ(inner.lines(), (Lines{"both"}));
  }
  Log::Write("after inner");
  EXPECT_EQ(outer.lines(), (Lines{"outer only", "both", "after inner"}));
}

TEST_F(LogTest, ContainsFindsTextInsideALine) {
  LogCapture capture;
  Log::Write("could not open prefs.json: denied");
  EXPECT_TRUE(capture.contains("prefs.json"));
  EXPECT_FALSE(capture.contains("lives"));
}

// The same call is made on both sides of SetConsole, so the missing "quiet" shows the default.
TEST_F(LogTest, ConsoleIsSilentUntilTurnedOn) {
  ::testing::internal::CaptureStderr();
  Log::Write("quiet");
  Log::SetConsole(true);
  Log::Write("loud");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "loud\n");
}

TEST_F(LogTest, ResetTurnsTheConsoleOff) {
  Log::SetConsole(true);
  Log::Reset();
  EXPECT_FALSE(Log::console());
}

}  // namespace
}  // namespace zapt
