#include <glm/gtc/quaternion.hpp>

#include "BossScene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/content/Resources.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/bosses/muerteBossCentral.hpp"
#include "game/player/Player.hpp"

namespace zapt::testing {
namespace {

// The wreck with its animation held, so the test picks the frame it shows.
class muerteBossCentralTest : public BossScene {
 protected:
  GameObject& wreck(glm::vec2 at) {
    GameObject& w = *Instantiate(*Resources::Load<GameObject>("bosses/MuerteBossCentral"), {at, -8},
                                 glm::quat(1, 0, 0, 0));
    w.GetComponent<Animator>()->setEnabled(false);
    return w;
  }
  static void show(GameObject& w, int frame) {
    w.GetComponent<SpriteRenderer>()->sprite =
        Resources::Load<Sprite>("Boss_Central_Muerte00074_4x5_" + std::to_string(frame));
  }
};

TEST_F(muerteBossCentralTest, EveryBallIsGoneOnItsFirstFrame) {
  hangingBall({-8, 3});
  hangingBall({8, 5}, 0.49f);
  wreck({0, 2});
  tick();
  EXPECT_TRUE(balls().empty());
}

TEST_F(muerteBossCentralTest, ItDriftsATenthPerAxisEachFrameTowardsTheMiddleOfTheFloor) {
  GameObject& w = wreck({6, 4});
  show(w, 3);
  tick(10);
  EXPECT_NEAR(position(w).x, 5, 1e-4f);
  EXPECT_NEAR(position(w).y, 3, 1e-4f);
  tick(100);
  // Within a step of the point it stands still, its moves cancelling.
  EXPECT_NEAR(position(w).x, muerteBossCentral::CENTER.x, muerteBossCentral::DRIFT_STEP);
  EXPECT_NEAR(position(w).y, muerteBossCentral::CENTER.y, muerteBossCentral::DRIFT_STEP);
  EXPECT_FALSE(Player::doVictory);
}

TEST_F(muerteBossCentralTest, WhileItsSmokingFrameShowsItSinksOutOfSightAndTheStageIsWon) {
  GameObject& w = wreck(muerteBossCentral::CENTER);
  Ref<GameObject> alive = &w;
  tick();
  show(w, 17);
  tick();
  // Below the middle it drifts a tenth back up while it sinks 0.7.
  EXPECT_NEAR(position(w).y, muerteBossCentral::CENTER.y - 0.7f, 1e-4f);
  int frames = 1;
  while (alive && frames < 60) {
    EXPECT_FALSE(Player::doVictory);
    tick();
    ++frames;
  }
  // From -0.87 to below -12 at 0.6 a frame after the first.
  EXPECT_EQ(frames, 19);
  EXPECT_TRUE(Player::doVictory);
}

}  // namespace
}  // namespace zapt::testing
