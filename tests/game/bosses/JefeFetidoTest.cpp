/*
 * Follows JefeFetido from a hit to his recovery: he loses his body, floats to the burping spot,
 * burps 1.7 s after arriving, and falls back 1.7 s later with a new body, a sideways push and a
 * shield. The helpers hitAndFloat, framesUntilBurp and framesUntilBack walk that path and have to
 * be called in that order, as each waits for what follows the one before. Unlike the core boss, he
 * times his own invulnerability, so the shield goes first. The last fixture covers his death
 * object, which turns the remaining balls into shock waves and then raises the victory.
 */
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "BossScene.hpp"
#include "OneShots.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/services/LogCapture.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/services/Random.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/bosses/EscudoCentral.hpp"
#include "game/bosses/JefeFetido.hpp"
#include "game/bosses/MuerteJefeFetido.hpp"
#include "game/player/Player.hpp"
#include "game/score/Puntuacion.hpp"

namespace zapt::testing {
namespace {

constexpr const char* TEMPLATE = "bosses/Boss fetido";
const glm::vec2 BURP_POINT{JefeFetido::BURP_X, JefeFetido::BURP_Y};

class JefeFetidoTest : public BossScene {
 protected:
  JefeFetidoTest() {
    engine().module<AudioModule>()->setBackend(&sounds_);
    target_ = &boss({6, 8}, TEMPLATE);
    // Runs his start, so a test begins with the fight set up and shots being counted.
    tick();
  }
  // The module must drop its pointer before sounds_ is destroyed, which happens right after this
  // body.
  ~JefeFetidoTest() override { engine().module<AudioModule>()->setBackend(nullptr); }

  GameObject& target() { return *target_; }
  JefeFetido& fetido() { return *target_->GetComponent<JefeFetido>(); }
  bool getBool(const char* parameter) {
    return target().GetComponentInChildren<Animator>()->GetBool(parameter);
  }
  bool hasBody() { return target().GetComponent<Rigidbody2D>() && target().GetComponent<CircleCollider2D>(); }
  // Frames until `done` holds, at most `most`; -1 if it never does.
  template <class F>
  int framesUntil(F done, int most = 600) {
    for (int frames = 1; frames <= most; ++frames) {
      tick();
      if (done()) return frames;
    }
    return -1;
  }
  // A hit, then frames until he has floated to his spot and says so.
  void hitAndFloat() {
    // Opened anew for each call, so the message of an earlier float cannot end this wait at once.
    LogCapture log;
    touch(target(), "Flecha");
    // A failed ASSERT leaves this helper only; the test that called it goes on and fails at its
    // own checks.
    ASSERT_GT(framesUntil([&] { return log.contains("ERUPTA"); }), 0);
  }
  int framesUntilBurp() {
    // Any such effect in the scene ends the wait, so an exact frame count needs the former one to
    // be gone.
    return framesUntil([] { return !named("EructoFetido(Clone)").empty(); });
  }
  int framesUntilBack() {
    return framesUntil([&] { return hasBody(); });
  }

