/*
 * Checks the siege catapult through a whole throw: loading, firing, the rock's flight and the rest
 * after it. A test sets the static cargar, waits for isLoaded, calls Disparar and waits for idle.
 * The number of throws in maxShoot decides when the series ends, and the end of a series hides the
 * launcher and calls a new wave of minions. That count and the wave's state are static, shared
 * between the catapult and the siege boss.
 */
#include "SiegeScene.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/bosses/CargaCatapulta.hpp"
#include "game/bosses/Catapulta.hpp"
#include "game/bosses/roca.hpp"
#include "game/score/Puntuacion.hpp"

namespace zapt::testing {
namespace {

class CatapultaTest : public SiegeScene {
 protected:
  CatapultaTest() : catapult_(GameObject::Find("Catapulta")), rock_(catapult().roca) {}

  Catapulta& catapult() { return *catapult_->GetComponent<Catapulta>(); }
  GameObject& rock() { return *rock_; }
  // A collider marked for destruction still hangs on the object until it is removed, so it is
  // counted as gone here.
  bool rockCollides() {
    auto* circle = rock().GetComponent<CircleCollider2D>();
    return circle && !circle->destroying();
  }
  // The assertion ends this helper and not the calling test, which goes on after a failed load.
  void loadUp() {
    Catapulta::cargar = true;
    for (int i = 0; i < 120 && !catapult().isLoaded(); ++i) tick();
    ASSERT_TRUE(catapult().isLoaded());
  }
  // Fires, then frames until the catapult rests again.
  void throwRock() {
    catapult().Disparar();
    // The fire is taken up in a frame, so one is played before idle is watched.
    tick();
    for (int i = 0; i < 300 && !catapult().idle; ++i) tick();
  }
  static Text& label() { return *Puntuacion::lifebar->GetComponent<Text>(); }

  Ref<GameObject> catapult_;
  // Must stay declared after catapult_: members are set up in this order, and the constructor
  // reads the rock through the catapult.
  Ref<GameObject> rock_;
};

TEST_F(CatapultaTest, RestsWithTheLauncherHiddenAndTheRockPutAway) {
  EXPECT_TRUE(catapult().idle);
  ASSERT_TRUE(Catapulta::lanzarocas);
  EXPECT_FALSE(Catapulta::lanzarocas->activeSelf());
  EXPECT_FALSE(rock().activeSelf());
  catapult().Disparar();
  tick(30);
  EXPECT_FALSE(catapult().isLoaded());
  EXPECT_TRUE(catapult().idle) << "a fire with nothing loaded is forgotten";
}

TEST_F(CatapultaTest, TheRockHasAColliderOnlyWhileItFlies) {
  loadUp();
  EXPECT_TRUE(rock().activeSelf());
  EXPECT_FALSE(rockCollides()) << "no collider in the bucket";
  catapult().Disparar();
  tick(2);
  EXPECT_TRUE(rockCollides());
  const auto* circle = rock().GetComponent<CircleCollider2D>();
  EXPECT_FLOAT_EQ(circle->radius(), rock().GetComponent<roca>()->radius);
  const float x = rock().transform().position().x;
  tick(10);
  EXPECT_GT(rock().transform().position().x, x + 3) << "the throw carries it across";
  for (int i = 0; i < 300 && !catapult().idle; ++i) tick();
  // The next load takes the collider away again.
  tick(70);
  EXPECT_FALSE(rockCollides());
}

TEST_F(CatapultaTest, AFireHeldThroughAThrowThrowsOnce) {
  loadUp();
  catapult().Disparar();
  tick();
  for (int i = 0; i < 20; ++i) {
    // The repeated calls reach the catapult while it is still throwing. If they were kept for
    // later, the count below would be more than 1.
    catapult().Disparar();
    tick();
  }
  for (int i = 0; i < 300 && !catapult().idle; ++i) tick();
  EXPECT_EQ(Catapulta::maxShoot, 1);
}

TEST_F(CatapultaTest, ThreeMissesEndTheSeriesAndCallANewWave) {
  // Shown and yellow beforehand, so that the shielded colour at the end must come from the third
  // throw.
  Puntuacion::lifebar->SetActive(true);
  label().color = Color{1, 1, 0, 1};
  loadUp();
  throwRock();
  EXPECT_EQ(Catapulta::maxShoot, 1);
  EXPECT_TRUE(Catapulta::resetMinios);
  loadUp();
  throwRock();
  EXPECT_EQ(Catapulta::maxShoot, 2);
  loadUp();
  // Both are cleared just before the last throw, which shows that this throw sets them and not an
  // earlier one. The count runs 1, 2 and then back to 0.
  JefeAsedio::numeroMinions = 0;
  JefeAsedio::isShowing = false;
  throwRock();
  EXPECT_EQ(Catapulta::maxShoot, 0);
  EXPECT_FALSE(Catapulta::lanzarocas->activeSelf());
  EXPECT_TRUE(JefeAsedio::isShowing);
  EXPECT_TRUE(JefeAsedio::maxCharge);
  EXPECT_EQ(JefeAsedio::numeroMinions, JefeAsedio::WAVE);
  EXPECT_FALSE(Catapulta::resetMinios);
  EXPECT_TRUE(CargaCatapulta::carga->activeSelf());
  EXPECT_EQ(CargaCatapulta::carga->GetComponent<Image>()->fillAmount(), 0);
  EXPECT_EQ(label().color, JefeAsedio::SHIELDED_COLOUR);
}

TEST_F(CatapultaTest, AThrownRockThatMeetsTheSiegeBossHurtsHimAndIsPutAway) {
  loadUp();
  // His body where the throw passes 0.35 s after the fire, as the catapult's animation keys it.
  const glm::vec2 passes = glm::vec2(catapult_->transform().position()) + glm::vec2(9.6f, 14.07f);
  // The offset is taken off so that his collider, and not his origin, lies on the rock's path.
  GameObject& boss = siegeBoss(passes - JefeAsedio::COLLIDER_OFFSET);
  tick();
  const int life = Enemy::life;
  catapult().Disparar();
  for (int i = 0; i < 60 && rock().activeSelf(); ++i) tick();
  EXPECT_FALSE(rock().activeSelf());
  EXPECT_EQ(Enemy::life, life - 1);
  EXPECT_TRUE(boss.GetComponent<JefeAsedio>()->recibeGolpe);
}

TEST_F(CatapultaTest, AfterARockHitTheSeriesEndsAtTheNextThrow) {
  loadUp();
  // Puts the count past REPEATS by hand. One throw then takes it straight to 0, while a fresh
  // series would count up to 1.
  Catapulta::maxShoot = Catapulta::REPEATS + 1;
  throwRock();
  EXPECT_EQ(Catapulta::maxShoot, 0);
  EXPECT_TRUE(JefeAsedio::isShowing);
}

}  // namespace
}  // namespace zapt::testing
