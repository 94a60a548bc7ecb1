/*
 * Follows a pick-up from its template to its end: a tag and kind that other code can read, a fall
 * to the floor, then removal by touch, by age or by time since landing. The fixture builds a small
 * stage of floor, hero and template clones, and the tests advance it in frames of 1/60 s. A Ref
 * turns false once its object is gone, and the sparkle clone tells a touch from an expiry.
 */
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/LogCapture.hpp"
#include "game/player/vida_extra.hpp"
#include "game/powerups/Item.hpp"
#include "game/powerups/Powerup.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

using Powerups::Powerup;
using Powerups::PowerupTypes;

class PowerupTest : public GameTest {
 protected:
  static constexpr float FLOOR_TOP = -10;

  GameObject& floor() {
    GameObject& ground = make("Floor");
    ground.setTag("Pared");
    // The box is 1 high and centred half a unit lower, so its upper face lies exactly at
    // FLOOR_TOP.
    ground.transform().setPosition({0, FLOOR_TOP - 0.5f, 0});
    ground.AddComponent<BoxCollider2D>().setSize({60, 1});
    return ground;
  }
  // The path must name an existing template, since the loaded pointer is dereferenced at once.
  // Tests that wait for the clone's removal keep a Ref to it, as the plain reference cannot tell
  // that the object is gone.
  static GameObject& drop(const std::string& templatePath, glm::vec3 at) {
    return *Instantiate(*Resources::Load<GameObject>(templatePath), at, glm::quat(1, 0, 0, 0));
  }
  // A hero stand-in: a body tagged "Player" standing on the floor at x.
  GameObject& hero(float x) {
    GameObject& h = make("Quorl");
    h.setTag("Player");
    // Half the box's height of 5 above the floor puts its lower edge at -10 and its upper edge at
    // -5.
    h.transform().setPosition({x, FLOOR_TOP + 2.5f, -10});
    h.AddComponent<Rigidbody2D>().setConstraints({RigidbodyConstraints2D::FreezeRotation});
    h.AddComponent<BoxCollider2D>().setSize({2, 5});
    return h;
  }
  // Null while no sparkle is in the scene.
  static GameObject* effect() { return GameObject::Find("powerupDesa(Clone)"); }
};

struct TemplateCase {
  const char* path;
  PowerupTypes type;
};

class PickUpTemplate : public PowerupTest, public ::testing::WithParamInterface<TemplateCase> {};

// What the hero and the time stop read: the tag "Item" and the kind.
TEST_P(PickUpTemplate, IsAnItemOfItsKind) {
  const TemplateCase c = GetParam();
  const GameObject* pickup = Resources::Load<GameObject>(c.path);
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(pickup->tag(), "Item");
  ASSERT_NE(pickup->GetComponent<Powerup>(), nullptr);
  EXPECT_EQ(pickup->GetComponent<Powerup>()->type, c.type);
  EXPECT_NE(pickup->GetComponent<Item>(), nullptr);
  // The component must be there for PowerUp_Vida and absent on the other templates. The
  // std::string makes == compare characters instead of pointers.
  EXPECT_EQ(pickup->GetComponent<vida_extra>() != nullptr, std::string(c.path) == "PowerUp_Vida");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PickUpTemplate,
    ::testing::Values(TemplateCase{"Powerup_MachineGun", PowerupTypes::Powerup_MachineGun},
                      TemplateCase{"Powerup_ShootGun", PowerupTypes::Powerup_ShootGun},
                      TemplateCase{"Powerup_TripleGun", PowerupTypes::Powerup_TripleGun},
                      TemplateCase{"Powerup_StopTime", PowerupTypes::Powerup_StopTime},
                      TemplateCase{"Powerup_Shield", PowerupTypes::Powerup_Shield},
                      TemplateCase{"Powerup_Helix", PowerupTypes::Powerup_Helix},
                      TemplateCase{"PowerUp_Tres_Disparos", PowerupTypes::Powerup_TripleGun},
                      TemplateCase{"PowerUp_Escopeta", PowerupTypes::Powerup_ShootGun},
                      TemplateCase{"PowerUp_metralleta", PowerupTypes::Powerup_MachineGun},
                      TemplateCase{"PowerUp_Helix", PowerupTypes::Powerup_Helix},
                      TemplateCase{"PowerUp_Tiempo", PowerupTypes::Powerup_StopTime},
                      // A kind nothing applies by kind, so only the extra life's own component acts.
                      TemplateCase{"PowerUp_Vida", PowerupTypes::Powerup_Shield}));

