/*
 * Checks that scripted input is parsed strictly and replayed in frame order. ScriptedInput::parse
 * turns a JSON list into events or throws a ContentError naming the faulty entry and key. pushDue
 * then moves the events due by a given frame into InputEvents, and take hands them over and
 * empties that queue.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/ContentError.hpp"
#include "engine/input/InputEvents.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

// Turns the outcome into text so that a table can check it. Only ContentError is caught, so an
// exception of another type escapes and fails the test.
std::string errorOf(const std::string& json) {
  try {
    ScriptedInput::parse(Json::parse(json), "input.json");
  } catch (const ContentError& e) {
    return e.what();
  }
  return "no error";
}

TEST(ScriptedInputTest, FaultsNameTheEntryAndTheKey) {
  // Each message is a fragment looked up inside the full text, so most rows leave out the file
  // name and entry prefix. Entries count from 0: in the second row the stray 3 is entry 1. Key
  // names here are the capitalised ones, so "space" is refused.
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"frame": 1})", "input.json: expected a list of input events"},
      {R"([{"frame": 1, "key": "Space", "down": true}, 3])", "input.json: entry 1: expected an object"},
      {R"([{"key": "Space", "down": true}])", "entry 0: frame: missing"},
      {R"([{"frame": 0, "key": "Space", "down": true}])", "frame: expected a frame number from 1"},
      {R"([{"frame": 1.5, "key": "Space", "down": true}])", "frame: expected a frame number from 1"},
      {R"([{"frame": 1, "key": "space", "down": true}])", "key: no key named \"space\""},
      {R"([{"frame": 1, "key": "Space"}])", "down: missing"},
      {R"([{"frame": 1, "key": "Space", "down": 1}])", "down: expected true or false"},
      {R"([{"frame": 1, "down": true}])", "give one of \"key\", \"touch\", \"button\" or \"focus\""},
      {R"([{"frame": 1, "key": "Space", "button": 0, "down": true}])", "give one of"},
      {R"([{"frame": 1, "key": "Space", "down": true, "x": 3}])", "x: not expected here"},
      {R"([{"frame": 1, "button": 2, "down": true}])", "button: only buttons 0, 1, 6 and 11 to 14 are read"},
      {R"([{"frame": 1, "touch": -1, "down": true, "x": 0, "y": 0}])", "touch: expected a finger number"},
      {R"([{"frame": 1, "touch": 0, "down": true, "x": 0}])", "y: missing"},
      {R"([{"frame": 1, "touch": 0, "down": true, "x": "left", "y": 0}])", "x: expected a number of pixels"},
      {R"([{"frame": 1, "focus": "yes"}])", "focus: expected true or false"},
      {R"([{"frame": 1, "focus": false, "down": true}])", "down: not expected here"},
      {R"([{"frame": 1, "key": "Space", "down": true, "when": 2}])", "when: not expected here"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(errorOf(c.json).find(c.message), std::string::npos)
        << c.json << "\n  gave: " << errorOf(c.json);
  }
}

TEST(ScriptedInputTest, EventsComeOutByFrameInTheirOrderWithinAFrame) {
  // Frame 5 is listed before frame 2 to show that events are sorted by frame, while C stays ahead
  // of B because ties keep their listed order.
  ScriptedInput script = ScriptedInput::parse(Json::parse(R"([
    {"frame": 5, "key": "C", "down": true},
    {"frame": 2, "key": "A", "down": true},
    {"frame": 5, "key": "B", "down": true}])"),
                                              "input.json");
  InputEvents events;
  script.pushDue(1, events);
  EXPECT_TRUE(events.take().empty());
  // Frame 4 has no event of its own; the one for frame 2 is overdue and still comes out.
  script.pushDue(4, events);
  ASSERT_EQ(events.take().size(), 1u);
  script.pushDue(9, events);
  // Holds just C and B, because the earlier take already removed A from the queue.
  const auto due = events.take();
  ASSERT_EQ(due.size(), 2u);
  EXPECT_EQ(due[0].key, Key::C);
  EXPECT_EQ(due[1].key, Key::B);
  EXPECT_TRUE(script.finished());
}

TEST(ScriptedInputTest, AMissingOrMalformedFileIsAContentError) {
  const auto dir = std::filesystem::temp_directory_path();
  EXPECT_THROW(ScriptedInput::load(dir / "zapt-no-such-input.json"), ContentError);
  const auto bad =
      dir / ("zapt-bad-input-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
  // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
  // before load reads it.
  std::ofstream(bad) << "[{\"frame\": 1,";
  EXPECT_THROW(ScriptedInput::load(bad), ContentError);
  std::filesystem::remove(bad);
}

}  // namespace
}  // namespace zapt
