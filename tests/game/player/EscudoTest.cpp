/*
 * Raises copies of the shield template over a plain object tagged as the hero and checks how the
 * shield follows him, blinks near its end, breaks into its effect and treats contacts. The shield
 * takes its place and its transparency as frames run, so tests tick once before reading either.
 * Lifetimes are shortened through raise() and frame counts are chosen to fall just inside or
 * outside them.
 */
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/LogCapture.hpp"
#include "game/balls/BallScene.hpp"
#include "game/player/Escudo.hpp"

namespace zapt::testing {
namespace {

class EscudoTest : public BallScene {
 protected:
  // The hero here is a bare tagged object without a collider; tests that need contacts add one
  // with heroBody().
  EscudoTest() {
    hero = &make("Quorl");
    hero->setTag("Player");
    hero->transform().setPosition({5, -9, -10});
  }
  // A copy of the shield template, with its lifetime changed when `shieldTime` is given.
  Escudo& raise(float shieldTime = -1) {
    // The lifetime is changed before any frame runs, so the shield's first frame already sees it.
    // A missing template throws because a fatal assertion cannot be used in a function that
    // returns a value.
    GameObject* tmpl = Resources::Load<GameObject>("Escudo");
    if (!tmpl) throw std::runtime_error("no shield template");
    GameObject& copy = *Instantiate(*tmpl);
    Escudo& shield = *copy.GetComponent<Escudo>();
    if (shieldTime >= 0) shield.ShieldTime = shieldTime;
    return shield;
  }
  static float alpha(const Escudo& shield) { return shield.GetComponent<SpriteRenderer>()->color.a; }
  BoxCollider2D& heroBody() {
    auto& box = hero->AddComponent<BoxCollider2D>();
    // Five units tall around y = -9, so the top lies at -6.5.
    box.setSize({2, 5});
    return box;
  }

  GameObject* hero;
};

TEST_F(EscudoTest, TheBlinkIsATriangleWaveEmptyOnQuartersOfASecondFullHalfWay) {
  struct Case {
    double time;
    float alpha;
  };
  // The wave repeats every 0.25 s with its peak at 0.125 s. 7.125 is 28 whole periods plus 0.125,
  // hence 1.
  for (const Case c : {Case{0, 0}, Case{0.125, 1}, Case{0.25, 0}, Case{0.375, 1}, Case{0.0625, 0.5f},
                       Case{0.1875, 0.5f}, Case{1, 0}, Case{7.125, 1}, Case{7.5, 0}}) {
    EXPECT_NEAR(Escudo::blinkAlpha(c.time), c.alpha, 1e-6f) << "at " << c.time;
  }
}

TEST_F(EscudoTest, SitsTwoAboveAndTwoInFrontOfQuorlAndFollowsHim) {
  LogCapture log;
  Escudo& shield = raise();
  tick();
  EXPECT_TRUE(log.contains("Escudo"));
  // The hero's (5, -9, -10) moved by (0, 2, -2).
  EXPECT_EQ(shield.transform().position(), glm::vec3(5, -7, -12));
  hero->transform().setPosition({-3, -9, -10});
  tick();
  EXPECT_EQ(shield.transform().position(), glm::vec3(-3, -7, -12));
}

TEST_F(EscudoTest, SteadyUntilItsLastThreeSecondsThenBlinkingWithGameTime) {
  Escudo& shield = raise(5);
  tick();
  const float steady = alpha(shield);
  // A lifetime of 5 s leaves the first 2 s steady.
  while (shield.elapsed() <= 2) {
    ASSERT_EQ(alpha(shield), steady) << "at " << shield.elapsed();
    tick();
  }
  // The phase follows the game clock, not the shield's age. 100 frames are about 1.7 s, so the
  // shield is still alive at the end.
  for (int i = 0; i < 100; ++i) {
    ASSERT_FLOAT_EQ(alpha(shield), Escudo::blinkAlpha(Time::time()));
    tick();
  }
}

TEST_F(EscudoTest, AShortShieldBlinksFromItsFirstFrame) {
  Escudo& shield = raise(3);
  tick();
  EXPECT_FLOAT_EQ(alpha(shield), Escudo::blinkAlpha(Time::time()));
}

TEST_F(EscudoTest, BreaksIntoItsEffectWhereItStandsWhenItsTimeIsUp) {
  Escudo& shield = raise(2);
  // A weak handle, which turns empty when the object goes, unlike the plain reference.
  Ref<GameObject> object = &shield.gameObject();
  tick();
  // 119 frames in all are about 1.98 s, just short of the 2 s lifetime.
  tick(118);
  ASSERT_TRUE(object);
  const glm::vec3 at = object->transform().position();
  ASSERT_TRUE(tickUntilGone(object, 3));
  GameObject* burst = GameObject::Find("Escudo_rompe(Clone)");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().position(), at);
}

TEST_F(EscudoTest, WithoutAHeroItStaysPutUntilItBreaks) {
  hero->SetActive(false);
  Escudo& shield = raise(1);
  const glm::vec3 at = shield.transform().position();
  // Half a second, well within the 1 s lifetime, so the reference is still good.
  tick(30);
  EXPECT_EQ(shield.transform().position(), at);
}

TEST_F(EscudoTest, QuorlTouchingItIsNeverPushedByItAgain) {
  BoxCollider2D& heroBox = heroBody();
  GameObject& other = make("Ball");
  other.setTag("Pelota");
  auto& otherBox = other.AddComponent<BoxCollider2D>();
  Escudo& shield = raise();
  tick();
  auto& shieldCollider = *shield.GetComponent<Collider2D>();
  // The handler is called directly with each partner. A ball must keep colliding with the shield,
  // while the hero's contact switches off that one pair.
  shield.OnCollisionEnter2D(Collision2D(shieldCollider, otherBox, {}, {0, 0}));
  EXPECT_FALSE(Physics2D::GetIgnoreCollision(shieldCollider, otherBox));
  shield.OnCollisionEnter2D(Collision2D(shieldCollider, heroBox, {}, {0, 0}));
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(shieldCollider, heroBox));
}

TEST_F(EscudoTest, ABallLandingOnTheShieldBouncesOffAboveQuorl) {
  heroBody();
  raise();
  tick();
  GameObject& b = ball({5, 3}, 0.49f);
  bool bounced = false;
  // Tracks the ball's centre. With a radius of 0.588, it has to stay above -4.912 to pass the last
  // check.
  float lowest = 100;
  for (int i = 0; i < 150; ++i) {
    tick();
    lowest = std::min(lowest, position(b).y);
    bounced = bounced || body(b).velocity().y > 0;
  }
  EXPECT_TRUE(bounced);
  // The top of Quorl is at -6.5; the dome keeps the ball's bottom well clear of it.
  EXPECT_GT(lowest - 0.49f * 1.2f, -6.5f + 1);
}

TEST_F(EscudoTest, PickUpsFallThroughTheShield) {
  raise();
  tick();
  GameObject* tmpl = Resources::Load<GameObject>("Powerup_MachineGun");
  ASSERT_NE(tmpl, nullptr);
  // Starts above the shield at y = -7 and must be below y = -9 two seconds later.
  Ref<GameObject> pickup = Instantiate(*tmpl, {5, -2, -11}, glm::quat(1, 0, 0, 0));
  tick(120);
  ASSERT_TRUE(pickup);
  EXPECT_LT(pickup->transform().position().y, -9);
}

}  // namespace
}  // namespace zapt::testing
