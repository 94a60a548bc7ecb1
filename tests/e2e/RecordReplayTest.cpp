/*
 * Checks that a recording is enough to repeat a run. One test records a scripted run, replays it
 * and compares the two dumps; another replays a recording written by hand to check its time steps;
 * the last expects exit code 2 for input that must be refused. Each test keeps its files in its
 * own scratch folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/QuorlBinary.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

using Json = nlohmann::json;

// The script's last event is at frame 400, so another 200 frames run without input before the
// dump.
constexpr int FRAMES = 600;

// Walks, fires, and taps the pause button twice, on stage 1.
const char* SCRIPT = R"([
  {"frame": 10, "key": "Right", "down": true}, {"frame": 70, "key": "Right", "down": false},
  {"frame": 80, "key": "Space", "down": true}, {"frame": 240, "key": "Space", "down": false},
  {"frame": 250, "key": "Left", "down": true}, {"frame": 400, "key": "Left", "down": false},
  {"frame": 300, "touch": 0, "down": true, "x": 1240, "y": 40},
  {"frame": 302, "touch": 0, "down": false, "x": 1240, "y": 40},
  {"frame": 330, "touch": 0, "down": true, "x": 1240, "y": 40},
  {"frame": 332, "touch": 0, "down": false, "x": 1240, "y": 40}
])";

Json read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

TEST(RecordReplayTest, AReplayOfARecordedRunEndsInTheSameDump) {
  ScratchFolder scratch;
  scratch.put("script.json", SCRIPT);
  const RunResult recorded = runQuorl(
      "--headless --scene Pantalla0 --seed 7 --frames " + std::to_string(FRAMES) + " --input " +
      (scratch / "script.json").string() + " --record " + (scratch / "run.json").string() + " --data-dir " +
      (scratch / "data1").string() + " --dump " + (scratch / "recorded.json").string());
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const Json run = read(scratch / "run.json");
  EXPECT_EQ(run["seed"], 7);
  EXPECT_EQ(run["start"]["scene"], "Pantalla0");
  ASSERT_EQ(run["frames"].size(), static_cast<size_t>(FRAMES));
  // Each recorded frame is a pair of time step and events. Frames count from 1, so index 9 is
  // frame 10, where the script presses Right.
  EXPECT_EQ(run["frames"][9][1], Json::parse(R"([{"kind": "KeyDown", "key": "Right"}])"));

  // The replay is given no scene, seed or frame count, so these must come from the recording. Its
  // separate data folder keeps anything the first run stored from reaching it.
  const RunResult replayed =
      runQuorl("--headless --replay " + (scratch / "run.json").string() + " --data-dir " +
               (scratch / "data2").string() + " --dump " + (scratch / "replayed.json").string());
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  const Json original = read(scratch / "recorded.json");
  EXPECT_EQ(original["frames"][0]["frame"], FRAMES);
  EXPECT_TRUE(original == read(scratch / "replayed.json")) << "the replay ended somewhere else";
}

// A window's frames are not all 1/60 s: the replay runs each frame with the recorded time step.
TEST(RecordReplayTest, AReplayTakesEachFramesRecordedTimeStep) {
  ScratchFolder scratch;
  Json run = {{"seed", 3}, {"start", {{"scene", "Pantalla0"}}}, {"frames", Json::array()}};
  // Sixty steps of 0.02 s and thirty of 0.05 s add up to 2.7 s; ninety steps of 1/60 s would give
  // only 1.5 s.
  for (int i = 0; i < 90; ++i) run["frames"].push_back(Json::array({i < 60 ? 0.02 : 0.05, Json::array()}));
  scratch.put("run.json", run.dump());
  const RunResult replayed =
      runQuorl("--headless --replay " + (scratch / "run.json").string() + " --data-dir " +
               (scratch / "data").string() + " --dump " + (scratch / "dump.json").string());
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  const Json dump = read(scratch / "dump.json");
  const Json& frame = dump["frames"][0];
  EXPECT_EQ(frame["frame"], 90);
  EXPECT_NEAR(frame["time"].get<double>(), 60 * 0.02 + 30 * 0.05, 1e-9);
}

TEST(RecordReplayTest, ABadRecordingOrAFlagThatWouldChangeTheRunIsRefused) {
  ScratchFolder scratch;
  // The unknown key sits in the first frame, so the message must name the file, frame 1 and the
  // key.
  scratch.put("bad.json", R"({"seed": 1, "frames": [[0.016, [{"kind": "KeyDown", "key": "Nope"}]]]})");
  const RunResult bad = runQuorl("--headless --replay " + (scratch / "bad.json").string() + " --data-dir " +
                                 (scratch / "data").string());
  EXPECT_EQ(bad.exitCode, 2) << bad.output;
  EXPECT_NE(bad.output.find("bad.json: frame 1: key: unknown name \"Nope\""), std::string::npos)
      << bad.output;
  const RunResult seeded = runQuorl("--headless --seed 4 --replay " + (scratch / "bad.json").string());
  EXPECT_EQ(seeded.exitCode, 2) << seeded.output;
}

}  // namespace
}  // namespace zapt::testing
