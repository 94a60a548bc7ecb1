/*
 * Hands made-up collisions to the hero's script and steps frames of a sixtieth of a second to
 * check how a time stop begins, runs and ends. The fixture builds the hero, the sound source, the
 * countdown and a spawner. A test hangs its balls, ticks once, calls touch(), and then ticks as
 * many frames as framesToPass() gives to reach the release. The boss fixtures reuse all this and
 * change only what the script finds in the scene when the stop runs out.
 */
#include <set>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/LogCapture.hpp"
#include "engine/ui/Image.hpp"
#include "game/balls/BallScene.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/balls/RandomGeneratorInfinity.hpp"
#include "game/balls/TimePowerupScript.hpp"
#include "game/bosses/OneShots.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/powerups/Powerup.hpp"
#include "game/score/Puntuacion.hpp"

namespace zapt::testing {
namespace {

using Powerups::PowerupTypes;

class TimePowerupScriptTest : public BallScene {
 protected:
  TimePowerupScriptTest() {
    // Nothing here hands this object to the script, so its name is the only link between them.
    GameObject& source = make(TimePowerupScript::SOURCE_OBJECT);
    itemSource = &source.AddComponent<AudioSource>();
    // Kept silent at the start, so that a playing source later proves the pick-up started it.
    itemSource->playOnAwake = false;
    GameObject& countdownObject = make("StopTimeLeft");
    countdownImage = &countdownObject.AddComponent<Image>();
    countdown = &countdownObject.AddComponent<stoptimeleftscript>();
    hero = &make("Quorl");
    hero->setTag("Player");
    hero->transform().setPosition({0, -9, -11});
    heroCollider = &hero->AddComponent<BoxCollider2D>();
    heroCollider->setSize({2, 5});
    script = &hero->AddComponent<TimePowerupScript>();
    script->stoptimeleft = countdown;
    spawner = &make("Spawner").AddComponent<RandomGenerator>();
    // Far longer than any test runs, so the timer adds no balls of its own.
    spawner->tiempoGeneracion = 1000;
  }

  // The hero touches a pick-up of `kind` standing at `at`, as its collision would report it.
  void touch(PowerupTypes kind, glm::vec2 at = {3, -8}) {
    GameObject* tmpl = Resources::Load<GameObject>(Powerups::nameOf(kind));
    ASSERT_NE(tmpl, nullptr);
    GameObject& pickup = *Instantiate(*tmpl, {at, -11}, glm::quat(1, 0, 0, 0));
    // The script reacts inside this call, so a test can check the effects before the next tick.
    touchObject(pickup);
    Destroy(&pickup);
  }
  void touchObject(GameObject& other) {
    auto* otherCollider = other.GetComponent<Collider2D>();
    ASSERT_NE(otherCollider, nullptr);
    script->OnCollisionEnter2D(Collision2D(*heroCollider, *otherCollider, {}, {0, 0}));
  }
  // Frames after a pick-up until the summed frame times pass `seconds`.
  static int framesToPass(float seconds) {
    // Adds up float frame times instead of multiplying by 60. For 3 s the answer is 180 or 181
    // frames, depending on how the rounding falls, and tests that check the frame before the
    // release need the exact one.
    float summed = 0;
    int frames = 0;
    while (!(summed > seconds)) {
      summed += static_cast<float>(1.0 / 60.0);
      ++frames;
    }
    return frames;
  }
  static bool frozen(GameObject& ball) {
    // All three conditions must hold, so a false result only says that at least one is missing.
    // The release test therefore checks the layer and the constraints separately.
    return ball.layer() == Project::current().layerIndex("PelotaDetenida") &&
           body(ball).isFrozen(RigidbodyConstraints2D::FreezePositionX) &&
           body(ball).isFrozen(RigidbodyConstraints2D::FreezePositionY);
  }
  static bool shown(GameObject& ball) { return ball.GetComponent<SpriteRenderer>()->enabled(); }
  std::vector<GameObject*> hangingBalls(int count) {
    std::vector<GameObject*> made;
    for (int i = 0; i < count; ++i) made.push_back(&hangingBall({static_cast<float>(i) * 4 - 10, 4}));
    return made;
  }

