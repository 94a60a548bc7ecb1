// Stage 2 played start to end by the simple player through the hero's controls: the stink boss comes
// in as the track ends, is floated, burped and beaten, his death turns the balls into shock waves and
// the hero walks off to the victory.
#include <gtest/gtest.h>

#include "e2e/StageDump.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

constexpr int SEED = 1;
// The stage track lasts 114.67 s; the boss comes in its last 0.1 s (frame 6875).
constexpr int BEFORE_TRACK_ENDS = 6870;
constexpr int AFTER_TRACK_ENDS = 6880;
constexpr int END = 9300;  // 155 s

TEST(StageTwoTest, TheSimplePlayerBeatsTheStinkBossAndStageThreeIsUnlocked) {
  ScratchFolder scratch;
  const StageRun run =
      playStage("Pantalla1", SEED, {BEFORE_TRACK_ENDS, AFTER_TRACK_ENDS, END}, scratch.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto& frames = run.frames;
  ASSERT_EQ(frames.size(), 3u);

  EXPECT_TRUE(tagged(frames[0], "Jefe").empty()) << "the boss waits for the track to end";
  ASSERT_EQ(tagged(frames[1], "Jefe").size(), 1u) << "the boss enters when the track ends";
  EXPECT_EQ((*tagged(frames[1], "Jefe")[0])["name"], "Boss fetido(Clone)");

  const auto& end = frames[2];
  EXPECT_TRUE(tagged(end, "Jefe").empty()) << "the boss is dead";
  EXPECT_TRUE(tagged(end, "Pelota").empty()) << "his death turned the balls into shock waves";
  ASSERT_EQ(tagged(end, "Player").size(), 1u);
  EXPECT_GT((*tagged(end, "Player")[0])["position"][0].get<double>(), 18.0) << "the hero walked off";
  EXPECT_TRUE(at(end, "ResultBoard/Tabla/Victoria")["active"].get<bool>());
  EXPECT_FALSE(at(end, "ResultBoard/Tabla/Derrota")["active"].get<bool>());

  ASSERT_TRUE(run.prefs.is_object()) << "no preferences were written";
  EXPECT_EQ(run.prefs.value("Level", 0), 3);
}

}  // namespace
}  // namespace zapt::testing
