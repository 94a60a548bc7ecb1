/*
 * Plays the core boss's hit cycle: a hurting shot takes its body, a hurt frame starts the glide to
 * the charge point, the ray sweeps, a throw follows, and it falls back with a new body and a
 * shield that ends its invulnerability. Tests reach a moment of the cycle by waiting for a sprite,
 * an animator state or the body's return, so they follow the animation instead of fixed frame
 * counts. Others skip the cycle by clearing invulnerable or setting Enemy::life by hand. Shots
 * come in two ways: touch goes through the scene, shotTouches calls the boss's trigger handler
 * itself.
 */
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "CoreScene.hpp"
#include "OneShots.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/LogCapture.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/services/Random.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/bosses/EscudoCentral.hpp"
#include "game/score/Puntuacion.hpp"

namespace zapt::testing {
namespace {

// Counts the physics steps, so a glide can be read step by step.
class StepCounter : public Component {
 public:
  void FixedUpdate() override { ++steps; }
  // Frames last 1/60 s and steps 0.02 s, so a frame holds one step or none. Only the difference
  // between two readings is of use.
  int steps = 0;
};

class JefeCentralTest : public CoreScene {
 protected:
  JefeCentralTest() {
    // Installed before the boss is fetched and started, so the recorder sees the sounds of the
    // fight from its first frame.
    engine().module<AudioModule>()->setBackend(&sounds_);
    target_ = &core();
    tick();
    steps_ = &make("Steps").AddComponent<StepCounter>();
  }
  // This body runs before sounds_ is destroyed, so the audio module lets go of the pointer while
  // it is still valid.
  ~JefeCentralTest() override { engine().module<AudioModule>()->setBackend(nullptr); }

  GameObject& target() { return *target_; }
  JefeCentral& central() { return *target_->GetComponent<JefeCentral>(); }
  Animator& moves() { return *target_->GetComponent<Animator>(); }
  std::string sprite() { return target_->GetComponent<SpriteRenderer>()->sprite->name(); }
  bool flipped() { return target_->GetComponent<SpriteRenderer>()->flipX; }
  // Needs both parts. A false result says that at least one is missing, not that both are.
  bool hasBody() { return target_->GetComponent<Rigidbody2D>() && target_->GetComponent<CircleCollider2D>(); }
  static Text& label() { return *Puntuacion::lifebar->GetComponent<Text>(); }
  // Frames until `done` holds, at most `most`; -1 if it never does.
  template <class F>
  int framesUntil(F done, int most = 900) {
    // Ticks before it looks, so a condition that already holds is reported as 1, not 0. Callers
    // that depend on the wait assert a result above 0, which rules out the -1.
    for (int frames = 1; frames <= most; ++frames) {
      tick();
      if (done()) return frames;
    }
    return -1;
  }
  // A shot of `tag` reaching the boss's collider, as the physics reports it.
  void shotTouches(const std::string& tag) {
    // Placed far off at (40, 40), so the contact comes from the direct call below and not from an
    // overlap. This also works while the boss has no collider.
    GameObject& s = shot({40, 40}, tag);
    central().OnTriggerEnter2D(*s.GetComponent<Collider2D>());
    Destroy(&s);
  }
  int framesUntilSprite(const char* name) {
    return framesUntil([&] { return sprite() == name; });
  }
  int framesUntilBack() {
    return framesUntil([&] { return hasBody(); });
  }

