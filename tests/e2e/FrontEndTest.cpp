// A player's road through the front end, driven through the binary with scripted touches from a
// fresh data folder: the logo, the intro, the arcade screen, the tutorial and stage 1; a second
// start; the credits; erasing the progress.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/QuorlBinary.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

using Json = nlohmann::json;

// Window pixels (1280 x 720) of the buttons the road presses. The menu's screens are 1000 world
// units wide, 1.28 pixels a unit; the tutorial's buttons sit on a canvas made for 1280 x 720.
struct Spot {
  int x, y;
};
constexpr Spot ARCADE_BUTTON{640, 450};
constexpr Spot PLAY_STAGE{640, 498};
constexpr Spot CREDITS_BUTTON{102, 578};
constexpr Spot ERASE_BUTTON{512, 662};
constexpr Spot RIGHT_ARROW{290, 620};
constexpr Spot NEXT_BUTTON{640, 390};
constexpr Spot PLAY_STAGE_ONE{640, 500};

class FrontEndTest : public ::testing::Test {
 protected:
  // A press held for `frames` frames from `frame` on.
  void tap(int frame, Spot at, int frames = 3) {
    input_.push_back({{"frame", frame}, {"touch", 0}, {"down", true}, {"x", at.x}, {"y", at.y}});
    input_.push_back({{"frame", frame + frames}, {"touch", 0}, {"down", false}, {"x", at.x}, {"y", at.y}});
  }
  void key(int frame, const char* name, int frames = 2) {
    input_.push_back({{"frame", frame}, {"key", name}, {"down", true}});
    input_.push_back({{"frame", frame + frames}, {"key", name}, {"down", false}});
  }
  // Runs the binary on the data folder with the taps so far; the dumps of the frames asked for.
  RunResult run(const std::string& flags, const std::vector<int>& dumpAt) {
    {
      std::ofstream out(scratch_ / "input.json");
      out << input_.dump();
    }
    input_ = Json::array();
    std::string at;
    for (int f : dumpAt) at += (at.empty() ? "" : ",") + std::to_string(f);
    const RunResult result =
        runQuorl("--headless " + flags + " --data-dir " + (scratch_ / "data").string() + " --input " +
                 (scratch_ / "input.json").string() + " --dump " + (scratch_ / "dump.json").string() +
                 (at.empty() ? "" : " --dump-at " + at));
    std::ifstream in(scratch_ / "dump.json");
    frames_ = in ? Json::parse(in)["frames"] : Json::array();
    return result;
  }
  const Json& frame(size_t i) const { return frames_.at(i); }
  static const Json* find(const Json& frame, const std::string& path) {
    for (const Json& o : frame["objects"]) {
      if (o["path"] == path) return &o;
    }
    return nullptr;
  }
  static const Json& object(const Json& frame, const std::string& path) {
    const Json* o = find(frame, path);
    if (!o) throw std::runtime_error("no object " + path + " at frame " + frame["frame"].dump());
    return *o;
  }
  static const Json& fields(const Json& object, const std::string& type) {
    for (const Json& c : object["components"]) {
      if (c["type"] == type) return c["fields"];
    }
    throw std::runtime_error("no " + type + " on " + object["path"].get<std::string>());
  }
  static double cameraX(const Json& frame) {
    return object(frame, "Main Camera")["position"][0].get<double>();
  }
  Json prefs() const {
    std::ifstream in(scratch_ / "data" / "prefs.json");
    return in ? Json::parse(in) : Json::object();
  }

  ScratchFolder scratch_;
  Json input_ = Json::array();
  Json frames_;
};

TEST_F(FrontEndTest, AFreshInstallGoesFromTheLogoThroughTheTutorialToStageOne) {
  tap(700, ARCADE_BUTTON);
  tap(760, PLAY_STAGE);
  tap(880, RIGHT_ARROW, 20);
  tap(910, NEXT_BUTTON);
  key(930, "Space");
  tap(950, NEXT_BUTTON);
  tap(970, PLAY_STAGE_ONE);
  const RunResult result = run("--frames 1120", {60, 300, 740, 890, 1010, 1120});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  ASSERT_EQ(frames_.size(), 6u);

  const Json& logo = object(frame(0), "Canvas/Frontal");
  EXPECT_EQ(fields(logo, "Image")["sprite"]["sprite"], "VelmoroGames");
  EXPECT_TRUE(logo["components"][1]["enabled"].get<bool>());

  EXPECT_FALSE(object(frame(1), "Intro/SkipButton")["active"].get<bool>()) << "a first launch";
  EXPECT_EQ(cameraX(frame(1)), 0);
  EXPECT_EQ(cameraX(frame(2)), 2000) << "the arcade screen";

  ASSERT_NE(find(frame(3), "Tutorial"), nullptr) << "stage 1 starts with the tutorial on a fresh install";
  EXPECT_TRUE(object(frame(3), "Canvas/InitShoot")["active"].get<bool>()) << "the hero has moved";

  EXPECT_EQ(fields(object(frame(4), "Canvas/Fondo"), "Image")["sprite"]["sprite"], "LoadLevel1");
  ASSERT_NE(find(frame(5), "StartEnd"), nullptr);
  EXPECT_NE(find(frame(5), "pipe Valley"), nullptr);
  EXPECT_EQ(find(frame(5), "Tutorial"), nullptr);
  EXPECT_EQ(prefs().value("Level", -1), 1);

  // The second start shows the skip button on the intro.
  run("--frames 300", {300});
  ASSERT_EQ(frames_.size(), 1u);
  EXPECT_TRUE(object(frame(0), "Intro/SkipButton")["active"].get<bool>());
}

TEST_F(FrontEndTest, TheCreditsPlayToTheirEndAndGoBackToTheMenu) {
  tap(700, ARCADE_BUTTON);
  tap(760, CREDITS_BUTTON);
  // The credits run 28 s behind a 1.5 s loading screen; then the loading screen again.
  const RunResult result = run("--frames 2700", {900, 2700});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  ASSERT_EQ(frames_.size(), 2u);
  ASSERT_NE(find(frame(0), "Creditos"), nullptr);
  EXPECT_TRUE(fields(object(frame(0), "Creditos"), "VideoPlayer")["isPlaying"].get<bool>());
  ASSERT_NE(find(frame(1), "MenuScript"), nullptr) << "back on the main menu";
  EXPECT_TRUE(object(frame(1), "Intro/SkipButton")["active"].get<bool>());
}

TEST_F(FrontEndTest, ErasingTheProgressQuitsAndTheNextStartIsAFirstLaunchAgain) {
  tap(700, ARCADE_BUTTON);
  tap(760, PLAY_STAGE);
  const RunResult first = run("--frames 800", {});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(prefs().value("MenuSkip", ""), "true");

  tap(700, ARCADE_BUTTON);
  tap(760, ERASE_BUTTON);
  const RunResult erase = run("--frames 3000", {});  // dumped where it ends
  ASSERT_EQ(erase.exitCode, 0) << erase.output;
  ASSERT_EQ(frames_.size(), 1u);
  EXPECT_LT(frame(0)["frame"].get<int>(), 800) << "the press quit the game";
  EXPECT_FALSE(prefs().contains("Level"));
  EXPECT_FALSE(prefs().contains("MenuSkip"));

  run("--frames 300", {300});
  ASSERT_EQ(frames_.size(), 1u);
  EXPECT_FALSE(object(frame(0), "Intro/SkipButton")["active"].get<bool>()) << "a first launch again";
}

}  // namespace
}  // namespace zapt::testing
