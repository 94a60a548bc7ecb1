// The classic build played with the keys alone, as a keyboard player would. Its first level holds
// two small balls that hop in place, at x -12 and x 9, each gone at one hit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/QuorlBinary.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

using Json = nlohmann::json;

// One event of an --input script. The braces become a JSON object because each inner pair starts
// with a string.
Json key(int frame, const char* name, bool down) { return {{"frame", frame}, {"key", name}, {"down", down}}; }

// A press held for two frames.
void press(Json& script, int frame, const char* name) {
  // The key goes down on `frame` and comes up on `frame` + 2.
  script.push_back(key(frame, name, true));
  script.push_back(key(frame + 2, name, false));
}

// Finds the first object of that name at whatever depth, as it compares the name and not the path.
// The reference points into `frame`, which must outlive it.
const Json& named(const Json& frame, const std::string& name) {
  for (const Json& o : frame["objects"]) {
    if (o["name"] == name) return o;
  }
  throw std::runtime_error("no object " + name + " at frame " + frame["frame"].dump());
}

// Each comparison adds 0 or 1 to the count.
int countTagged(const Json& frame, const std::string& tag) {
  int count = 0;
  for (const Json& o : frame["objects"]) count += o["tag"] == tag;
  return count;
}

// Counts the hearts of the row by the start of their names, "Vida_".
int countHearts(const Json& frame) {
  int count = 0;
  for (const Json& o : frame["objects"]) count += o["name"].get<std::string>().starts_with("Vida_");
  return count;
}

// Reads a field from the first component of the type. The field itself must exist: on a const
// Json, operator[] cannot add a missing key and does not check for one.
const Json& field(const Json& object, const std::string& type, const std::string& name) {
  for (const Json& c : object["components"]) {
    if (c["type"] == type) return c["fields"][name];
  }
  throw std::runtime_error("no " + type + " on " + object["name"].get<std::string>());
}

// `frames` stays null when the run failed, so tests must check the exit code before they index it.
struct Played {
  RunResult run;
  Json frames;
};

// Writes the script, runs the classic build on it and loads the dumped frames. Data stays in the
// scratch folder, so files a test puts there beforehand are what the game starts from.
Played play(const ScratchFolder& scratch, const Json& script, const std::string& arguments) {
  std::ofstream(scratch / "keys.json") << script.dump();
  Played played;
  played.run =
      runQuorl("--headless --build classic --input " + (scratch / "keys.json").string() + " --data-dir " +
               (scratch / "data").string() + " --dump " + (scratch / "dump.json").string() + " " + arguments);
  // Parsing only after a clean exit keeps a failed run from throwing here on a missing dump, which
  // would hide the output the caller prints.
  if (played.run.exitCode == 0) played.frames = Json::parse(std::ifstream(scratch / "dump.json"))["frames"];
  return played;
}