  OneShots sounds_;
  Ref<GameObject> target_;
};

TEST_F(JefeFetidoTest, AHitTakesHisBodyAndFloatsHimStunnedToHisBurpingSpot) {
  touch(target(), "Gancho");
  EXPECT_EQ(Enemy::life, 4);
  EXPECT_EQ(Puntuacion::pntos, 50);
  EXPECT_FALSE(hasBody()) << "no body nor collider while he floats";
  EXPECT_TRUE(getBool("stun"));
  // 0.2 per axis per physics step: half a second holds 25 steps.
  const glm::vec2 before = position(target());
  tick(30);
  // 25 steps of 0.2 are 5 units on each axis. One step of slack is left because frames and physics
  // steps do not line up.
  EXPECT_NEAR(before.x - position(target()).x, 25 * JefeFetido::FLOAT_STEP, JefeFetido::FLOAT_STEP + 1e-4f);
  EXPECT_NEAR(before.y - position(target()).y, 25 * JefeFetido::FLOAT_STEP, JefeFetido::FLOAT_STEP + 1e-4f);

  LogCapture log;
  ASSERT_GT(framesUntil([&] { return log.contains("ERUPTA"); }), 0);
  // He stops at the first step that brings him close enough, so each axis may be off by up to one
  // step.
  EXPECT_NEAR(position(target()).x, BURP_POINT.x, JefeFetido::FLOAT_STEP);
  EXPECT_NEAR(position(target()).y, BURP_POINT.y, JefeFetido::FLOAT_STEP);
  EXPECT_FALSE(getBool("stun"));
  // This flag is on while he burps, alive and with lives left; the killing hit sets premuerte
  // instead.
  EXPECT_TRUE(getBool("muerte"));
  const glm::vec2 arrived = position(target());
  tick(20);
  EXPECT_EQ(position(target()), arrived) << "he stays put while he burps";
}

TEST_F(JefeFetidoTest, BurpsOneAndSevenTenthsSecondsAfterArrivingWithEffectAndSound) {
  hitAndFloat();
  // Strictly more than 1.7 s: the 103rd frame, or the 102nd where the frame times add up a hair over.
  const int frames = framesUntilBurp();
  EXPECT_GE(frames, 102);
  EXPECT_LE(frames, 103);
  EXPECT_EQ(sounds_.played, std::vector<std::string>{"sfx/boss/stinkBurp at 1.000000"});
  const GameObject* effect = named("EructoFetido(Clone)")[0];
  // The effect appears where its template was laid out, not at the boss, so moving the burping
  // spot would not move it.
  EXPECT_EQ(effect->transform().position(),
            Resources::Load<GameObject>("bosses/EructoFetido")->transform().position());
  EXPECT_FALSE(hasBody());
}

TEST_F(JefeFetidoTest, FallsBackWithANewBodyAndColliderASidewaysPushAndHisShield) {
  hitAndFloat();
  framesUntilBurp();
  const int frames = framesUntilBack();
  // The same 1.7 s again, now counted from the burp: 1.7 * 60 = 102 frames, plus one where the sum
  // is not yet above the limit.
  EXPECT_GE(frames, 102);
  EXPECT_LE(frames, 103);
  const auto& body = *target().GetComponent<Rigidbody2D>();
  EXPECT_EQ(body.gravityScale(), 1) << "a body of default settings";
  EXPECT_EQ(std::abs(body.velocity().x), 3);
  const auto& circle = *target().GetComponent<CircleCollider2D>();
  EXPECT_EQ(circle.radius(), JefeFetido::COLLIDER_RADIUS);
  EXPECT_EQ(circle.offset(), JefeFetido::COLLIDER_OFFSET);
  EXPECT_EQ(circle.sharedMaterial(), fetido().mat);
  EXPECT_TRUE(getBool("idle"));
  EXPECT_FALSE(getBool("muerte"));
  EXPECT_TRUE(fetido().invulnerable);
  EXPECT_EQ(named("EscudoEnergia(Clone)").size(), 1u);
}

TEST_F(JefeFetidoTest, TheSidewaysPushGoesEitherWayAtThreeWithNoVerticalSpeed) {
  std::set<float> pushes;
  for (int seed = 1; seed <= 6; ++seed) {
    // Lives are refilled because six passes would otherwise kill him on the fifth.
    Enemy::life = 5;
    // A hit in the invulnerable time would be ignored and hitAndFloat would wait in vain. In the
    // first pass he is already open and this takes one frame.
    framesUntil([&] { return !fetido().invulnerable; });
    hitAndFloat();
    // Seeded after the float and just before the burp, so random draws made earlier in the pass
    // cannot change the push that is drawn on the fall back.
    Random::InitState(seed);
    framesUntilBurp();
    framesUntilBack();
    const glm::vec2 velocity = target().GetComponent<Rigidbody2D>()->velocity();
    EXPECT_EQ(velocity.y, 0);
    pushes.insert(velocity.x);
  }
  EXPECT_EQ(pushes, (std::set<float>{-3, 3}));
}

TEST_F(JefeFetidoTest, NoShotHurtsHimWhileHeFloatsWithoutACollider) {
  touch(target());
  tick(3);
  touch(target());
  EXPECT_EQ(Enemy::life, 4);
  EXPECT_EQ(Puntuacion::pntos, 50);
}

TEST_F(JefeFetidoTest, AfterTheFallBackShotsAreIgnoredUntilHisInvulnerabilityRunsOut) {
  // Set before the hit, so the fall back already works with the shortened time and the frame count
  // below stays small.
  fetido().tiempoInvulnerable = 1;
  hitAndFloat();
  framesUntilBurp();
  framesUntilBack();
  touch(target());
  EXPECT_EQ(Enemy::life, 4) << "still shielded";
  EXPECT_TRUE(hasBody());
  // 1 s from the fall back, strictly more: the touch above took three of its frames.
  const int frames = framesUntil([&] { return !fetido().invulnerable; });
  EXPECT_GE(frames, 57);
  EXPECT_LE(frames, 58);
  touch(target());
  EXPECT_EQ(Enemy::life, 3);
}

TEST_F(JefeFetidoTest, TheShieldFollowsHimAndEndsHalfASecondBeforeHisInvulnerability) {
  // With 2 s the shield lasts 1.5 s, long enough to be seen following him for ten frames before
  // its end is timed.
  fetido().tiempoInvulnerable = 2;
  hitAndFloat();
  framesUntilBurp();
  framesUntilBack();
  Ref<GameObject> shield = named("EscudoEnergia(Clone)")[0];
  tick(10);
  ASSERT_TRUE(shield);
  EXPECT_EQ(glm::vec2(shield->transform().position()), position(target()));
  EXPECT_EQ(shield->transform().position().z, EscudoCentral::Z);
  const int frames = framesUntil([&] { return !shield; });
  EXPECT_GE(frames, 80);  // 1.5 s from the fall back, less the ten frames above
  EXPECT_LE(frames, 81);
  EXPECT_TRUE(fetido().invulnerable) << "the shield does not end his invulnerability";
}

TEST_F(JefeFetidoTest, TheFifthHitFreezesTheBallsAndSendsHimUpAndAway) {
  GameObject& ball = hangingBall({12, 5});
  body(ball).setVelocity({2, 1});
  // One life left makes the next hit the killing one without playing five whole cycles.
  Enemy::life = 1;
  touch(target(), "Escopeta");
  EXPECT_EQ(Enemy::life, 0);
  EXPECT_TRUE(getBool("premuerte"));
  EXPECT_FALSE(getBool("stun")) << "the killing hit does not stun";
  EXPECT_FALSE(hasBody());
  EXPECT_EQ(ball.layer(), Project::current().layerIndex("PelotaDetenida"));
  EXPECT_FALSE(RandomGenerator::Instance->status);
  EXPECT_FALSE(Puntuacion::lifebar);
  EXPECT_EQ(Prefs::GetInt("Level", 0), 3);

  const float y = position(target()).y;
  tick();
  // A frame may hold no physics step, so a rise tied to steps would show 0 in some frames; this
  // one has to be the same in each.
  EXPECT_NEAR(position(target()).y - y, JefeFetido::DEATH_RISE, 1e-4f) << "0.3 a frame, not a step";
  // From about y = 8 it takes some 40 frames at 0.3 to pass 20, well within the 120 allowed.
  tickUntilGone(target_, 120);
  EXPECT_FALSE(target_) << "gone once above 20";
  const auto deaths = named("MuerteJefeFetido(Clone)");
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0]->transform().position(),
            Resources::Load<GameObject>("bosses/MuerteJefeFetido")->transform().position());
}

