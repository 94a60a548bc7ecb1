/*
 * Spawns the MuerteFabrica template in a BossScene and checks its two effects: it clears the balls
 * and minions within a frame, and it raises the static Player::doVictory once, shortly before its
 * animation ends, while staying in the scene itself.
 */
#include <glm/gtc/quaternion.hpp>

#include "BossScene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/content/Resources.hpp"
#include "game/bosses/MuerteFabrica.hpp"
#include "game/player/Player.hpp"

namespace zapt::testing {
namespace {

class MuerteFabricaTest : public BossScene {
 protected:
  Ref<GameObject> spawnDeath() {
    return Instantiate(*Resources::Load<GameObject>("bosses/MuerteFabrica"), {-1.4f, -0.3f, -3},
                       glm::quat(1, 0, 0, 0));
  }
};

TEST_F(MuerteFabricaTest, ItsComingClearsTheBallsAndMinionsButNotAVolleyInFlight) {
  hangingBall({5, 2});
  minionAt({-8, 0});
  Instantiate(*Resources::Load<GameObject>("bosses/Pinchos"), {0, 4, -11.5f}, glm::quat(1, 0, 0, 0));
  // Minions carry the tag "Pelota" just as balls do, so one search counts both. The five thorns
  // are found by "rayo".
  ASSERT_GE(GameObject::FindGameObjectsWithTag("Pelota").size(), 2u);
  ASSERT_EQ(GameObject::FindGameObjectsWithTag("rayo").size(), 5u);
  spawnDeath();
  tick();
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Pelota").empty());
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("rayo").size(), 5u) << "thorns fly on to their walls";
}

TEST_F(MuerteFabricaTest, RaisesTheVictoryOnceAFifthOfASecondBeforeItsAnimationEndsAndStays) {
  Ref<GameObject> death = spawnDeath();
  tick();
  const float length = death->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).length;
  ASSERT_FLOAT_EQ(length, 1.5f) << "twelve frames at eight a second";
  // Its first frame counts twice (start and frame), so more than 1.3 s is summed on frame 78.
  tick(76);
  // The victory is due past 1.5 - 0.2 = 1.3 s. After 77 frames, 78 steps are summed, exactly 1.3
  // s, so it takes one more.
  EXPECT_FALSE(Player::doVictory);
  tick();
  EXPECT_TRUE(Player::doVictory);
  // Lowered by hand so that a second raise within the next two seconds would show.
  Player::doVictory = false;
  tick(120);
  EXPECT_FALSE(Player::doVictory) << "raised once";
  EXPECT_TRUE(death) << "the wreck stays";
}

}  // namespace
}  // namespace zapt::testing
