/*
 * Drives the siege boss's fight frame by frame and checks its cycle: a wave of three minions
 * drops, the catapult comes out once the field is empty, a rock costs him a life, and the next
 * wave follows. A second clock, counted from his start, sends him into a leap that ends in a stun.
 * The fixture takes the boss from the scene and ticks once, so a test begins after his first
 * frame. Much of the fight's state sits in statics of Enemy, JefeAsedio, Catapulta and Puntuacion,
 * so tests read it without the boss, even once he is gone.
 */
#include <glm/gtc/quaternion.hpp>

#include "SiegeScene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/balls/TimePowerupScript.hpp"
#include "game/bosses/CargaCatapulta.hpp"
#include "game/bosses/Catapulta.hpp"
#include "game/bosses/muerteAsedio.hpp"
#include "game/player/Player.hpp"
#include "game/score/Puntuacion.hpp"

namespace zapt::testing {
namespace {

constexpr int FRAMES_PER_SECOND = 60;

class JefeAsedioTest : public SiegeScene {
 protected:
  JefeAsedioTest() {
    target_ = &siegeBoss();
    tick();
  }

  GameObject& target() { return *target_; }
  JefeAsedio& asedio() { return *target_->GetComponent<JefeAsedio>(); }
  static Text& label() { return *Puntuacion::lifebar->GetComponent<Text>(); }
  static float fill() { return Puntuacion::lifebar->GetComponentInChildren<Image>()->fillAmount(); }
  bool hasCollider() { return target().GetComponent<CircleCollider2D>() != nullptr; }
  bool hasBody() { return target().GetComponent<Rigidbody2D>() != nullptr; }
  // The first wave drops, is shot down, and the catapult comes out.
  void openCatapult() {
    // Dropping goes on one minion a frame, and the catapult waits for an empty field, so the whole
    // wave has to be out before clearField. Clearing earlier would leave later minions to drop.
    tick(3);
    clearField();
    tick();
  }
  // A rock hit on an open boss, then the 1.1 s he needs to get up.
  void rockAndRecover() {
    rockOn(target());
    // 1.1 s is 66 frames at 60 a second; 70 leaves a few over, in which the next wave can begin to
    // drop.
    tick(70);
  }
  // Frames until the leap's shadow is out, at most `frames`.
  void tickUntilFalling(int frames) {
    // The limit only keeps a leap that does not come from hanging the run. The loop can end
    // without a fall, so the caller has to assert the state it needs.
    for (int i = 0; i < frames && !asedio().isFalling(); ++i) tick();
  }