TEST_F(PowerupTest, APowerUpRestingOnTheFloorIsGoneSevenSecondsAfterItAppearedWithoutASparkle) {
  floor();
  GameObject& pickup = make("Powerup");
  pickup.transform().setPosition({0, FLOOR_TOP + 0.5f, 0});
  pickup.AddComponent<Rigidbody2D>();
  pickup.AddComponent<CircleCollider2D>();
  // No Item is added, so the five-second landing timer does not get in first and the seven-second
  // limit is seen alone.
  pickup.AddComponent<Powerup>();
  Ref<GameObject> ref = &pickup;
  // 415 frames, 6.92 s, are just short of the limit; 425 frames, 7.08 s, are just past it.
  tick(7 * 60 - 5);
  EXPECT_TRUE(ref);
  tick(10);
  EXPECT_FALSE(ref);
  EXPECT_EQ(effect(), nullptr);
}

TEST_F(PowerupTest, TouchedByTheHeroItVanishesWithASparkleAboveTheHero) {
  LogCapture log;
  floor();
  GameObject& quorl = hero(3);
  // The hero and the pick-up share x but not z. 2D physics ignores depth, so they still meet when
  // the fall from y = 0 reaches the hero's upper edge at -5.
  Ref<GameObject> pickup = &drop("Powerup_MachineGun", {3, 0, -20});
  tick(60);
  EXPECT_FALSE(pickup);
  ASSERT_NE(effect(), nullptr);
  const glm::vec3 sparkle = effect()->transform().position();
  const glm::vec3 touched = quorl.transform().position();
  // Placed by the hero's position at the moment of the touch, at the pick-up's own depth.
  EXPECT_NEAR(sparkle.x, touched.x, 0.05f);
  // With the hero standing at -7.5 this is about -4.8, a little above its upper edge.
  EXPECT_NEAR(sparkle.y, touched.y + 2.7f, 0.05f);
  EXPECT_EQ(sparkle.z, -20.0f);
  EXPECT_TRUE(log.contains("PowerUp Colisiona"));
}

TEST_F(PowerupTest, TheSparkleIsGoneAfterAHalfSecond) {
  GameObject& sparkle = drop("powerupDesa", {0, 0, 0});
  Ref<GameObject> ref = &sparkle;
  // Thirty frames are 0.5 s and the sparkle must still be there; at 33 frames, 0.55 s, it must be
  // gone.
  tick(30);
  EXPECT_TRUE(ref);
  tick(3);
  EXPECT_FALSE(ref);
}

TEST_F(PowerupTest, AFallingPickUpStartsDownwardAtThreeAndStopsDeadOnTheFloor) {
  floor();
  GameObject& pickup = drop("Powerup_ShootGun", {0, FLOOR_TOP + 0.8f + 0.4f, -20});
  tick();
  auto* body = pickup.GetComponent<Rigidbody2D>();
  // Gravity has pulled on it for at most the one physics step of this frame.
  EXPECT_LE(body->velocity().y, -3.0f);
  // The lower bound is -3 - 9.81 * 0.02, about -3.196, with a small margin for rounding.
  EXPECT_GT(body->velocity().y, -3.0f - 9.81f * 0.02f - 1e-4f);
  tick(30);
  EXPECT_FLOAT_EQ(body->velocity().y, 0.0f);
  EXPECT_EQ(pickup.GetComponent<Animator>()->stateName(), "parpadeo");
}

TEST_F(PowerupTest, ALandedPickUpBlinksAndIsGoneFiveSecondsAfterLanding) {
  floor();
  // An item without the pick-up's 7 s limit shows the landing timer alone.
  GameObject& item = make("Reloj");
  item.transform().setPosition({0, FLOOR_TOP + 0.6f, 0});
  item.AddComponent<Rigidbody2D>();
  item.AddComponent<CircleCollider2D>();
  item.AddComponent<Item>();
  Ref<GameObject> ref = &item;
  tick(10);
  ASSERT_TRUE(ref);
  // 295 frames in all, 4.92 s, are too few for five seconds after landing. 305 frames, 5.08 s, are
  // enough if the item lands within the first few frames, which is why it has to start close to
  // the floor.
  tick(5 * 60 - 15);
  EXPECT_TRUE(ref);
  tick(10);
  EXPECT_FALSE(ref);
}

TEST_F(PowerupTest, BallsFallThroughPickUpsInsteadOfTakingThem) {
  floor();
  Ref<GameObject> pickup = &drop("Powerup_TripleGun", {0, FLOOR_TOP + 0.8f, -20});
  GameObject& ball = make("Ball");
  ball.setTag("Pelota");
  ball.setLayer(Project::current().layerIndex("Pelotas"));
  ball.transform().setPosition({0, 0, 0});
  ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<CircleCollider2D>().setRadius(1.2f);
  tick(60);
  EXPECT_TRUE(pickup);
  EXPECT_EQ(effect(), nullptr);
}

}  // namespace
}  // namespace zapt::testing
