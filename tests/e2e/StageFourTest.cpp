// Stage 4 played start to end by the simple player through the hero's controls alone: it clears the
// balls, keeps out of the thorn boss's volleys, shoots him down five times between his shields and
// walks off to the victory past the wreck of the furnace, with stage 5 unlocked.
#include <gtest/gtest.h>

#include "e2e/StageDump.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

constexpr int SEED = 2;
// The stage track lasts 128.21 s; the boss comes in its last 0.1 s (frame 7687).
constexpr int BEFORE_TRACK_ENDS = 7680;
constexpr int AFTER_TRACK_ENDS = 7700;
constexpr int END = 10200;  // 170 s

TEST(StageFourTest, TheSimplePlayerBeatsTheThornBossAndStageFiveIsUnlocked) {
  ScratchFolder scratch;
  const StageRun run =
      playStage("Pantalla3", SEED, {BEFORE_TRACK_ENDS, AFTER_TRACK_ENDS, END}, scratch.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ended on \"Pantalla3\": victory, 400 points"), std::string::npos) << run.output;
  const auto& frames = run.frames;
  ASSERT_EQ(frames.size(), 3u);

  EXPECT_TRUE(tagged(frames[0], "Jefe").empty()) << "the boss waits for the track to end";
  ASSERT_EQ(tagged(frames[1], "Jefe").size(), 1u) << "the boss enters when the track ends";
  EXPECT_EQ((*tagged(frames[1], "Jefe")[0])["name"], "Boss pincho(Clone)");
  EXPECT_TRUE(at(frames[1], "EscudoEnergia(Clone)")["active"].get<bool>()) << "behind his shield";

  const auto& end = frames[2];
  EXPECT_TRUE(tagged(end, "Jefe").empty()) << "the boss is dead";
  EXPECT_TRUE(at(end, "MuerteFabrica(Clone)")["active"].get<bool>()) << "the wreck stays";
  EXPECT_TRUE(tagged(end, "Pelota").empty()) << "his death cleared the balls";
  ASSERT_EQ(tagged(end, "Player").size(), 1u);
  EXPECT_GT((*tagged(end, "Player")[0])["position"][0].get<double>(), 18.0) << "the hero walked off";
  EXPECT_TRUE(at(end, "ResultBoard/Tabla/Victoria")["active"].get<bool>());
  EXPECT_FALSE(at(end, "ResultBoard/Tabla/Derrota")["active"].get<bool>());

  ASSERT_TRUE(run.prefs.is_object()) << "no preferences were written";
  EXPECT_EQ(run.prefs.value("Level", 0), 5);
}

}  // namespace
}  // namespace zapt::testing
