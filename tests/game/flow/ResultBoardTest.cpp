/*
 * Runs the real result board template through victory and defeat and checks its motion, captions,
 * smoke and jingle against game time. The fixture places the board and runs one frame before a
 * test raises one of resetLevel's static flags; the board picks the flag up in the frames that
 * follow. Parts are looked up by their path below the board, so the tests depend on the template's
 * hierarchy.
 */
#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/bosses/OneShots.hpp"
#include "game/flow/resetLevel.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

// The board the levels place, with its own animations: it has to be still when its captions come
// in, because labels are not drawn turned.
class ResultBoardTest : public GameTest {
 protected:
  ResultBoardTest() {
    GameObject* tmpl = Resources::Load<GameObject>("ui/ResultBoard");
    board = Instantiate(*tmpl);
    tick();
  }
  Transform& part(const char* path) const { return *board->transform().Find(path); }
  float alpha(const char* path) const { return part(path).gameObject().GetComponent<Image>()->color.a; }
  bool shown(const char* path) const { return part(path).gameObject().activeSelf(); }
  // Counts the copies made from the smoke template, which carry "(Clone)" in their name.
  int smokePuffs() const {
    int n = 0;
    for (const auto& o : Scene::current()->objects()) n += o->name() == "HumoTabla(Clone)";
    return n;
  }
  // Runs frames until the caption at `path` shows; the seconds since `from`, or -1.
  double secondsUntilShown(const char* path, double from) {
    // Gives up after 600 frames, ten seconds at 60 frames a second. The -1 then fails the caller's
    // comparison with 1.25.
    for (int i = 0; i < 600; ++i) {
      tick();
      if (shown(path)) return Time::time() - from;
    }
    return -1;
  }

  GameObject* board = nullptr;
};

TEST_F(ResultBoardTest, AVictoryDropsTheBoardInAndItIsStillWhenTheCaptionsCome) {
  EXPECT_GT(part("Tabla").localPosition().y, 360) << "waits above the screen";
  EXPECT_FLOAT_EQ(alpha("Sombra"), 0);
  resetLevel::victoria = true;
  const double flagUp = Time::time();
  tick(12);
  EXPECT_GT(part("Tabla").localPosition().y, 100) << "still falling a fifth of a second in";
  // The time runs from the raising of the flag, so the 12 frames already ticked (0.2 s) are part
  // of the 1.25 s. The tolerance is two and a half frames.
  EXPECT_NEAR(secondsUntilShown("Tabla/Victoria", flagUp), 1.25, 2.5 / 60);
  EXPECT_FLOAT_EQ(part("Tabla").localPosition().y, 0);
  EXPECT_FLOAT_EQ(part("Tabla").localScale().x, 1);
  EXPECT_NEAR(part("Tabla").localEulerAngles().z, 0, 1e-3);
  EXPECT_TRUE(shown("Tabla/Siguiente"));
  EXPECT_GT(alpha("Rayos"), 0.8);
  EXPECT_FLOAT_EQ(alpha("Nube"), 0);
  EXPECT_EQ(smokePuffs(), 1);

  tick(60);
  EXPECT_EQ(board->GetComponent<Animator>()->stateName(), "loopVictoria");
  EXPECT_EQ(smokePuffs(), 0) << "the smoke clears by itself";
  const float raysBefore = part("Rayos").localEulerAngles().z;
  tick(60);
  EXPECT_NE(part("Rayos").localEulerAngles().z, raysBefore) << "the rays keep turning";
}

TEST_F(ResultBoardTest, ADefeatSwingsTheBoardInUnderARainCloud) {
  resetLevel::derrota = true;
  const double flagUp = Time::time();
  tick(20);
  // Angles may come back as 0 to 360, so a small swing to the other side reads as nearly 360. The
  // distance from 180 covers both sides: 350 gives 170 and passes, 40 gives 140 and fails. More
  // than 150 means less than 30 degrees from upright.
  EXPECT_GT(std::abs(part("Tabla").localEulerAngles().z - 180), 150) << "swings only a little";
  EXPECT_NE(part("Tabla").localEulerAngles().z, 0);
  EXPECT_NEAR(secondsUntilShown("Tabla/Derrota", flagUp), 1.25, 2.5 / 60);
  EXPECT_NEAR(part("Tabla").localEulerAngles().z, 0, 1e-3);
  EXPECT_FALSE(shown("Tabla/Siguiente"));
  tick(60);
  EXPECT_EQ(board->GetComponent<Animator>()->stateName(), "loopDerrota");
  EXPECT_FLOAT_EQ(alpha("Nube"), 1);
  EXPECT_GT(alpha("Nube/Lluvia"), 0.8);
  EXPECT_FLOAT_EQ(alpha("Rayos"), 0);
}

// The jingle comes with the board's animation, once, whichever way the level ended.
TEST_F(ResultBoardTest, TheBoardsAnimationStartsWithItsJingleOnce) {
  const std::pair<bool*, const char*> endings[] = {{&resetLevel::victoria, resetLevel::VICTORY_JINGLE},
                                                   {&resetLevel::derrota, resetLevel::DEFEAT_JINGLE}};
  for (const auto& [flag, jingle] : endings) {
    // Each ending gets a new board, since the one before has already played its animation.
    Destroy(board);
    board = Instantiate(*Resources::Load<GameObject>("ui/ResultBoard"));
    tick();
    // A fresh list for each ending, listening before the flag goes up, so that it holds this
    // board's sounds alone.
    OneShots sounds;
    Listening on(engine(), sounds);
    *flag = true;
    tick();
    EXPECT_EQ(sounds.heard(jingle), 1) << jingle;
    tick(300);
    // After 300 more frames the list must still hold this single entry, which rules out a repeat
    // as well as any other sound.
    EXPECT_EQ(sounds.played, std::vector<std::string>{std::string(jingle) + " at 1.000000"});
  }
}

}  // namespace
}  // namespace zapt::testing
