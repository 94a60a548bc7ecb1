/*
 * Lets the MuerteJefeBomba death object play out in a BossScene and checks what its end brings:
 * the field cleared, Player::doVictory raised, and remains left in its place that later vanish
 * too.
 */
#include <glm/gtc/quaternion.hpp>

#include "BossScene.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "game/balls/BallFreeze.hpp"
#include "game/player/Player.hpp"

namespace zapt::testing {
namespace {

class MuerteJefeBombaTest : public BossScene {
 protected:
  static GameObject& death(glm::vec3 at) {
    return *Instantiate(*Resources::Load<GameObject>("bosses/MuerteJefeBomba"), at, glm::quat(1, 0, 0, 0));
  }
};

TEST_F(MuerteJefeBombaTest, WhenItsAnimationEndsTheFieldIsClearedAndTheStageWon) {
  GameObject& frozen = hangingBall({-8, 2});
  // Freezing leaves the tag "Pelota" as it is, so a stopped ball, a minion and a moving ball make
  // the three counted below.
  BallFreeze::freeze({&frozen});
  minionAt({8, 2});
  hangingBall({0, 8});
  tick();
  Ref<GameObject> d = &death({2, 5, -10});
  // The death animation lasts a second.
  tick(58);
  ASSERT_TRUE(d);
  EXPECT_FALSE(Player::doVictory);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Pelota").size(), 3u);
  tick(4);
  EXPECT_FALSE(d);
  EXPECT_TRUE(Player::doVictory);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Pelota").empty());
  const auto remains = named("RestosBomba(Clone)");
  ASSERT_EQ(remains.size(), 1u);
  EXPECT_EQ(remains[0]->transform().position(), glm::vec3(2, 5, -10));
}

TEST_F(MuerteJefeBombaTest, TheRemainsSmokeAWhileThenGo) {
  death({0, 0, -10});
  // Two frames more than the death's one second, so the remains are already there to be found.
  tick(62);
  Ref<GameObject> remains = named("RestosBomba(Clone)").at(0);
  tick(60);
  EXPECT_TRUE(remains);
  // They have outlived one second by now and get four more at most.
  EXPECT_TRUE(tickUntilGone(remains, 240));
}

}  // namespace
}  // namespace zapt::testing
