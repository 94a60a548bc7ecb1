/*
 * Checks what an ordinary ball does when a shot touches it, when it meets floor, wall and ceiling,
 * and how its height changes its face. The hit tests hang a ball in the air, touch it with a shot
 * and look at the scene on the frame the ball goes. Children are then counted by tag and
 * component, and explosions, chips and pick-ups by name. Tests that depend on chance seed the
 * random numbers just before the hit.
 */
#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "BallScene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Random.hpp"
#include "engine/services/Rng.hpp"
#include "engine/ui/Text.hpp"
#include "game/bosses/OneShots.hpp"
#include "game/presentation/Debris.hpp"
#include "game/score/ComboManager.hpp"

namespace zapt::testing {
namespace {

class PelotaTest : public BallScene {
 protected:
  // Touches `target` with a shot carrying `tag` and runs frames until the ball has gone. The shot
  // is then taken away, so that the children it leaves behind live on.
  bool hit(GameObject& target, const std::string& tag = "Flecha") {
    GameObject& s = shot(position(target), tag);
    const bool gone = tickUntilGone(&target);
    // The shot is used after the ball has gone, so the tag must be one whose shot outlives the
    // hit. A Helix shot does not, which is why ShotTags keeps a Ref instead of calling this.
    s.SetActive(false);
    return gone;
  }
  std::vector<GameObject*> named(const std::string& name) {
    std::vector<GameObject*> found;
    for (const auto& o : engine().scene().objects()) {
      if (o->name() == name && !o->destroying()) found.push_back(o);
    }
    return found;
  }
};

TEST_F(PelotaTest, SizesRunDownTheLadderUntilTheSmallestBallsVanish) {
  GameObject* target = &hangingBall({0, 3});
  tick();
  // Each split multiplies the size by 0.7: 1, 0.7, 0.49, 0.343. The last is under the minimum of
  // 0.4, so the hit after the loop leaves nothing.
  for (float expected : {0.7f, 0.49f, 0.343f}) {
    ASSERT_TRUE(hit(*target));
    const auto children = balls();
    ASSERT_EQ(children.size(), 2u) << "after the split into " << expected;
    for (Pelota* child : children) {
      EXPECT_FLOAT_EQ(child->Tamaño(), expected);
      EXPECT_FLOAT_EQ(child->transform().localScale().x, expected);
      EXPECT_FLOAT_EQ(child->transform().localScale().y, expected);
    }
    // Carry on with one child; its twin goes out of the way.
    Destroy(&children[1]->gameObject());
    target = &children[0]->gameObject();
    body(*target).setVelocity({0, 0});
    tick();
  }
  ASSERT_TRUE(hit(*target));
  EXPECT_TRUE(balls().empty());
}

struct SplitCase {
  float size;
  size_t children;
};

class SplitThreshold : public PelotaTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitThreshold, OnlyABallLargerThanTheMinimumSplits) {
  GameObject& target = hangingBall({0, 3}, GetParam().size);
  tick();
  ASSERT_TRUE(hit(target));
  EXPECT_EQ(balls().size(), GetParam().children);
  // Two children go with one explosion of this kind and no children with none, so halving the
  // count serves both cases.
  EXPECT_EQ(named("Explosion1(Clone)").size(), GetParam().children / 2);
}

// 0.4 itself does not split and 0.41 does, so the limit is strict. 0.343 is the size that the
// third split of a full ball leaves.
INSTANTIATE_TEST_SUITE_P(Sizes, SplitThreshold,
                         ::testing::Values(SplitCase{0.4f, 0}, SplitCase{0.41f, 2}, SplitCase{0.343f, 0},
                                           SplitCase{2.0f, 2}));

TEST_F(PelotaTest, TheChildrenStartOneUnitEitherSideAndCrossAsTheyPart) {
  GameObject& target = hangingBall({2, 3});
  tick();
  ASSERT_TRUE(hit(target));
  // The order counts: the child made on the right comes first, and the checks below rely on that.
  const auto children = balls();
  ASSERT_EQ(children.size(), 2u);
  GameObject& first = children[0]->gameObject();
  GameObject& second = children[1]->gameObject();
  EXPECT_EQ(position(first), glm::vec2(3, 3));
  EXPECT_EQ(position(second), glm::vec2(1, 3));
  EXPECT_EQ(body(first).velocity(), glm::vec2(-2, 2));
  EXPECT_EQ(body(second).velocity(), glm::vec2(2, 2));
  EXPECT_EQ(children[0]->altura(), -12);
  EXPECT_EQ(children[1]->altura(), -12);
  // They close the 2 units between them at 2 + 2 a second, meet after half a second and have
  // swapped places after one: 3 becomes 1 and 1 becomes 3.
  tick(60);
  EXPECT_LT(position(first).x, position(second).x) << "the right-hand child ends up on the left";
}

TEST_F(PelotaTest, TheExplosionRisesOneUnitAboveTheBallAndGrowsWithIt) {
  GameObject& target = hangingBall({-1, 2}, 0.7f);
  tick();
  ASSERT_TRUE(hit(target));
  const auto effects = named("Explosion1(Clone)");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(glm::vec3(effects[0]->transform().position()), glm::vec3(-1, 3, -11));
  EXPECT_FLOAT_EQ(effects[0]->transform().localScale().x, 1.7f);
  EXPECT_FLOAT_EQ(effects[0]->transform().localScale().y, 1.7f);
  EXPECT_EQ(effects[0]->transform().localScale().z, 1);
}

class ShotTags : public PelotaTest, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(ShotTags, OnlyTheFourShotTagsSplitABall) {
  const auto [tag, splits] = GetParam();
  GameObject& target = hangingBall({0, 3});
  tick();
  // A Ref, because a shot that ends itself must read as null below instead of dangling.
  Ref<GameObject> s = &shot({0, 3}, tag);
  EXPECT_EQ(tickUntilGone(&target, 10), splits);
  if (s) s->SetActive(false);
  // The shot tagged "Pelota" has no Pelota component, so balls() leaves it out and the count stays
  // at one.
  EXPECT_EQ(balls().size(), splits ? 2u : 1u);
  // A helix shot ends on the ball it touches; the others end by their own rules.
  EXPECT_EQ(s == nullptr, std::string(tag) == "Helix");
}

INSTANTIATE_TEST_SUITE_P(Tags, ShotTags,
                         ::testing::Values(std::pair{"Flecha", true}, std::pair{"Gancho", true},
                                           std::pair{"Escopeta", true}, std::pair{"Helix", true},
                                           std::pair{"Pelota", false}, std::pair{"Item", false},
                                           std::pair{"Pared", false}, std::pair{"Player", false}));

TEST_F(PelotaTest, TwoShotsInTheSameStepSplitTheBallOnce) {
  GameObject& target = hangingBall({0, 3});
  tick();
  shot({-0.3f, 3});
  shot({0.3f, 3});
  // Both boxes overlap the ball at once, so two touches reach it before it has gone; the second
  // must not add another pair of children.
  ASSERT_TRUE(tickUntilGone(&target));
  EXPECT_EQ(balls().size(), 2u);
}

// A shot that ends itself on the first ball it touches, as the game's shots do.
class EndsOnBall : public Component {
 public:
  // Destroys the shot from its own side of the contact, so the ball's handler may meet a shot
  // already on its way out.
  void OnTriggerEnter2D(Collider2D& other) override {
    if (other.gameObject().CompareTag("Pelota")) Destroy(&gameObject());
  }
};

TEST_F(PelotaTest, AShotThatEndsItselfOnTheBallStillSplitsIt) {
  GameObject& target = hangingBall({0, 3});
  shot({0, 3}).AddComponent<EndsOnBall>();
  ASSERT_TRUE(tickUntilGone(&target));
  EXPECT_EQ(balls().size(), 2u);
}

class GameShots : public PelotaTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GameShots, SplitTheBallTheyFlyInto) {
  GameObject& target = hangingBall({0, 3});
  tick();
  GameObject* shotTemplate = Resources::Load<GameObject>(GetParam());
  ASSERT_NE(shotTemplate, nullptr);
  Instantiate(*shotTemplate, {0, 0.5f, -11}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(tickUntilGone(&target, 60));
  // At least two, as the real shot is not taken away and may split a child as well.
  EXPECT_GE(balls().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Templates, GameShots,
                         ::testing::Values("balaPeque", "bala_power", "efecto_escopeta", "HelixJ"));

struct Bounce {
  float gravityScale;
  float altura;
};

class FloorBounce : public PelotaTest, public ::testing::WithParamInterface<Bounce> {};

// The launch speed has to grow with the root of the gravity scale for the height to stay the same:
// 2.5 times the gravity needs about 1.58 times the speed to rise the same 15 units.
TEST_P(FloorBounce, LiftsTheBallByItsBounceHeightWhateverTheGravityScale) {
  wall({0, -0.5f}, {40, 1});
  GameObject& dropped = ball({0, 2.0f});
  body(dropped).setGravityScale(GetParam().gravityScale);
  dropped.GetComponent<Pelota>()->setAltura(GetParam().altura);
  // Measured from where the floor contact leaves the ball, which is where its new speed starts.
  float launch = 0;
  float peak = -1e9f;
  // Ends on the first frame with upward speed, so launch keeps the position of that frame. The
  // limit of 600 stops a ball that does not bounce from hanging the test, and the assertion then
  // reports it.
  for (int frame = 0; frame < 600 && body(dropped).velocity().y <= 0; ++frame) {
    tick();
    launch = position(dropped).y;
  }
  ASSERT_GT(body(dropped).velocity().y, 0);
  for (int frame = 0; frame < 600 && body(dropped).velocity().y > 0; ++frame) {
    tick();
    peak = std::max(peak, position(dropped).y);
  }
  EXPECT_NEAR(peak - launch, -GetParam().altura, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(GravityScales, FloorBounce,
                         ::testing::Values(Bounce{1, -15}, Bounce{2.5f, -15}, Bounce{1, -12},
                                           Bounce{0.5f, -3}));

// A negative altura is a rise. Zero or above asks for none, and both come out at the least speed
// of 1.
TEST_F(PelotaTest, ABounceHeightWithNoRealSpeedStillHopsAtOne) {
  EXPECT_EQ(Pelota::bounceSpeed(0, 1), 1);
  // A sixth child generation has a positive height; it hops instead of flying off at NaN.
  EXPECT_EQ(Pelota::bounceSpeed(3, 1), 1);
}

TEST_F(PelotaTest, ASideWallSendsTheBallBackAtTheSameSpeed) {
  wall({4, 0}, {1, 20});
  GameObject& rolling = hangingBall({0, 0});
  body(rolling).setVelocity({4, 0});
  for (int frame = 0; frame < 120 && body(rolling).velocity().x > 0; ++frame) tick();
  EXPECT_NEAR(body(rolling).velocity().x, -4, 1e-3f);
  EXPECT_NEAR(body(rolling).velocity().y, 0, 1e-4f);
}

class CeilingPush : public PelotaTest, public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(CeilingPush, SendsTheBallDownAtTheSharedVerticalSpeedAndAtLeastOne) {
  const auto [rising, expectedDown] = GetParam();
  wall({0, 2.0f}, {40, 1});  // its underside at 1.5, 0.3 above the ball
  GameObject& climbing = hangingBall({0, 0});
  body(climbing).setVelocity({1, rising});
  for (int frame = 0; frame < 300 && body(climbing).velocity().y > 0; ++frame) tick();
  EXPECT_EQ(body(climbing).velocity(), glm::vec2(1, expectedDown));
  // Vel_in belongs to the class and not to one ball, so it must show the pushed-down speed as well
  // as the body.
  EXPECT_EQ(Pelota::Vel_in, glm::vec2(1, expectedDown));
}

// A rise of 0.5 is raised to the least speed of 1; 8 is above it and is just turned round.
INSTANTIATE_TEST_SUITE_P(SharedSpeeds, CeilingPush,
                         ::testing::Values(std::pair{0.5f, -1.0f}, std::pair{8.0f, -8.0f}));

TEST_F(PelotaTest, TheFaceTurnsSadBelowMinusSixAndCheersUpAboveMinusFour) {
  GameObject& b = hangingBall({0, -5});
  tick();
  Animator& anim = *b.GetComponent<Animator>();
  // The face depends on the way taken: between -6 and -4 it keeps what it had, so -5 is happy on
  // the way down and sad on the way up. The limits themselves, -6 and -4, change nothing.
  const std::vector<std::pair<float, bool>> walk{{-5, true},  {-6, true},     {-6.01f, false}, {-5, false},
                                                 {-4, false}, {-3.99f, true}, {-5, true},      {-7, false}};
  for (const auto& [y, happy] : walk) {
    b.transform().setPosition({0, y, -11});
    tick();
    EXPECT_EQ(anim.GetBool("idle"), happy) << "at y = " << y;
    EXPECT_EQ(anim.GetBool("triste"), !happy) << "at y = " << y;
    EXPECT_EQ(anim.stateName(), happy ? "idle" : "triste") << "at y = " << y;
  }
}

TEST_F(PelotaTest, EveryHitAdvancesTheComboChainEvenOnABallTooSmallToSplit) {
  GameObject& label = make("Combo");
  label.AddComponent<Text>();
  label.AddComponent<ComboManager>();
  GameObject& big = hangingBall({-4, 3});
  GameObject& small = hangingBall({4, 3}, 0.4f);
  tick(150);
  ASSERT_TRUE(hit(big));
  ASSERT_TRUE(hit(small));
  EXPECT_EQ(label.GetComponent<Text>()->text, "Combo x2");
}

// A seed whose first rolls satisfy `rolls`.
int seedWhere(const std::function<bool(Rng&)>& rolls) {
  // Tries seeds upwards from 1 with no end, so the rolls asked for must be possible. A new Rng for
  // each seed makes its first draw the first roll.
  for (int seed = 1;; ++seed) {
    Rng rng(static_cast<std::uint32_t>(seed));
    if (rolls(rng)) return seed;
  }
}

class PowerUpDrop : public PelotaTest, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(PowerUpDrop, AOneInFortyNineRollDropsThePickUpOfTheSecondRoll) {
  const auto [draw, path] = GetParam();
  GameObject& target = hangingBall({1, 2}, 0.4f);
  tick();
  // Seeded right before the hit, since a draw in between would shift the rolls. The upper bound is
  // left out, so range(1, 50) gives 49 values and range(1, 7) six. The && takes the second roll
  // after the first, in the order the ball draws them.
  Random::InitState(seedWhere([d = draw](Rng& r) { return r.range(1, 50) == 1 && r.range(1, 7) == d; }));
  ASSERT_TRUE(hit(target));
  const auto drops = named(std::string(path) + "(Clone)");
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(glm::vec2(drops[0]->transform().position()), glm::vec2(1, 2));
}

INSTANTIATE_TEST_SUITE_P(Table, PowerUpDrop,
                         ::testing::Values(std::pair{1, "PowerUp_Tres_Disparos"},
                                           std::pair{2, "PowerUp_Vida"}, std::pair{3, "PowerUp_Escopeta"},
                                           std::pair{4, "PowerUp_metralleta"}, std::pair{5, "PowerUp_Helix"},
                                           std::pair{6, "PowerUp_Tiempo"}));

TEST_F(PelotaTest, AnyOtherFirstRollDropsNothing) {
  GameObject& target = hangingBall({1, 2});
  tick();
  Random::InitState(seedWhere([](Rng& r) { return r.range(1, 50) == 2; }));
  ASSERT_TRUE(hit(target));
  for (const auto& o : engine().scene().objects()) {
    EXPECT_EQ(o->name().rfind("PowerUp_", 0), std::string::npos) << o->name();
  }
}

// A split pops with its explosion's big pop, the smallest ball with the small one; both throw
// chips in the explosion's colour.
TEST_F(PelotaTest, ASplitPopsBigAndABurstPopsSmallAndBothThrowChips) {
  EXPECT_EQ(Resources::Load<GameObject>("Explosion1")->GetComponent<AudioSource>()->clip()->path(),
            "sfx/balls/popBig");
  OneShots sounds;
  Listening on(engine(), sounds);
  GameObject& big = hangingBall({-6, 2}, 0.7f);
  GameObject& small = hangingBall({6, 2}, 0.3f);
  tick();
  ASSERT_TRUE(hit(big));
  EXPECT_EQ(sounds.heard(Pelota::POP_SMALL_SOUND), 0);
  ASSERT_TRUE(hit(small));
  EXPECT_EQ(sounds.heard(Pelota::POP_SMALL_SOUND), 1);
  const auto chips = named("Debris(Clone)");
  ASSERT_EQ(chips.size(), 2u);
  const Color flash = Resources::Load<GameObject>("Explosion1")->GetComponent<SpriteRenderer>()->color;
  // The second chip comes from the small ball, hence its scale of 0.3 below.
  EXPECT_EQ(chips[1]->GetComponent<Debris>()->color, flash);
  EXPECT_FLOAT_EQ(chips[1]->transform().localScale().x, 0.3f);
}

}  // namespace
}  // namespace zapt::testing
