// Stage 5 played by the simple player through the hero's controls: the Core comes in as the track
// ends, is hit five times through four counter-attacks whose rays sweep the floor, sinks off the
// screen and the hero walks off to the victory with the game beaten. The same game played again,
// with the board's next-level button pressed once it shows, goes on to the credits, which end on the
// main menu.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "e2e/QuorlBinary.hpp"
#include "e2e/StageDump.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

using Json = nlohmann::json;

constexpr int SEED = 2;
// The stage track lasts 135.13 s; the boss comes in its last 0.1 s (frame 8102).
constexpr int BEFORE_TRACK_ENDS = 8095;
constexpr int AFTER_TRACK_ENDS = 8110;
constexpr int END = 15000;
// The board is looked for this often after the boss comes in.
constexpr int LOOK_EVERY = 30;
// The board's next-level button, in window pixels (the board's canvas is made for 1280 x 720).
constexpr int NEXT_X = 780;
constexpr int NEXT_Y = 500;
// The board settles into its loop within a second of its button showing.
constexpr int SETTLE = 60;
// The loading screen (1.5 s), the credits (28 s), the loading screen again and the menu.
constexpr int TO_CREDITS = 300;
constexpr int TO_MENU = 2100;

bool has(const Json& frame, const std::string& path) {
  for (const Json& o : frame["objects"]) {
    if (o["path"] == path) return true;
  }
  return false;
}

class StageFiveTest : public ::testing::Test {
 protected:
  // One game to the end, looked at through the fight; shared by the tests.
  static void SetUpTestSuite() {
    std::vector<int> frames{BEFORE_TRACK_ENDS};
    for (int f = AFTER_TRACK_ENDS; f < END; f += LOOK_EVERY) frames.push_back(f);
    frames.push_back(END);
    scratch_ = std::make_unique<ScratchFolder>();
    run_ = playStage("Pantalla4", SEED, frames, scratch_->path());
  }
  static void TearDownTestSuite() {
    run_.reset();
    scratch_.reset();
  }

  // The first frame looked at on which the board offers the next level.
  static std::optional<int> boardFrame() {
    for (const Json& frame : run_->frames) {
      if (has(frame, "ResultBoard/Tabla/Siguiente") &&
          at(frame, "ResultBoard/Tabla/Siguiente")["active"].get<bool>())
        return frame["frame"].get<int>();
    }
    return std::nullopt;
  }

  inline static std::unique_ptr<ScratchFolder> scratch_;
  inline static std::optional<StageRun> run_;
};

TEST_F(StageFiveTest, TheSimplePlayerBeatsTheCoreAndTheGameIsBeaten) {
  ASSERT_EQ(run_->exitCode, 0) << run_->output;
  const Json& frames = run_->frames;
  EXPECT_TRUE(tagged(frames.front(), "Jefe").empty()) << "the boss waits for the track to end";
  ASSERT_EQ(tagged(frames[1], "Jefe").size(), 1u) << "the boss enters when the track ends";
  EXPECT_EQ((*tagged(frames[1], "Jefe")[0])["name"], "Boss central(Clone)");

  const Json& end = frames.back();
  EXPECT_TRUE(tagged(end, "Jefe").empty()) << "the boss is beaten";
  EXPECT_FALSE(has(end, "MuerteBossCentral(Clone)")) << "its wreck has sunk";
  EXPECT_TRUE(tagged(end, "Pelota").empty()) << "its wreck cleared the balls";
  ASSERT_EQ(tagged(end, "Player").size(), 1u);
  EXPECT_GT((*tagged(end, "Player")[0])["position"][0].get<double>(), 18.0) << "the hero walked off";
  EXPECT_TRUE(at(end, "ResultBoard/Tabla/Victoria")["active"].get<bool>());
  EXPECT_FALSE(at(end, "ResultBoard/Tabla/Derrota")["active"].get<bool>());
  EXPECT_NE(run_->output.find("ended on \"Pantalla4\": victory, 500 points"), std::string::npos)
      << run_->output;

  ASSERT_TRUE(run_->prefs.is_object()) << "no preferences were written";
  EXPECT_EQ(run_->prefs.value("Level", 0), 6);
}

TEST_F(StageFiveTest, TheBoardsNextLevelLeadsToTheCreditsWhichEndOnTheMenu) {
  const std::optional<int> board = boardFrame();
  ASSERT_TRUE(board) << "the board never offered the next level";
  const int tap = *board + SETTLE;
  const std::filesystem::path input = scratch_->path() / "next.json";
  std::ofstream(input)
      << Json::array({{{"frame", tap}, {"touch", 0}, {"down", true}, {"x", NEXT_X}, {"y", NEXT_Y}},
                      {{"frame", tap + 3}, {"touch", 0}, {"down", false}, {"x", NEXT_X}, {"y", NEXT_Y}}})
             .dump();
  const std::filesystem::path data = scratch_->path() / "again";
  const std::filesystem::path dump = scratch_->path() / "credits.json";
  const int credits = tap + TO_CREDITS, menu = tap + TO_MENU;
  const RunResult result = runQuorl("--headless --autoplay --scene Pantalla4 --seed " + std::to_string(SEED) +
                                    " --frames " + std::to_string(menu) + " --data-dir " + data.string() +
                                    " --input " + input.string() + " --dump " + dump.string() +
                                    " --dump-at " + std::to_string(credits) + "," + std::to_string(menu));
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::ifstream in(dump);
  const Json frames = Json::parse(in)["frames"];
  ASSERT_EQ(frames.size(), 2u);
  ASSERT_TRUE(has(frames[0], "Creditos")) << "the credits follow the last stage";
  const Json& player = at(frames[0], "Creditos");
  bool playing = false;
  for (const Json& c : player["components"]) {
    if (c["type"] == "VideoPlayer") playing = c["fields"]["isPlaying"].get<bool>();
  }
  EXPECT_TRUE(playing);
  EXPECT_TRUE(has(frames[1], "MenuScript")) << "back on the main menu";
}

}  // namespace
}  // namespace zapt::testing