TEST_F(JefeFetidoTest, ContactsBeforeHisStartAreLeftAlone) {
  // The life left from the last fight is 0: a shot that meets him in his first physics step must
  // not end this one.
  Enemy::life = 0;
  // No tick follows, so this second boss has not had his start, which is where a fight's lives
  // would be set up. The fixture's own boss has had his, so the life bar and the running spawner
  // are there to be lost.
  GameObject& late = boss({-8, 8}, TEMPLATE);
  auto& component = *late.GetComponent<JefeFetido>();
  // The handler is called directly, as a tick to let the physics report the contact would also run
  // his start.
  component.OnTriggerEnter2D(*shot(position(late), "Flecha").GetComponent<Collider2D>());
  // destroying() shows a removal that is only pending, so the check needs no frame.
  EXPECT_FALSE(late.GetComponent<Rigidbody2D>()->destroying());
  EXPECT_TRUE(RandomGenerator::Instance->status);
  EXPECT_TRUE(Puntuacion::lifebar);
}

class MuerteJefeFetidoTest : public BossScene {};

TEST_F(MuerteJefeFetidoTest, EveryBallLeftBecomesAShockWaveAndTheVictoryFollowsTheAnimation) {
  hangingBall({12, 5});
  // A minion carries the Pelota tag as well, so it is turned into a wave like the plain ball.
  minionAt({-6, 2});
  tick();
  GameObject* death = Instantiate(*Resources::Load<GameObject>("bosses/MuerteJefeFetido"));
  tick();
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Pelota").empty());
  const auto waves = named("ondaExpansiva(Clone)");
  ASSERT_EQ(waves.size(), 2u);
  // The order in which waves are found is not fixed, so their places are compared as a set. The
  // balls hang still, which lets the coordinates match exactly.
  std::set<std::pair<float, float>> at;
  for (const GameObject* wave : waves) {
    at.insert({wave->transform().position().x, wave->transform().position().y});
    EXPECT_EQ(wave->transform().position().z, MuerteJefeFetido::WAVE_Z);
  }
  EXPECT_EQ(at, (std::set<std::pair<float, float>>{{12, 5}, {-6, 2}}));
  EXPECT_FALSE(Player::doVictory);
  Ref<GameObject> alive = death;
  // The crown's tumble: ten frames at eight a second.
  const float length = death->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).length;
  EXPECT_FLOAT_EQ(length, 1.25f);
  // 1.25 s is 75 frames, so 120 leaves room. The object is gone when the animation is over, and
  // the victory has to be raised by then.
  tickUntilGone(alive, 120);
  EXPECT_TRUE(Player::doVictory);
}

}  // namespace
}  // namespace zapt::testing