TEST(ClassicTest, TheTitleLeadsToTheFirstLevelAndClearingItLoadsTheNextBuildIndex) {
  ScratchFolder scratch;
  Json script = Json::array();
  press(script, 10, "Return");
  // Walk right under the ball at x 9 (53 steps of 0.2) and fire as it comes down on the hero.
  script.push_back(key(20, "Right", true));
  // The hero starts at x -1.6, so 53 steps of 0.2 bring him 10.6 to the right, to 9.0.
  script.push_back(key(73, "Right", false));
  press(script, 74, "Space");
  // Then left under the one at x -12, which is high when the volley leaves.
  script.push_back(key(100, "Left", true));
  // 105 steps of 0.2 take him 21 to the left, from 9.0 to -12.0.
  script.push_back(key(205, "Left", false));
  press(script, 206, "Space");
  // Frame 9 is just before Return is pressed and 14 just after; 120 falls between the two volleys,
  // and 320 leaves time for the next level to load.
  const Played played = play(scratch, script, "--frames 320 --dump-at 9,14,120,320");
  ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
  ASSERT_EQ(played.frames.size(), 4u);

  EXPECT_EQ(field(named(played.frames[0], "Quorl"), "lectura_teclado", "activado_power"), 5)
      << "the build starts on its title, where the first-generation hero stands";
  EXPECT_EQ(field(named(played.frames[1], "Quorl"), "Triple", "nivel"), 1) << "Return started level 1";
  EXPECT_EQ(countTagged(played.frames[1], "Pelota"), 2);
  EXPECT_EQ(countTagged(played.frames[2], "Pelota"), 1) << "the first volley popped the ball at x 9";

  const Json& next = played.frames[3];
  // `nivel` serves as the sign of which level is loaded: 1 after the title, 2 once the first level
  // is cleared.
  EXPECT_EQ(field(named(next, "Quorl"), "Triple", "nivel"), 2)
      << "the cleared level went on to build index 2";
  EXPECT_NE(played.run.output.find("ended on \"Pantalla2\""), std::string::npos) << played.run.output;
  // The scratch folder started empty, so this file can only come from the run.
  std::ifstream lives(scratch / "data" / "vidas.txt");
  std::string line;
  ASSERT_TRUE(std::getline(lives, line)) << "Return on the title writes fresh lives";
  EXPECT_EQ(line, "3");
}

TEST(ClassicTest, AHitCostsALifeInTheFileAndReplaysTheLevelFourSecondsLater) {
  ScratchFolder scratch;
  std::filesystem::create_directories(scratch / "data");
  // Starting straight on the level skips the title, where Return would write the lives, so the
  // file is put in place by hand.
  scratch.put("data/vidas.txt", "3\n");
  Json script = Json::array();
  // Walk right under the ball at x 9 and wait for it; it lands on the hero on frame 92.
  script.push_back(key(5, "Right", true));
  // The same 53 steps as in the test above, from -1.6 to 9.0, but here he does not fire.
  script.push_back(key(58, "Right", false));
  // The dumps below are counted from this frame. A change to the walk, the ball's hop or the start
  // of the level moves it, and the checks just before and after the hit then fail.
  constexpr int HIT = 92;
  const Played played =
      play(scratch, script,
           "--scene Pantalla1 --frames 400 --dump-at " + std::to_string(HIT - 1) + "," + std::to_string(HIT) +
               "," + std::to_string(HIT + 238) + "," + std::to_string(HIT + 242));
  ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
  ASSERT_EQ(played.frames.size(), 4u);

  EXPECT_EQ(countHearts(played.frames[0]), 3);
  const Json& hit = played.frames[1];
  EXPECT_EQ(countHearts(hit), 2) << "the hit took the last heart of the row";
  EXPECT_EQ(named(hit, "Pelota1")["layer"], "Void") << "the level froze";
  // Read after the whole run, so it also shows that loading the level again left the count at 2.
  EXPECT_EQ(scratch.contents("data/vidas.txt").substr(0, 1), "2");

  const Json& waiting = played.frames[2];
  EXPECT_EQ(named(waiting, "Pelota1")["layer"], "Void") << "still frozen just before the 4 s are up";
  // He still stands where he was hit, so the level has not been loaded again yet.
  EXPECT_NEAR(named(waiting, "Quorl")["position"][0].get<double>(), 9.0, 0.01);

  const Json& again = played.frames[3];
  EXPECT_EQ(field(named(again, "Quorl"), "Triple", "nivel"), 1) << "the same level, loaded again";
  EXPECT_NEAR(named(again, "Quorl")["position"][0].get<double>(), -1.6, 0.01) << "from its start";
  // Both balls are back, as at the start of the level.
  EXPECT_EQ(countTagged(again, "Pelota"), 2);
  EXPECT_EQ(countHearts(again), 2) << "built from the file: one heart fewer";
}

}  // namespace
}  // namespace zapt::testing
