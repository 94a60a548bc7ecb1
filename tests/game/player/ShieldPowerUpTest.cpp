/*
 * Checks that a shield pick-up raises a shield for the object tagged Player and for no wall. The
 * fixture builds a bare hero from a name, a tag and a box. One test lets the falling template
 * reach it through simulated frames, while the others call the component's methods directly and
 * read the scene or the component straight after.
 */
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/player/ShieldPowerUp.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class ShieldPowerUpTest : public GameTest {
 protected:
  ShieldPowerUpTest() {
    hero = &make("Quorl");
    hero->setTag("Player");
    hero->transform().setPosition({-4, -9, -10});
    auto& box = hero->AddComponent<BoxCollider2D>();
    box.setSize({2, 5});
  }
  static int shields() {
    int count = 0;
    // An object marked for destruction can still be in the scene's list, so it is not counted.
    for (GameObject* o : Scene::current()->objects())
      count += o->name() == "Escudo(Clone)" && !o->destroying();
    return count;
  }

  GameObject* hero;
};

TEST_F(ShieldPowerUpTest, TheFallingPickUpRaisesOneShieldOverQuorlAndGoes) {
  GameObject* tmpl = Resources::Load<GameObject>("Powerup_Shield");
  ASSERT_NE(tmpl, nullptr);
  Ref<GameObject> pickup = Instantiate(*tmpl, {-4, -5, -11}, glm::quat(1, 0, 0, 0));
  // The Ref turns false once the pick-up is destroyed, which ends the loop early; 120 frames bound
  // a fall that never lands.
  for (int i = 0; i < 120 && pickup; ++i) tick();
  EXPECT_FALSE(pickup);
  tick();
  ASSERT_EQ(shields(), 1);
  // The hero stands at (-4, -9, -10), so the shield sits 2 higher and 2 lower in z.
  EXPECT_EQ(GameObject::Find("Escudo(Clone)")->transform().position(), glm::vec3(-4, -7, -12));
}

TEST_F(ShieldPowerUpTest, OnlyQuorlRaisesIt) {
  GameObject& pickup = make("Pickup");
  auto& own = pickup.AddComponent<BoxCollider2D>();
  auto& power = pickup.AddComponent<ShieldPowerUp>();
  GameObject& wall = make("Wall");
  wall.setTag("Pared");
  auto& wallBox = wall.AddComponent<BoxCollider2D>();
  power.OnCollisionEnter2D(Collision2D(own, wallBox, {}, {0, 0}));
  EXPECT_EQ(shields(), 0);
  power.OnCollisionEnter2D(Collision2D(own, *hero->GetComponent<BoxCollider2D>(), {}, {0, 0}));
  power.OnCollisionEnter2D(Collision2D(own, *hero->GetComponent<BoxCollider2D>(), {}, {0, 0}));
  EXPECT_EQ(shields(), 2);
}

TEST_F(ShieldPowerUpTest, ActivatingDropsItsPendingCallsAndTakesItOffTheBallLayers) {
  auto& power = make("Pickup").AddComponent<ShieldPowerUp>();
  // No frame runs before the direct call below, so the pending one cannot have left the queue by
  // firing.
  power.Invoke(&ShieldPowerUp::activar_escudo, 1);
  power.activar_escudo();
  EXPECT_FALSE(power.IsInvoking(&ShieldPowerUp::activar_escudo));
  EXPECT_EQ(power.gameObject().layer(), Project::current().layerIndex("No_Pelotas"));
}

}  // namespace
}  // namespace zapt::testing