  OneShots sounds_;
  Ref<GameObject> target_;
  StepCounter* steps_ = nullptr;
};

class JefeCentralHurtBy : public JefeCentralTest,
                          public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(JefeCentralHurtBy, OnlyArrowsAndShotgunBlastsHurtIt) {
  const auto [tag, hurts] = GetParam();
  touch(target(), tag);
  // The fight starts at 5 lives. A hurting tag takes one, pays 100 points, and at once sets the
  // invulnerability and removes the body; any other tag in the list must leave the four values as
  // they were.
  EXPECT_EQ(Enemy::life, hurts ? 4 : 5);
  EXPECT_EQ(Puntuacion::pntos, hurts ? 100 : 0);
  EXPECT_EQ(central().invulnerable, hurts);
  EXPECT_EQ(hasBody(), !hurts);
}

// Gancho is harmless here, though the same tag hurts JefeFetido and JefePincho in their tests.
INSTANTIATE_TEST_SUITE_P(Tags, JefeCentralHurtBy,
                         ::testing::Values(std::pair{"Flecha", true}, std::pair{"Escopeta", true},
                                           std::pair{"Gancho", false}, std::pair{"Helix", false},
                                           std::pair{"Pelota", false}));

TEST_F(JefeCentralTest, AHitSoundsCountsTakesItsBodyAndParksTheHitAreaOnTheLeft) {
  // Read before the hit because only x is set by it; y and z have to come through unchanged.
  const glm::vec3 area = hitArea().transform().position();
  touch(target());
  // Comparing the whole list also proves that the hit plays one sound and no other.
  EXPECT_EQ(sounds_.played, std::vector<std::string>{"sfx/boss/coreHit at 1.000000"});
  EXPECT_EQ(label().text, "4");
  EXPECT_EQ(label().color, BossRules::YELLOW);
  EXPECT_NEAR(Puntuacion::lifebar->GetComponentInChildren<Image>()->fillAmount(), 0.8f, 1e-6f);
  EXPECT_FALSE(hasBody());
  EXPECT_EQ(moves().stateName(), "golpe");
  EXPECT_EQ(hitArea().transform().position(), glm::vec3(JefeCentral::HIT_AREA_LEFT, area.y, area.z));
}

TEST_F(JefeCentralTest, ItsHurtFrameSendsItGlidingAFifthOfAUnitPerAxisEachPhysicsStep) {
  touch(target());
  const glm::vec2 hitAt = position(target());
  ASSERT_GT(framesUntilSprite(JefeCentral::GLIDE_FRAME), 0);
  EXPECT_EQ(position(target()), hitAt) << "it hangs where it was hit until then";
  // The glide is triggered by this sprite being shown, so the test makes sure the animation has
  // moved on before it measures.
  tick();
  EXPECT_NE(sprite(), JefeCentral::GLIDE_FRAME) << "the frame shows once";
  const int from = steps_->steps;
  const glm::vec2 gliding = position(target());
  tick(12);
  // Twelve frames are 0.2 s, about ten steps or 2 units. The steps are counted instead of assumed,
  // because how many fall into twelve frames depends on where the first one lies.
  const float stepped = static_cast<float>(steps_->steps - from) * JefeCentral::GLIDE_STEP;
  EXPECT_NEAR(gliding.x - position(target()).x, stepped, 1e-4f);
  EXPECT_NEAR(gliding.y - position(target()).y, stepped, 1e-4f);
}

TEST_F(JefeCentralTest, ArrivingAtTheMiddleItChargesAndPutsUpTheWarning) {
  touch(target());
  framesUntilSprite(JefeCentral::GLIDE_FRAME);
  ASSERT_GT(framesUntil([&] { return !named("CargarEnergia(Clone)").empty(); }), 0);
  const glm::vec3 at = target().transform().position();
  // The glide moves in whole steps and may stop up to one step from the point, hence a tolerance
  // of GLIDE_STEP.
  EXPECT_NEAR(at.x, JefeCentral::CHARGE_POINT.x, JefeCentral::GLIDE_STEP);
  EXPECT_NEAR(at.y, JefeCentral::CHARGE_POINT.y, JefeCentral::GLIDE_STEP);
  EXPECT_EQ(named("CargarEnergia(Clone)")[0]->transform().position(), at + glm::vec3(0, 0, 1));
  EXPECT_EQ(warning().transform().position(), JefeCentral::WARNING_AT_RAY);
  tick();
  EXPECT_EQ(moves().stateName(), "carga");
  tick(20);
  EXPECT_EQ(glm::vec2(target().transform().position()), glm::vec2(at)) << "it stays to charge";
  // One effect after 20 more frames shows that the charge spawns it on arrival and not again each
  // frame.
  EXPECT_EQ(named("CargarEnergia(Clone)").size(), 1u);
}

TEST_F(JefeCentralTest, TheRayBurnsFromTheFirstSkillFrameToFrameTwentyTwo) {
  touch(target());
  LogCapture log;
  ASSERT_GT(framesUntilSprite(JefeCentral::RAY_START_FRAME), 0);
  // The script acts on the sprite one tick after it is first seen, so effects are checked after
  // this extra frame, here and at the ray's end.
  tick();
  // back() needs a line to be there and takes the newest, so nothing else may log after the skill
  // message in this frame.
  EXPECT_EQ(log.lines().back(), "skill bossTrue");
  EXPECT_TRUE(ray().raySkill);
  EXPECT_TRUE(ray().leftAttack) << "after a hit the sweep runs to the right";
  EXPECT_EQ(ray().transform().position(), JefeCentral::BEAM_AT);
  EXPECT_EQ(warning().transform().position(), JefeCentral::WARNING_AWAY);
  // A frame of 1/60 s does not always hold a physics step of 0.02 s; two always do.
  tick();
  EXPECT_GT(hitArea().transform().position().x, JefeCentral::HIT_AREA_LEFT) << "sweeping";

  ASSERT_GT(framesUntilSprite(JefeCentral::RAY_END_FRAME), 0);
  tick();
  EXPECT_EQ(ray().transform().position(), JefeCentral::BEAM_AWAY);
  // The sweep began at HIT_AREA_LEFT; the end frame sets the area exactly on the right, wherever
  // the steps had brought it.
  EXPECT_EQ(hitArea().transform().position().x, JefeCentral::HIT_AREA_RIGHT);
  EXPECT_FALSE(ray().raySkill);
  EXPECT_FALSE(ray().leftAttack);
}

TEST_F(JefeCentralTest, ItThrowsToTheLeftAndFallsBackWithANewBodyAPushAndItsShield) {
  touch(target());
  // The result is not asserted here: if the throw never came, the flip and the warning's place
  // below would fail instead.
  framesUntil([&] { return moves().stateName() == JefeCentral::THROW_STATE; });
  tick();
  EXPECT_TRUE(flipped());
  EXPECT_EQ(named("CargarEnergia(Clone)").size(), 1u) << "the one of the charge is gone, the throw's is new";
  EXPECT_EQ(warning().transform().position(), JefeCentral::WARNING_AT_THROW);
  EXPECT_FALSE(hasBody());

  ASSERT_GT(framesUntilBack(), 0);
  const glm::vec3 at = target().transform().position();
  const auto shields = named("EscudoEnergia(Clone)");
  ASSERT_EQ(shields.size(), 1u);
  EXPECT_EQ(shields[0]->transform().position(), glm::vec3(at.x, at.y, EscudoCentral::Z));
  const auto& body = *target().GetComponent<Rigidbody2D>();
  EXPECT_EQ(body.gravityScale(), 1) << "a body of default settings";
  // The expected sign is copied from the actual one, so this pins the speed to 3 and y to 0 and
  // leaves the direction open. The test with six seeds covers both directions.
  EXPECT_EQ(body.velocity(), glm::vec2(body.velocity().x > 0 ? 3 : -3, 0));
  const auto& circle = *target().GetComponent<CircleCollider2D>();
  EXPECT_EQ(circle.offset(), JefeCentral::COLLIDER_OFFSET);
  EXPECT_EQ(circle.radius(), JefeCentral::COLLIDER_RADIUS);
  EXPECT_EQ(circle.sharedMaterial(), central().mat);
  tick(10);
  // The throw state is still playing for some frames after the fall back, so the boss has to add
  // its body once and not on each frame it sees that state.
  EXPECT_EQ(target().GetComponents<Rigidbody2D>().size(), 1u) << "one body, though the throw lingers";
  EXPECT_EQ(target().GetComponents<CircleCollider2D>().size(), 1u);
  EXPECT_FALSE(flipped());
  EXPECT_TRUE(central().invulnerable) << "until the shield pops";
}

TEST_F(JefeCentralTest, TheShieldIsWhatEndsItsInvulnerability) {
  touch(target());
  framesUntilBack();
  // A Ref, so the test can see the shield destroyed in the same frame that the invulnerability
  // ends.
  Ref<GameObject> shield = named("EscudoEnergia(Clone)")[0];
  // The shield's first frame is the one after the fall back.
  const double limit = central().tiempoInvulnerable - EscudoCentral::EARLY_END;
  const int frames = framesUntil([&] { return !central().invulnerable; });
  // The shield waits for strictly more than its limit, which costs one extra frame: a limit of 2.5
  // s would give 150 + 1 = 151.
  EXPECT_EQ(frames, static_cast<int>(limit * 60) + 1);
  EXPECT_FALSE(shield);
  touch(target());
  EXPECT_EQ(Enemy::life, 3) << "hurt again";
}

TEST_F(JefeCentralTest, WithoutAShieldItStaysInvulnerableAfterItsFirstHit) {
  central().escudo = nullptr;
  touch(target());
  ASSERT_GT(framesUntilBack(), 0);
  // Ten seconds, to show that the boss has no timer of its own that would end the invulnerability.
  tick(600);
  EXPECT_TRUE(central().invulnerable);
  EXPECT_TRUE(named("EscudoEnergia(Clone)").empty());
  shotTouches("Flecha");
  EXPECT_EQ(Enemy::life, 4);
}

TEST_F(JefeCentralTest, TheSidewaysPushGoesEitherWayAtThree) {
  std::set<float> pushes;
  for (int seed = 1; seed <= 6; ++seed) {
    // Fixed seeds make the random pushes repeatable, and six of them are enough to bring up both
    // signs. The set drops repeats, so any third value would fail the comparison.
    Random::InitState(seed);
    central().invulnerable = false;
    shotTouches("Flecha");
    framesUntilBack();
    pushes.insert(target().GetComponent<Rigidbody2D>()->velocity().x);
    // Each pass costs a life, and six passes would use up the five and end the fight.
    Enemy::life = 5;
  }
  EXPECT_EQ(pushes, (std::set<float>{-3, 3}));
}

TEST_F(JefeCentralTest, TouchingQuorlMakesItAKillerThatBouncesOffHimForAFrame) {
  // Contact with the player is handled even while shots are ignored.
  central().invulnerable = true;
  shotTouches("Player");
  EXPECT_EQ(central().altura_salto, 7);
  EXPECT_TRUE(moves().GetBool("asesino"));
  EXPECT_FALSE(moves().GetBool("idle"));
  tick();
  EXPECT_EQ(central().altura_salto, -10);
}

TEST_F(JefeCentralTest, FiveHitsScoreFiveHundredAsTheYellowLabelCountsDown) {
  for (int hit = 1; hit <= 5; ++hit) {
    // Cleared by hand so five hits can land back to back. No tick is made in the loop, which keeps
    // the label readable after the fifth hit, as the life bar goes with the next frame.
    central().invulnerable = false;
    shotTouches(hit % 2 ? "Flecha" : "Escopeta");
    EXPECT_EQ(label().text, std::to_string(5 - hit));
    EXPECT_EQ(label().color, BossRules::YELLOW);
    EXPECT_EQ(Puntuacion::pntos, 100 * hit);
  }
}

TEST_F(JefeCentralTest, TheFifthHitFreezesTheBallsLeavesItsWreckAndBeatsTheGame) {
  GameObject& ball = hangingBall({-10, 4});
  // Given a speed first, so the zero found after the kill proves that the ball was stopped.
  body(ball).setVelocity({3, 2});
  Prefs::SetInt("Level", 5);
  Enemy::life = 1;
  tick();
  // Read before the killing shot, because the wreck is placed from the boss's position at that
  // moment, 2 units higher and at its own depth.
  const glm::vec3 at = target().transform().position();
  shotTouches("Flecha");
  EXPECT_EQ(ball.layer(), Project::current().layerIndex("PelotaDetenida"));
  EXPECT_EQ(body(ball).velocity(), glm::vec2(0));
  EXPECT_FALSE(RandomGenerator::Instance->status);
  EXPECT_EQ(Prefs::GetInt("Level", 0), 6);
  const auto wrecks = named("MuerteBossCentral(Clone)");
  ASSERT_EQ(wrecks.size(), 1u);
  EXPECT_EQ(wrecks[0]->transform().position(), glm::vec3(at.x, at.y + 2, -8));
  // Destruction takes effect with the frame, so the boss and the life bar are only looked for
  // after this tick.
  tick();
  EXPECT_FALSE(target_);
  EXPECT_FALSE(Puntuacion::lifebar);
}

}  // namespace
}  // namespace zapt::testing
