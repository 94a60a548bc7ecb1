/*
 * Runs the game binary with different flags and reads back what it leaves behind: its exit code,
 * its printed text, and the dump and sound log files. A fixture gives each test a temporary folder
 * for those files, and its helpers parse a dump and look objects up by path. The tests cover where
 * objects stand, the autoplay bot, seeds and replays, the closing line, the check of project
 * names, bad flags and the sound log. Most check the exit code before they open a file, because a
 * failed run may have written none.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/QuorlBinary.hpp"

namespace zapt::testing {
namespace {

using Json = nlohmann::json;

// The fixture folder's path is a macro set by the build, so the tests do not depend on the
// directory they are started from.
const std::string FIXTURES = ZAPT_TEST_FIXTURES;

// The folder's name holds the process id, so test processes running side by side do not share
// files. Tests within one process reuse the name, one after the other, each making the folder and
// removing it at its end.
class BinaryFlagsTest : public ::testing::Test {
 protected:
  BinaryFlagsTest()
      : dir_(std::filesystem::temp_directory_path() / ("quorl-e2e-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  ~BinaryFlagsTest() override { std::filesystem::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  Json readDump(const std::string& name) const {
    std::ifstream in(path(name));
    return Json::parse(in);
  }
  // Returns a reference into `frame`, so the dump it came from must outlive the result. A missing
  // object throws, which fails the test with the path in the message.
  static const Json& objectAt(const Json& frame, const std::string& objectPath) {
    for (const Json& o : frame["objects"]) {
      if (o["path"] == objectPath) return o;
    }
    throw std::runtime_error("no object " + objectPath);
  }

  std::filesystem::path dir_;
};

// Compares world coordinates to within 1e-4, since they come from rotations in floating point; the
// object's path labels a failure.
void expectPosition(const Json& object, float x, float y, float z) {
  EXPECT_NEAR(object["position"][0].get<double>(), x, 1e-4) << object["path"];
  EXPECT_NEAR(object["position"][1].get<double>(), y, 1e-4) << object["path"];
  EXPECT_NEAR(object["position"][2].get<double>(), z, 1e-4) << object["path"];
}

TEST_F(BinaryFlagsTest, DumpsWorldPlacesOfChildrenUnderRotatedParents) {
  const RunResult run =
      runQuorl("--headless --scene-file " + FIXTURES + "/e2e/rotated.json --frames 120 --dump " +
               path("out.json") + " --data-dir " + path("data"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const Json dump = readDump("out.json");
  // Without --dump-at the dump holds one frame, the last.
  ASSERT_EQ(dump["frames"].size(), 1u);
  const Json& frame = dump["frames"][0];
  EXPECT_EQ(frame["frame"], 120);
  // 120 frames at 60 a second make 2 seconds of game time.
  EXPECT_NEAR(frame["time"].get<double>(), 2.0, 1e-9);
  expectPosition(objectAt(frame, "Turntable/Arm"), 2, 3, 0);
  expectPosition(objectAt(frame, "Turntable/Arm/Hand"), 0, 3, 0);
  expectPosition(objectAt(frame, "Hero/Gun"), -1, -9, -10);  // a half turn: own x is world -x
  // Inactive objects are dumped too, marked by their flag, so a lookup can find them.
  const Json& asleep = objectAt(frame, "Asleep");
  EXPECT_FALSE(asleep["active"].get<bool>());
}

TEST_F(BinaryFlagsTest, DumpAtWritesTheChosenFrames) {
  const RunResult run =
      runQuorl("--headless --scene-file " + FIXTURES + "/e2e/rotated.json --frames 30 --dump " +
               path("at.json") + " --dump-at 1,10,30 --data-dir " + path("data"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const Json dump = readDump("at.json");
  ASSERT_EQ(dump["frames"].size(), 3u);
  // The frames come in the order asked for, so index 1 is the 10 of 1,10,30.
  EXPECT_EQ(dump["frames"][1]["frame"], 10);
}

// A hero, its referee and pause button, and a ball hanging to its right.
const char* AUTOPLAY_SCENE = R"({"name": "Autoplay", "objects": [
  {"name": "Suelo", "tag": "Pared", "transform": {"position": [0, -12.5, -10]},
   "components": [{"type": "BoxCollider2D", "size": [60, 2]}]},
  {"name": "StartEnd", "components": [{"type": "GameLogic"}]},
  {"name": "PauseButton", "components": [{"type": "Pause"}]},
  {"template": "Quorl", "transform": {"position": [0, -9, -10]}},
  {"name": "Pelota", "tag": "Pelota", "transform": {"position": [8, 4, -11]},
   "components": [{"type": "CircleCollider2D", "radius": 1.2}]}
]})";

TEST_F(BinaryFlagsTest, AutoplayWalksTheHeroUnderABallThroughItsControls) {
  std::ofstream(path("autoplay.json")) << AUTOPLAY_SCENE;
  // The empty flag is the control run, in which the hero must stay put. The third shows that
  // --autoplay-reaction turns the bot on without --autoplay beside it.
  for (const char* flag : {"", " --autoplay", " --autoplay-reaction 0.25"}) {
    const bool autoplay = *flag != 0;
    const RunResult run =
        runQuorl(std::string("--headless --frames 150 --scene-file ") + path("autoplay.json") + flag +
                 " --dump " + path("bot.json") + " --data-dir " + path("data"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json dump = readDump("bot.json");
    const Json& hero = objectAt(dump["frames"][0], "Quorl");
    bool hasBot = false;
    for (const Json& c : hero["components"]) hasBot = hasBot || c["type"] == "AutoPlayer";
    // With the bot he must end within 0.6 of 7.34, between 6.74 and 7.94; without it, within 0.6
    // of his start at 0.
    EXPECT_EQ(hasBot, autoplay);
    // The gun sits right of his centre, so he stands a little left of the ball.
    EXPECT_NEAR(hero["position"][0].get<double>(), autoplay ? 8 - 0.66 : 0, 0.6) << flag;
  }
}

// The seed a run's log names, or "" when it names none.
std::string loggedSeed(const std::string& output) {
  const std::string mark = "Random seed ";
  const size_t at = output.find(mark);
  if (at == std::string::npos) return "";
  const size_t from = at + mark.size();
  // For "Random seed 42\n" `from` is 12 and the newline is at 14, which leaves "42". If no newline
  // follows, the length is huge and substr stops at the end of the text.
  return output.substr(from, output.find('\n', from) - from);
}

// Without --seed every start is a new game; the seed --log names replays it to the last object.
TEST_F(BinaryFlagsTest, AnUnseededRunPlaysANewGameThatTheSeedItLogsReplays) {
  // Past the spawner's first timed ball, which falls in a column of its own choosing.
  const std::string stage = "--headless --scene Pantalla0 --frames 400 --data-dir " + path("data");
  const RunResult first = runQuorl(stage + " --log --dump " + path("first.json"));
  const RunResult second = runQuorl(stage + " --log --dump " + path("second.json"));
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const std::string seed = loggedSeed(first.output);
  ASSERT_FALSE(seed.empty()) << "--log names the seed";
  EXPECT_NE(loggedSeed(second.output), seed) << "each start takes a seed of its own";

  // The replays run without --log, so equal dumps also show that logging does not change the game.
  for (const char* replay : {"replay.json", "again.json"}) {
    const RunResult run = runQuorl(stage + " --seed " + seed + " --dump " + path(replay));
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  // Compares the whole dumps, every object and field, so one random draw made outside the seeded
  // sequence can show up here. All the runs share one data folder, so whatever an earlier run
  // saved there must not show either.
  EXPECT_EQ(readDump("replay.json"), readDump("first.json"));
  EXPECT_EQ(readDump("again.json"), readDump("replay.json"));
}

// `line` is matched against the end of the output, so it carries the final newline and may leave
// out the start of the closing line.
struct ClosingCase {
  const char* arguments;
  const char* line;
};

// A headless run's last line names the scene it ended on and, on a level, how the level stands.
TEST_F(BinaryFlagsTest, TheClosingLineNamesTheSceneAndOnALevelHowItEnded) {
  // The first case names no scene and is still on the loading screen after 10 frames, which is
  // 10/60 = 0.166667 s.
  const ClosingCase cases[] = {
      {"--frames 10", "quorl: 10 frames, 0.166667 s of game time, ended on \"LoadingScreen\"\n"},
      {"--scene Pantalla0 --frames 60", "ended on \"Pantalla0\": playing, 0 points, 3 hearts left\n"},
      // A hero who never moves nor fires is worn down by the balls; the board is up 2 s later.
      {"--scene Pantalla0 --seed 5 --frames 4000",
       "ended on \"Pantalla0\": defeat, 0 points, 0 hearts left\n"},
  };
  for (const ClosingCase& c : cases) {
    const RunResult run = runQuorl(std::string("--headless --data-dir ") + path("data") + " " + c.arguments);
    ASSERT_EQ(run.exitCode, 0) << c.arguments << "\n" << run.output;
    EXPECT_TRUE(run.output.ends_with(c.line)) << c.arguments << "\n" << run.output;
  }
}

// A debug build run with --log stops at start on a tag or layer the code names and project.json
// lacks; other builds, and runs without --log, start as they always do.
TEST_F(BinaryFlagsTest, ProjectNamesTheCodeUsesAreCheckedAtStartInDebugBuildsWithLog) {
  std::ifstream in(std::filesystem::path(ZAPT_BUILD_CONTENT) / "project.json");
  Json project = Json::parse(in);
  Json& tagList = project["tags"];
  // "Jefe" has to be in the list: erase needs an iterator to a real element, not the end that find
  // returns when nothing matches.
  tagList.erase(std::find(tagList.begin(), tagList.end(), Json("Jefe")));
  std::filesystem::create_directories(path("content"));
  std::ofstream(path("content/project.json")) << project.dump();
  // The new content folder holds nothing but project.json, so the scene is given by --scene-file.
  const std::string run = "--headless --frames 1 --content-dir " + path("content") + " --data-dir " +
                          path("data") + " --scene-file " + FIXTURES + "/e2e/rotated.json";
#ifdef NDEBUG
  // The expectation follows this test's own build type, so the test and the binary must be built
  // in the same mode.
  constexpr bool CHECKED = false;
#else
  constexpr bool CHECKED = true;
#endif
  const RunResult logged = runQuorl(run + " --log");
  EXPECT_EQ(logged.exitCode, CHECKED ? 2 : 0) << logged.output;
  // Compared with CHECKED instead of just searched for, so a release build that prints the message
  // fails too.
  EXPECT_EQ(logged.output.find("lacks what the code uses: tag \"Jefe\"") != std::string::npos, CHECKED)
      << logged.output;
  const RunResult quiet = runQuorl(run);
  EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
}

// `message` need only appear somewhere in the output; the exit code is 2 for every row.
struct FailingRun {
  const char* arguments;
  const char* message;
};

TEST_F(BinaryFlagsTest, BadFlagsAndBadContentExitWithTwoAndOneClearMessage) {
  // FIXTURES inside an argument is a placeholder: the rows are plain literals, and the loop below
  // puts in the real path.
  const FailingRun runs[] = {
      {"--bogus", "unknown flag \"--bogus\""},
      {"--frames ten", "--frames expects a whole number"},
      {"--scene", "--scene needs a value"},
      {"--autoplay-reaction soon", "--autoplay-reaction expects seconds from 0 to 60"},
      {"--autoplay-reaction -1", "--autoplay-reaction expects seconds from 0 to 60"},
      {"--headless --scene NoSuchScene --frames 1", "NoSuchScene"},
      {"--headless --frames 1 --scene-file FIXTURES/e2e/broken.json",
       "Cam/Lens: transform.position: expected a list"},
      {"--headless --frames 1 --content-dir FIXTURES/e2e", "no content in"},
      {"--window 1280", "--window expects WIDTHxHEIGHT"},
      {"--window 1280x0", "--window sides are between 64 and 8192 pixels"},
      {"--window wide", "--window expects WIDTHxHEIGHT"},
  };
  for (const FailingRun& r : runs) {
    std::string arguments = r.arguments;
    if (auto at = arguments.find("FIXTURES"); at != std::string::npos) arguments.replace(at, 8, FIXTURES);
    // The data folder comes first so that the arguments under test end the command. With it last,
    // the bare "--scene" would take "--data-dir" for its value.
    const RunResult run = runQuorl("--data-dir " + path("data") + " " + arguments);
    EXPECT_EQ(run.exitCode, 2) << r.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(r.message), std::string::npos) << r.arguments << "\n" << run.output;
  }
}

// A headless run's sounds, written down: the stage's music from its start, and Escape's pause and
// the way back each heard once, in that order, a few frames after the key (the pause button's
// press is shown before it acts).
TEST_F(BinaryFlagsTest, TheSoundLogListsAHeadlessRunsCues) {
  std::ofstream(path("keys.json")) << R"([{"frame": 30, "key": "Escape", "down": true},
    {"frame": 31, "key": "Escape", "down": false}, {"frame": 60, "key": "Escape", "down": true},
    {"frame": 61, "key": "Escape", "down": false}])";
  const RunResult run =
      runQuorl("--headless --scene Pantalla0 --frames 90 --seed 1 --input " + path("keys.json") +
               " --sound-log " + path("sounds.txt") + " --data-dir " + path("data"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(path("sounds.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Gives the frames on which a clip was heard, one for each matching log line. The frame number
  // starts at the seventh character of a line, and stoi stops at the first character that is not a
  // digit.
  const auto find = [&](const std::string& clip) {
    std::vector<int> frames;
    for (const std::string& l : lines) {
      if (l.find(": " + clip) != std::string::npos) frames.push_back(std::stoi(l.substr(6)));
    }
    return frames;
  };
  // A single entry at frame 1 shows both that the music starts at once and that pausing and
  // resuming do not start it again.
  EXPECT_EQ(find("music/stage1"), std::vector<int>{1});
  const auto paused = find("sfx/ui/pause"), resumed = find("sfx/ui/resume");
  ASSERT_EQ(paused.size(), 1u) << run.output;
  ASSERT_EQ(resumed.size(), 1u);
  // The windows of 31 to 39 and 61 to 69 leave room for the delay of the button press, yet still
  // tie each sound to its own key.
  EXPECT_GT(paused[0], 30);
  EXPECT_LT(paused[0], 40);
  EXPECT_GT(resumed[0], 60);
  EXPECT_LT(resumed[0], 70);

  // The same flag without --headless has to be refused, with a message that names it.
  const RunResult windowed = runQuorl("--scene Pantalla0 --frames 1 --sound-log " + path("sounds.txt"));
  EXPECT_EQ(windowed.exitCode, 2);
  EXPECT_NE(windowed.output.find("--sound-log"), std::string::npos) << windowed.output;
}

}  // namespace
}  // namespace zapt::testing
