#include <string>

#include "engine/content/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "game/bosses/OneShots.hpp"
#include "game/player/Vida_nueva.hpp"
#include "game/player/vida_extra.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class VidaExtraTest : public GameTest {
 protected:
  static constexpr float ROW_Y = 12;
  // The hearts' own plane, nearer the camera than anything on the playfield.
  static constexpr float ROW_Z = -25;

  void heartsRow() {
    for (int i = 1; i <= 3; ++i) {
      // The row stands at x -20, -16 and -12, so Vida_3 is the top heart at -12.
      make(Vida_nueva::heartName(i)).transform().setPosition({-24 + 4.0f * i, ROW_Y, ROW_Z});
    }
  }
  // An extra-life pick-up dropped on a stand-in for the hero.
  void pickUpALife() {
    GameObject& hero = make("Quorl");
    hero.setTag("Player");
    hero.transform().setPosition({0, -8, -10});
    hero.AddComponent<BoxCollider2D>().setSize({2, 5});
    // The pick-up starts 5 above the hero and 10 away in z, which does not matter to 2D colliders.
    Instantiate(*Resources::Load<GameObject>("PowerUp_Vida"), {0, -3, -20}, glm::quat(1, 0, 0, 0));
    tick(60);
    // The hero goes so that a second call does not leave two objects tagged Player in the scene.
    Destroy(&hero);
    tick();
  }
};

TEST_F(VidaExtraTest, EachExtraLifeRaisesTheCounterAndAddsAHeartFourUnitsRightOfTheTopOneInItsPlane) {
  heartsRow();
  pickUpALife();
  EXPECT_EQ(Vida_nueva::num_vidas, 4);
  GameObject* fourth = GameObject::Find("Vida_4(Clone)");
  ASSERT_NE(fourth, nullptr);
  // One step right of the top heart: -12 + 4 = -8, with y and z unchanged.
  EXPECT_EQ(fourth->transform().position(), glm::vec3(-8, ROW_Y, ROW_Z));
  EXPECT_EQ(fourth->transform().localScale(), glm::vec3(2.1f, 2.1f, 0));
  EXPECT_EQ(vida_extra::vida.get(), fourth);

  pickUpALife();
  EXPECT_EQ(Vida_nueva::num_vidas, 5);
  GameObject* fifth = GameObject::Find("Vida_5(Clone)");
  ASSERT_NE(fifth, nullptr);
  // Measured from Vida_4(Clone), now the top heart: -8 + 4 = -4.
  EXPECT_EQ(fifth->transform().position(), glm::vec3(-4, ROW_Y, ROW_Z));
  // The pick-up itself went, as any pick-up touched by the hero does.
  EXPECT_EQ(GameObject::Find("PowerUp_Vida(Clone)"), nullptr);
}

TEST_F(VidaExtraTest, WithNoTopHeartTheCounterStillRisesAndNoHeartIsAdded) {
  // No row was made, so there is no Vida_3 to place a heart beside; the counter still goes from 3
  // to 4.
  pickUpALife();
  EXPECT_EQ(Vida_nueva::num_vidas, 4);
  EXPECT_EQ(GameObject::Find("Vida_4(Clone)"), nullptr);
}

TEST_F(VidaExtraTest, AnExtraLifeIsHeardOnce) {
  OneShots sounds;
  // Listening has to begin before the pick-up, or its sound would go uncounted.
  Listening on(engine(), sounds);
  heartsRow();
  pickUpALife();
  EXPECT_EQ(sounds.heard(vida_extra::EXTRA_LIFE_SOUND), 1);
}

}  // namespace
}  // namespace zapt::testing