  // Turns false once the boss is destroyed, which is how the victory test sees him gone. After
  // that target() and asedio() must not be called, as both dereference it.
  Ref<GameObject> target_;
};

TEST_F(JefeAsedioTest, StartsWithThreeOnAGreyLabelTheChargeBarOutAndTheSpawnerStopped) {
  EXPECT_EQ(Enemy::life, 3);
  EXPECT_EQ(label().text, "3");
  EXPECT_EQ(label().color, JefeAsedio::SHIELDED_COLOUR);
  EXPECT_FLOAT_EQ(JefeAsedio::SHIELDED_COLOUR.r, 116.0f / 255);
  EXPECT_EQ(fill(), 1);
  ASSERT_TRUE(CargaCatapulta::carga);
  EXPECT_TRUE(CargaCatapulta::carga->activeSelf());
  EXPECT_FALSE(RandomGenerator::Instance->status);
  EXPECT_TRUE(JefeAsedio::isShowing);
}

TEST_F(JefeAsedioTest, TheFirstWaveDropsOneMinionAFrameTenApartThenTheBarWeighsIt) {
  // The start's frame dropped the first one.
  tick(2);
  const auto wave = minions();
  ASSERT_EQ(wave.size(), 3u);
  const float xs[] = {-8, 2, 12};
  for (size_t i = 0; i < wave.size(); ++i) {
    // At about 4 units a second the first minion has drifted some 0.13 in two frames, which the
    // 0.2 of slack covers. The speed is compared without its sign because a minion may set off
    // either way.
    EXPECT_NEAR(wave[i]->transform().position().x, xs[i], 0.2f);
    EXPECT_NEAR(std::abs(body(wave[i]->gameObject()).velocity().x), 4, 0.3f);
  }
  // Zero while three minions are up: this counts what is still to drop, not who is alive.
  EXPECT_EQ(JefeAsedio::numeroMinions, 0);
  EXPECT_TRUE(JefeAsedio::maxCharge);
  tick();
  EXPECT_FALSE(JefeAsedio::maxCharge) << "the bar was told to weigh the full wave";
}

TEST_F(JefeAsedioTest, ShotsOfEveryKindOnlySparkOffHim) {
  tick(3);
  for (const char* tag : {"Flecha", "Gancho", "Escopeta", "Helix"}) {
    // Sparks of the shot before may still be around, so the check is that the number grows, not
    // that it equals one.
    const size_t sparks = named("ChispaArmadura(Clone)").size();
    touch(target(), tag);
    EXPECT_GT(named("ChispaArmadura(Clone)").size(), sparks) << tag;
  }
  EXPECT_EQ(Enemy::life, 3);
  EXPECT_EQ(Puntuacion::pntos, 0);
}

TEST_F(JefeAsedioTest, TheCatapultComesOutOnlyOnceNoMinionIsLeft) {
  tick(3);
  Destroy(&minions()[0]->gameObject());
  // The list is fetched again, but index 1 is a different minion whether or not the first has
  // already left it, so exactly one of the three remains.
  Destroy(&minions()[1]->gameObject());
  tick(2);
  EXPECT_TRUE(JefeAsedio::isShowing) << "one minion is still up";
  EXPECT_FALSE(Catapulta::cargar);
  clearField();
  tick();
  EXPECT_FALSE(JefeAsedio::isShowing);
  // Loading may already have finished within this tick, so either state counts as the catapult
  // being out.
  EXPECT_TRUE(Catapulta::cargar || named("Catapulta").front()->GetComponent<Catapulta>()->isLoaded());
  EXPECT_TRUE(Catapulta::lanzarocas->activeSelf());
  EXPECT_FALSE(CargaCatapulta::carga->activeSelf());
  EXPECT_EQ(label().color, JefeAsedio::OPEN_COLOUR);
}

TEST_F(JefeAsedioTest, ThreeRocksOfAHundredPointsBeatHimAndHisCorpseRaisesTheVictoryOnLanding) {
  Prefs::SetInt("Level", 3);
  // Each rock takes 0.33 off the bar, not a third: 1 - 3 * 0.33 leaves 0.01 at life 0.
  const float fills[] = {0.67f, 0.34f, 0.01f};
  for (int hit = 0; hit < 3; ++hit) {
    openCatapult();
    rockOn(target());
    EXPECT_EQ(Enemy::life, 2 - hit);
    EXPECT_EQ(label().text, std::to_string(2 - hit));
    EXPECT_EQ(label().color, JefeAsedio::SHIELDED_COLOUR);
    EXPECT_NEAR(fill(), fills[hit], 1e-5);
    EXPECT_EQ(Puntuacion::pntos, 100 * (hit + 1));
    // The wait to get up is skipped after the third rock, since the boss is then gone and the next
    // lines look at what he left behind.
    if (hit < 2) tick(70);
  }
  EXPECT_FALSE(target_) << "the boss is gone";
  EXPECT_EQ(Prefs::GetInt("Level", 0), 4);
  ASSERT_EQ(named("MuerteAsedio(Clone)").size(), 1u);
  EXPECT_TRUE(Puntuacion::lifebar->activeSelf()) << "the life bar stays, at 0";
  EXPECT_FALSE(Player::doVictory);
  // Held by Ref so the last lines can tell whether the corpse is still there when the victory is
  // raised.
  Ref<GameObject> corpse = named("MuerteAsedio(Clone)").front();
  for (int i = 0; i < 200 && !Player::doVictory; ++i) tick();
  EXPECT_TRUE(Player::doVictory);
  ASSERT_TRUE(corpse);
  EXPECT_TRUE(corpse->GetComponent<muerteAsedio>()->hasLanded());
}

TEST_F(JefeAsedioTest, BeatingHimNeverLowersTheStoredProgress) {
  Prefs::SetInt("Level", 5);
  for (int hit = 0; hit < 3; ++hit) {
    openCatapult();
    // On the third pass the boss is destroyed by the rock; the 70 frames that follow are harmless
    // because they no longer go through target().
    rockAndRecover();
  }
  EXPECT_EQ(Prefs::GetInt("Level", 0), 5);
}

TEST_F(JefeAsedioTest, ARockKnocksHimOutForAMomentThenANewWaveDrops) {
  openCatapult();
  rockOn(target());
  EXPECT_FALSE(hasCollider());
  EXPECT_FALSE(hasBody());
  EXPECT_TRUE(JefeAsedio::recibeGolpe);
  // 1.1 s after the hit, counted from the frame it came in.
  tick(64);
  EXPECT_TRUE(hasCollider());
  EXPECT_TRUE(hasBody());
  EXPECT_FALSE(JefeAsedio::recibeGolpe);
  EXPECT_TRUE(JefeAsedio::isShowing);
  EXPECT_EQ(Catapulta::maxShoot, Catapulta::REPEATS + 1);
  EXPECT_FALSE(Catapulta::lanzarocas->activeSelf());
  EXPECT_TRUE(CargaCatapulta::carga->activeSelf());
  tick(3);
  EXPECT_EQ(minions().size(), 3u);
}

TEST_F(JefeAsedioTest, AfterTenSecondsHeCrouchesLeapsAndDropsWhereQuorlStood) {
  tick(3);
  clearField();
  // The cycle counts from his start; the catapult phase does not stop it.
  tick(10 * FRAMES_PER_SECOND - 6);
  EXPECT_FALSE(asedio().isCrouching());
  tick(2);
  EXPECT_TRUE(asedio().isCrouching());
  tick();
  EXPECT_FALSE(hasCollider()) << "nothing reaches him in the air";
  tickUntilFalling(200);
  ASSERT_TRUE(asedio().isFalling());
  ASSERT_TRUE(asedio().sombraEnMovimiento);
  EXPECT_NEAR(asedio().sombraEnMovimiento->transform().localScale().x, 1.2f, 1e-5);
  // Quorl is moved twice on purpose. The first place shows that the shadow tracks him during the
  // fall, the second that the landing uses where he stands late in it, not where he was at the
  // leap.
  quorl().transform().setPosition({-9, -9, -10});
  tick(30);
  EXPECT_FLOAT_EQ(asedio().sombraEnMovimiento->transform().position().x, -9) << "the shadow follows Quorl";
  // The shadow grows by 0.04 a frame from 1.2. After 30 frames it has to be above 1.2 + 29 * 0.04
  // = 2.36, one frame's growth being left as slack.
  EXPECT_GT(asedio().sombraEnMovimiento->transform().localScale().x, 1.2f + 29 * 0.04f);
  quorl().transform().setPosition({7, -9, -10});
  for (int i = 0; i < 400 && !asedio().isStunned(); ++i) tick();
  ASSERT_TRUE(asedio().isStunned());
  EXPECT_NEAR(target().transform().position().x, 7, 0.5f) << "he came down where Quorl stood";
  tick();
  EXPECT_TRUE(hasCollider());
  EXPECT_TRUE(hasBody());
  EXPECT_FALSE(asedio().sombraEnMovimiento) << "the shadow is gone";
  EXPECT_FALSE(named("PolvoCaida(Clone)").empty());
}

TEST_F(JefeAsedioTest, TheStunLastsFourSecondsAndRestartsTheCountToTheNextLeap) {
  tick(3);
  clearField();
  tickUntilFalling(12 * FRAMES_PER_SECOND);
  for (int i = 0; i < 400 && !asedio().isStunned(); ++i) tick();
  ASSERT_TRUE(asedio().isStunned());
  // Brackets the 240 frames of the stun: still stunned after 239, up again after 241.
  tick(4 * FRAMES_PER_SECOND - 1);
  EXPECT_TRUE(asedio().isStunned());
  tick(2);
  EXPECT_FALSE(asedio().isStunned());
  EXPECT_TRUE(target().GetComponentInChildren<Animator>()->GetBool("idle"));
  // 0.05 s is three frames, so the leap clock has to start over when the stun ends; had it run on
  // through the stun it would read about 4 s.
  EXPECT_LT(asedio().getTiempo(), 0.05f);
}

TEST_F(JefeAsedioTest, ATimeStopEndingDuringTheFightLeavesTheSpawnerStopped) {
  GameObject& holder = GameObject::Create("TimeStop");
  auto& stop = holder.AddComponent<TimePowerupScript>();
  tick();
  // Called directly, so the end of the time stop is played without waiting for the powerup to run
  // out.
  stop.MoverBolas(GameObject::FindGameObjectsWithTag("Pelota"));
  // TimePowerupScript holds the boss's name as a constant, so the object and the constant have to
  // be renamed together.
  EXPECT_EQ(target().name(), TimePowerupScript::SIEGE_BOSS);
  EXPECT_FALSE(RandomGenerator::Instance->status);
}

}  // namespace
}  // namespace zapt::testing