  // The fixture does not own these. They point into the scene and go stale once their object is
  // destroyed.
  AudioSource* itemSource;
  Image* countdownImage;
  stoptimeleftscript* countdown;
  GameObject* hero;
  BoxCollider2D* heroCollider;
  TimePowerupScript* script;
  RandomGenerator* spawner;
};

TEST_F(TimePowerupScriptTest, APickUpFreezesEveryBallPausesTheSpawnerAndStartsTheCountdown) {
  auto balls = hangingBalls(3);
  tick();
  // Opened after the first tick, so the pick-up's own lines come first in the log.
  LogCapture log;
  touch(PowerupTypes::Powerup_StopTime, {3, -8});
  for (GameObject* b : balls) {
    EXPECT_TRUE(frozen(*b));
    EXPECT_EQ(body(*b).velocity(), glm::vec2(0, 0));
    EXPECT_FALSE(body(*b).isFrozen(RigidbodyConstraints2D::FreezeRotation));
  }
  EXPECT_FALSE(spawner->status);
  EXPECT_TRUE(script->running());
  EXPECT_EQ(log.lines().at(0), "Comprueba");
  EXPECT_EQ(log.lines().at(1), "Powerup_StopTime");
  EXPECT_TRUE(log.contains("Start COROUTINE"));
  EXPECT_FLOAT_EQ(countdownImage->fillAmount(), 1);
  ASSERT_TRUE(itemSource->isPlaying());
  EXPECT_EQ(itemSource->clip()->path(), TimePowerupScript::ACTIVATED_CLIP);
  GameObject* effect = GameObject::Find("time_efect(Clone)");
  ASSERT_NE(effect, nullptr);
  // The effect takes x and y from the pick-up, not from the hero at (0, -9), and has a depth of
  // its own.
  EXPECT_EQ(effect->transform().position(), glm::vec3(3, -8, -22));
}

TEST_F(TimePowerupScriptTest, BallsDropAgainAtTheFirstFramePastThreeSecondsAtTwoEitherWayAndDown) {
  // Twelve balls make it likely that both directions turn up. If each side is equally likely, all
  // twelve agree only once in 2048 runs.
  auto balls = hangingBalls(12);
  tick();
  touch(PowerupTypes::Powerup_StopTime);
  const int release = framesToPass(3);
  // Stops one frame short of the release, so the single tick below pins the exact frame.
  tick(release - 1);
  for (GameObject* b : balls) ASSERT_TRUE(frozen(*b));
  EXPECT_FALSE(spawner->status);

  tick();
  std::set<float> sideways;
  for (GameObject* b : balls) {
    EXPECT_EQ(b->layer(), Project::current().layerIndex("Pelotas"));
    EXPECT_TRUE(body(*b).constraints().empty());
    sideways.insert(body(*b).velocity().x);
    EXPECT_EQ(body(*b).velocity().y, -2);
  }
  EXPECT_EQ(sideways, (std::set<float>{-2, 2}));
  EXPECT_TRUE(spawner->status);
  EXPECT_FALSE(script->running());
  EXPECT_EQ(script->stoppedFor(), 0);
}

TEST_F(TimePowerupScriptTest, ASecondPickUpDoesNotExtendTheStopButRunsItsOwnCountdownAndBlinkOn) {
  auto balls = hangingBalls(2);
  tick();
  touch(PowerupTypes::Powerup_StopTime);
  tick(120);
  touch(PowerupTypes::Powerup_StopTime);
  const int release = framesToPass(3);
  // Counted from the first pick-up: 120 frames have already run, and the second touch must not
  // move the release.
  tick(release - 120 - 1);
  ASSERT_TRUE(frozen(*balls[0]));
  tick();
  EXPECT_FALSE(frozen(*balls[0]));
  // The second countdown still has two seconds to run over moving balls, blinking in the last of them.
  EXPECT_GT(countdown->fillImage(), 0.5f);
  bool hidden = false;
  // Collects over the whole two seconds, because a single frame could fall in a shown gap.
  for (int i = 0; i < 120; ++i) {
    tick();
    hidden = hidden || !shown(*balls[0]);
  }
  EXPECT_TRUE(hidden);
  // A few spare frames carry the second countdown past its end, whatever the rounding.
  tick(6);
  EXPECT_FLOAT_EQ(countdown->fillImage(), 0);
  EXPECT_TRUE(shown(*balls[0]));
}

TEST_F(TimePowerupScriptTest, BallsStayStillAndShownForASecondThenBlinkATenthInEveryFourAndEndShown) {
  GameObject& b = hangingBall({0, 4});
  tick();
  touch(PowerupTypes::Powerup_StopTime);
  std::vector<bool> frames;
  // 200 frames outlast the three-second stop, so the record also holds the balls after the
  // release.
  for (int i = 0; i < 200; ++i) {
    tick();
    frames.push_back(shown(b));
  }
  // The blinking begins a second into the stop, on its 60th frame.
  for (int i = 0; i < 59; ++i) ASSERT_TRUE(frames[static_cast<size_t>(i)]) << "frame " << i;
  // Index 59 is the 60th frame, as frames[0] is the first one after the pick-up.
  EXPECT_FALSE(frames[59]);
  // Runs of hidden frames and the shown gaps between them, once the blinking has begun.
  std::vector<int> hiddenRuns;
  std::vector<int> shownGaps;
  size_t i = 59;
  // Each pass takes one hidden run, i to j, and the shown gap after it, j to k. The first pass
  // gives 65 - 59 = 6 hidden and 83 - 65 = 18 shown.
  while (i < frames.size()) {
    size_t j = i;
    while (j < frames.size() && !frames[j]) ++j;
    hiddenRuns.push_back(static_cast<int>(j - i));
    size_t k = j;
    while (k < frames.size() && frames[k]) ++k;
    // A gap that reaches the end of the record is cut off by it, so its length says nothing and is
    // left out.
    if (k < frames.size()) shownGaps.push_back(static_cast<int>(k - j));
    i = k;
  }
  ASSERT_GE(hiddenRuns.size(), 4u);
  // 0.1 s hidden and 0.3 s shown: 6 and 18 frames, each wait ending on the frame that reaches it.
  for (int run : hiddenRuns) EXPECT_EQ(run, 6);
  for (int gap : shownGaps) EXPECT_EQ(gap, 18);
  EXPECT_TRUE(frames.back());
}

struct BossCase {
  const char* boss;  // empty: no boss in the scene
  bool spawnerResumes;
};

class ReleaseWithBoss : public TimePowerupScriptTest, public ::testing::WithParamInterface<BossCase> {};

TEST_P(ReleaseWithBoss, OnlyTheSiegeBossKeepsTheSpawnerPaused) {
  hangingBall({0, 4});
  // Reads the first character, so `boss` must not be a null pointer.
  if (*GetParam().boss) {
    GameObject& boss = make(GetParam().boss);
    boss.setTag("Jefe");
  }
  tick();
  touch(PowerupTypes::Powerup_StopTime);
  // Opened after the touch, so the boss's name must be logged during the stop or at its release,
  // not at the pick-up.
  LogCapture log;
  tick(framesToPass(3));
  EXPECT_FALSE(script->running());
  EXPECT_EQ(spawner->status, GetParam().spawnerResumes);
  if (*GetParam().boss) {
    EXPECT_TRUE(log.contains(GetParam().boss));
  }
}

// The whole name counts: the siege boss without "(Clone)" lets the spawner resume, and so does
// another boss with it.
INSTANTIATE_TEST_SUITE_P(Bosses, ReleaseWithBoss,
                         ::testing::Values(BossCase{"Boss asedio(Clone)", false},
                                           BossCase{"Boss asedio", true}, BossCase{"Jefe_Bomba(Clone)", true},
                                           BossCase{"", true}));

TEST_F(TimePowerupScriptTest, OtherPickUpsOnlyTellTheirKind) {
  GameObject& b = hangingBall({0, 4});
  tick();
  LogCapture log;
  touch(PowerupTypes::Powerup_Shield);
  // Comparing the full list also proves that no coroutine line was written.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Comprueba", "Powerup_Shield"}));
  EXPECT_FALSE(frozen(b));
  EXPECT_TRUE(spawner->status);
  EXPECT_FALSE(script->running());
}

TEST_F(TimePowerupScriptTest, AnItemWithoutAKindAndAnythingNotAnItemAreIgnored) {
  GameObject& b = hangingBall({0, 4});
  GameObject& bare = make("Bare item");
  bare.setTag("Item");
  // touchObject() insists on a collider, so the item gets one and lacks nothing but its kind.
  bare.AddComponent<BoxCollider2D>();
  tick();
  LogCapture log;
  touchObject(bare);
  touchObject(b);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(frozen(b));
}

TEST_F(TimePowerupScriptTest, TheInfiniteModeStopPausesAndResumesTheInfiniteSpawner) {
  auto& infinite = make("SpawnerInfinity").AddComponent<RandomGeneratorInfinity>();
  infinite.tiempoGeneracion = 1000;
  script->infinite_mode = true;
  hangingBall({0, 4});
  tick();
  touch(PowerupTypes::Powerup_StopTime);
  EXPECT_FALSE(infinite.status);
  // The arcade spawner is in the scene too, and its untouched status shows that the mode picks
  // just one of them.
  EXPECT_TRUE(spawner->status);
  tick(framesToPass(3));
  EXPECT_TRUE(infinite.status);
}

TEST_F(TimePowerupScriptTest, AShotFrozenBallLeavesFrozenChildrenThatTheReleaseFreesToo) {
  GameObject& b = hangingBall({0, 4});
  tick();
  touch(PowerupTypes::Powerup_StopTime);
  GameObject& s = shot({0, 4});
  ASSERT_TRUE(tickUntilGone(&b, 10));
  // Takes the shot out of play so that it cannot hit the two children as well.
  s.SetActive(false);
  const auto children = balls();
  ASSERT_EQ(children.size(), 2u);
  std::vector<glm::vec2> where;
  for (Pelota* child : children) where.push_back(position(child->gameObject()));
  tick(30);
  for (size_t i = 0; i < children.size(); ++i) {
    EXPECT_TRUE(frozen(children[i]->gameObject()));
    EXPECT_EQ(position(children[i]->gameObject()), where[i]);
  }
  // At least 30 frames of the stop are already over, so a full stop's length from here is sure to
  // pass the release.
  tick(framesToPass(3));
  for (Pelota* child : children) EXPECT_EQ(body(child->gameObject()).velocity().y, -2);
}

TEST_F(TimePowerupScriptTest, WithoutItsSoundSourceOrCountdownTheStopStillRuns) {
  // The object is gone after the tick below, so itemSource must not be used in the rest of this
  // test.
  Destroy(&itemSource->gameObject());
  script->stoptimeleft = nullptr;
  GameObject& b = hangingBall({0, 4});
  tick();
  touch(PowerupTypes::Powerup_StopTime);
  EXPECT_TRUE(frozen(b));
  tick(framesToPass(3));
  EXPECT_FALSE(frozen(b));
}

TEST_F(TimePowerupScriptTest, ALevelThatEndsDuringTheStopKeepsItsBallsFrozen) {
  GameObject& b = hangingBall({0, 4});
  GameLogic& logic = make(GameLogic::OBJECT_NAME).AddComponent<GameLogic>();
  tick();
  touch(PowerupTypes::Powerup_StopTime);
  tick(60);
  logic.quorlLoses();
  tick(framesToPass(3));
  // The stop itself runs out as usual. What the lost level prevents is the release: the balls keep
  // their constraints and the spawner stays paused.
  EXPECT_FALSE(script->running());
  EXPECT_TRUE(frozen(b));
  EXPECT_EQ(body(b).velocity(), glm::vec2(0, 0));
  EXPECT_FALSE(spawner->status);
}

// The stage's boss has entered: the spawner runs through its fight and stops for good when it dies.
class TimePowerupBossTest : public TimePowerupScriptTest {
 protected:
  // A stop that ends 3 s after the pick-up, the boss dying (or not) a second in.
  void stopAcrossTheFight(bool bossDies) {
    make("Puntuacion").AddComponent<Puntuacion>().boss = false;
    GameObject& boss = make("Boss bomba(Clone)");
    boss.setTag("Jefe");
    tick();
    touch(PowerupTypes::Powerup_StopTime);
    tick(60);
    if (bossDies) {
      Destroy(&boss);
      // This boss is a bare object with no script, so the test makes the call itself. The stop has
      // already paused the spawner, so its status is false before and after.
      RandomGenerator::setStatus(false);  // as the dying boss does
    }
    tick(framesToPass(3));
    // A failed ASSERT leaves only this helper, and the calling test still runs its own checks.
    ASSERT_FALSE(script->running());
  }
};

TEST_F(TimePowerupBossTest, DuringTheFightTheReleaseStartsTheSpawnerAgain) {
  GameObject& b = hangingBall({0, 4});
  stopAcrossTheFight(false);
  EXPECT_TRUE(spawner->status);
  EXPECT_FALSE(frozen(b));
}

TEST_F(TimePowerupBossTest, AfterTheBossIsBeatenTheSpawnerStaysStoppedAndTheBallsStill) {
  GameObject& b = hangingBall({0, 4});
  stopAcrossTheFight(true);
  EXPECT_FALSE(spawner->status);
  EXPECT_TRUE(frozen(b));
}

TEST_F(TimePowerupScriptTest, TheReleaseIsHeardOnceAsTheBallsMoveAgain) {
  // Declared before the listener, so it is destroyed after it.
  OneShots sounds;
  Listening on(engine(), sounds);
  // Two balls are released together, yet one sound is expected, not one for each ball.
  hangingBalls(2);
  tick();
  touch(PowerupTypes::Powerup_StopTime);
  tick(framesToPass(3) - 1);
  EXPECT_EQ(sounds.heard(TimePowerupScript::RESUME_SOUND), 0);
  tick();
  EXPECT_EQ(sounds.heard(TimePowerupScript::RESUME_SOUND), 1);
  tick(120);
  EXPECT_EQ(sounds.heard(TimePowerupScript::RESUME_SOUND), 1);
}

}  // namespace
}  // namespace zapt::testing
