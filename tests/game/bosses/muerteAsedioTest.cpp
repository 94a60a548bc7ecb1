/*
 * Drops the corpse prefab into a siege scene and follows its fall frame by frame until
 * Player::doVictory goes up. That static flag is the signal both tests wait for: one lets the
 * corpse reach the ground, the other puts a wall in its way. Landing also has to leave it at rest,
 * with its collider and rigidbody gone.
 */
#include <glm/gtc/quaternion.hpp>

#include "SiegeScene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/bosses/muerteAsedio.hpp"
#include "game/player/Player.hpp"

namespace zapt::testing {
namespace {

class muerteAsedioTest : public SiegeScene {
 protected:
  GameObject& corpseAt(glm::vec2 at) {
    const GameObject* tmpl = Resources::Load<GameObject>("bosses/MuerteAsedio");
    return *Instantiate(*tmpl, {at, -10}, glm::quat(1, 0, 0, 0));
  }
};

TEST_F(muerteAsedioTest, FallsHalfAUnitAFrameAndOnLandingRaisesTheVictoryOnce) {
  GameObject& corpse = corpseAt({0, 4});
  tick();
  const float y = corpse.transform().position().y;
  tick(4);
  EXPECT_NEAR(corpse.transform().position().y, y - 4 * muerteAsedio::FALL_STEP, 1e-4);
  EXPECT_FALSE(Player::doVictory);
  // The limit of 100 frames lets a corpse that never lands fail the test instead of hanging it.
  for (int i = 0; i < 100 && !Player::doVictory; ++i) tick();
  ASSERT_TRUE(Player::doVictory);
  const float landed = corpse.transform().position().y;
  EXPECT_GT(landed, -8.6f) << "it stops where it lands";
  EXPECT_TRUE(corpse.GetComponent<Animator>()->GetBool("muerto"));
  // The flag is lowered by hand so that a second raise in the next 30 frames would show.
  Player::doVictory = false;
  tick(30);
  EXPECT_FALSE(Player::doVictory) << "once";
  EXPECT_EQ(corpse.transform().position().y, landed);
  EXPECT_EQ(corpse.GetComponent<CircleCollider2D>(), nullptr);
  EXPECT_EQ(corpse.GetComponent<Rigidbody2D>(), nullptr);
}

TEST_F(muerteAsedioTest, LandsOnAWallItFallsOnto) {
  wall({0, -2}, {10, 1});
  GameObject& corpse = corpseAt({0, 5});
  for (int i = 0; i < 30 && !Player::doVictory; ++i) tick();
  EXPECT_TRUE(Player::doVictory);
  EXPECT_GT(corpse.transform().position().y, 0) << "it came to rest on the wall, above the ground";
}

}  // namespace
}  // namespace zapt::testing
