/*
 * Drives the triple-shot hero through loaded levels with key presses, touches and simulated time,
 * then checks the spawned shots, the static shot count, the game-over flag, the score and the
 * lives file. A test normally loads a level with start, acts on it, and looks objects up by name
 * or tag. The shot count ties firing to the end of earlier shots, so the in-flight tests destroy
 * shots and run a frame before firing again. A lives file has to be written before the level
 * loads, because the hearts are built from it.
 */
#include <fstream>

#include "KeyboardLevel.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/content/Project.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/TextFile.hpp"
#include "game/player/Triple.hpp"
#include "game/player/Vida.hpp"
#include "game/score/Puntuacion.hpp"
#include "game/weapons/flecha1.hpp"

namespace zapt::testing {
namespace {

// The first triple-shot level of the classic build (build index 1): two small balls hopping in
// place at x -12 and x 9, the hero at x -1.6 between them.
class TripleTest : public KeyboardLevel {
 protected:
  // The frame after the load lets the level's components start, so that hearts and hero are ready
  // before the first key or touch.
  void start(const std::string& scene = "Pantalla1") {
    load(scene);
    tick();
  }
  Triple& triple() const { return *hero().GetComponent<Triple>(); }
  bool animBool(const char* name) const { return hero().GetComponent<Animator>()->GetBool(name); }
  static std::string layerOf(const GameObject& object) {
    return Project::current().layerName(object.layer());
  }
  // The item is only marked as going at this point, which is why the check asks for destroying()
  // and not for its absence.
  void pickUp(const std::string& itemName) {
    GameObject& item = touchedBy("Item", itemName);
    EXPECT_TRUE(item.destroying()) << itemName << " goes when taken";
  }
  // Destroy takes effect at the end of a frame, so the tick is what makes each shot leave the
  // count before the caller reads it.
  void destroyAll(const std::string& name) {
    for (GameObject* o : named(name)) Destroy(o);
    tick();
  }
  // The data directory may not exist yet, and opening the stream would not create it.
  void writeLives(const std::string& line) {
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataDir() / Vida::LIVES_FILE) << line << "\n";
  }
};

TEST_F(TripleTest, SpaceFiresAVolleyOfThreeArrowsUnderTheHerosMiddle) {
  start();
  press(Key::Space);
  const std::vector<GameObject*> arrows = named("Flecha");
  ASSERT_EQ(arrows.size(), 3u);
  const glm::vec3 hero = this->hero().transform().position();
  for (size_t i = 0; i < arrows.size(); ++i) {
    EXPECT_TRUE(arrows[i]->GetComponent<flecha1>());
    // Built on their start, the frame after the press, and one step (0.2) up since.
    EXPECT_NEAR(arrows[i]->transform().position().y, hero.y - Triple::ARROW_DROPS[i] + 0.2f, 1e-4);
    // Arrows share one fixed depth, whatever the hero's own z is; only their y differs from arrow
    // to arrow.
    EXPECT_FLOAT_EQ(arrows[i]->transform().position().z, Triple::SHOT_DEPTH);
    EXPECT_EQ(arrows[i]->tag(), "Flecha");
  }
  EXPECT_EQ(lectura_teclado::disparo, 1) << "a volley counts once";
}

// The volley counts once in flight and each arrow leaves the count on its end: once the first
// volley is gone the count is -2 and the gate no longer holds volleys back.
TEST_F(TripleTest, TheGateHoldsTheSecondVolleyOnlyWhileTheFirstIsInFlight) {
  start();
  press(Key::Space);
  press(Key::Space);
  EXPECT_EQ(named("Flecha").size(), 3u) << "one volley in flight at most";
  destroyAll("Flecha");
  // The volley added 1 and its three arrows took 1 each: 1 - 3 = -2.
  EXPECT_EQ(lectura_teclado::disparo, -2);
  press(Key::Space);
  press(Key::Space);
  // The count is -2 before the first press and -1 before the second, below the one volley allowed
  // both times, so 2 volleys of 3 arrows fly together.
  EXPECT_EQ(named("Flecha").size(), 6u);
}

TEST_F(TripleTest, InHarpoonModeEachHarpoonHoldsTheGateUntilItEnds) {
  start();
  pickUp("ITEM_GANCHO");
  press(Key::Space);
  press(Key::Space);
  ASSERT_EQ(named("Gancho").size(), 1u);
  EXPECT_TRUE(named("Flecha").empty());
  EXPECT_EQ(named("Gancho")[0]->transform().localScale(), glm::vec3(4.682829f, 9.588348f, 0));
  destroyAll("Gancho");
  // A harpoon adds 1 and takes 1 back, so the count returns to 0 and the gate keeps working,
  // unlike after a volley of arrows.
  EXPECT_EQ(lectura_teclado::disparo, 0);
  press(Key::Space);
  EXPECT_EQ(named("Gancho").size(), 1u);
}

// One row of the pick-up table: the items are taken in the listed order, because what an item does
// depends on the mode left by those before it.
struct Items {
  std::vector<std::string> taken;
  bool harpoon;
  int inFlight;
};
class TripleItems : public TripleTest, public ::testing::WithParamInterface<Items> {};

TEST_P(TripleItems, TakenByName) {
  start();
  for (const std::string& item : GetParam().taken) pickUp(item);
  EXPECT_EQ(triple().harpoonMode(), GetParam().harpoon);
  EXPECT_EQ(triple().inFlightAllowed(), GetParam().inFlight);
}

// An extra shot taken alone leaves one in flight. Taken in harpoon mode it ends that mode and
// allows two, and repeating the pair still gives two, so the limit does not add up.
INSTANTIATE_TEST_SUITE_P(
    ByName, TripleItems,
    ::testing::Values(Items{{"Disparo_Extra"}, false, 1}, Items{{"ITEM_GANCHO"}, true, 1},
                      Items{{"ITEM_GANCHO", "Disparo_Extra"}, false, 2},
                      Items{{"ITEM_GANCHO", "Disparo_Extra", "ITEM_GANCHO", "Disparo_Extra"}, false, 2},
                      Items{{"Powerup_MachineGun(Clone)"}, false, 1}));

TEST_F(TripleTest, TheShieldItemLastsTenSecondsFromTheLatestOneAndLeavesTheHeroOnTheUiLayer) {
  start();
  pickUp("Escudo");
  EXPECT_EQ(layerOf(hero()), "No_Pelotas");
  EXPECT_TRUE(animBool("parpadear"));
  tickFor(5);
  pickUp("Escudo");
  // This is 14.9 s after the first item but 9.9 s after the second, so an end still scheduled by
  // the first would have shown here.
  tickFor(9.9);
  EXPECT_EQ(layerOf(hero()), "No_Pelotas") << "the second item started the 10 s again";
  // Now 10.1 s have passed since the second item, just over its ten.
  tickFor(0.2);
  EXPECT_EQ(layerOf(hero()), "UI");
  EXPECT_FALSE(animBool("parpadear"));
}

TEST_F(TripleTest, TheEKeyRaisesTheShieldTaggedAsTheKeysOwn) {
  start();
  press(Key::E);
  const std::vector<GameObject*> shields = named("Escudo(Clone)");
  ASSERT_EQ(shields.size(), 1u);
  EXPECT_EQ(shields[0]->tag(), "Shield");
}

TEST_F(TripleTest, TheArrowsWalkRightAndLeftAFifthOfAUnitAFrame) {
  start();
  const float x = hero().transform().position().x;
  hold(Key::Right);
  // Five frames of 0.2 make the 1.0 checked below.
  tick(5);
  EXPECT_NEAR(hero().transform().position().x - x, 1.0f, 1e-4);
  EXPECT_TRUE(animBool("caminaDerecha"));
  release(Key::Right);
  tick();
  EXPECT_FALSE(animBool("caminaDerecha"));
}

TEST_F(TripleTest, ALevelWithNoBallInItsFirstFrameGoesOnToTheNextBuildIndexAtOnce) {
  // The scene holds a hero and no object tagged Pelota. Its name matches a level of the build, and
  // the index check below confirms that match before the step from 3 to 4 is tested.
  const std::filesystem::path file = dataDir() / "Pantalla3.json";
  std::ofstream(file) << R"({"name": "Pantalla3", "objects": [{"name": "Quorl", "tag": "Player",
      "components": [{"type": "BoxCollider2D"}, {"type": "Triple"}]}]})";
  engine().loadSceneFile(file);
  ASSERT_EQ(engine().scene().buildIndex(), 3);
  tick();
  EXPECT_EQ(engine().scene().name(), "Pantalla4");
  EXPECT_EQ(engine().scene().buildIndex(), 4);
}

TEST_F(TripleTest, ClearingTheLastBallLoadsTheNextLevelTheSameFrame) {
  start();
  for (GameObject* ball : GameObject::FindGameObjectsWithTag("Pelota")) Destroy(ball);
  tick();  // the balls go at the end of this frame
  // The balls are gone when this frame begins, so it is the first to find none, and the level
  // changes within it.
  tick();
  EXPECT_EQ(engine().scene().name(), "Pantalla2");
}

TEST_F(TripleTest, TheLosingHitFreezesTakesThePointsAndALifeAndReplaysTheLevelFourSecondsLater) {
  // Has to come before the load: the two hearts asserted below are built from this line.
  writeLives("2");
  start("Pantalla2");
  ASSERT_EQ(Vida::vidas.size(), 2u);
  // Gives the hit some points to take, so that the zero checked later is not just the starting
  // value.
  Puntuacion::add_puntos(120);
  GameObject* ball = GameObject::FindWithTag("Pelota");
  ASSERT_TRUE(ball);
  touchedBy("Pelota");
  EXPECT_TRUE(lectura_teclado::finDeJuego);
  EXPECT_EQ(Puntuacion::pntos, 0);
  EXPECT_EQ(TextFile::ReadFirstLine(Vida::LIVES_FILE), "1");
  EXPECT_TRUE(GameObject::Find("Vida_1")->destroying());
  EXPECT_EQ(layerOf(*ball), "Void");
  EXPECT_TRUE(animBool("muerteDerecha"));
  touchedBy("Pelota");
  EXPECT_EQ(TextFile::ReadFirstLine(Vida::LIVES_FILE), "1") << "one hit, one life";
  tick();
  EXPECT_EQ(ball->GetComponent<Rigidbody2D>(), nullptr) << "frozen balls lose their bodies";

  // With the single frame above this makes about 3.82 s, short of the four; the 0.3 s below brings
  // it to about 4.12.
  tickFor(3.8);
  EXPECT_TRUE(lectura_teclado::finDeJuego) << "still the frozen level";
  tickFor(0.3);
  EXPECT_EQ(engine().scene().name(), "Pantalla2");
  EXPECT_FALSE(lectura_teclado::finDeJuego) << "the level again, from its start";
  // The replay read the 1 written by the hit, so it builds Vida_0 alone.
  EXPECT_EQ(Vida::vidas.size(), 1u);
  EXPECT_NE(GameObject::Find("Vida_0"), nullptr);
}

TEST_F(TripleTest, AfterTheLosingHitTheKeysStillFireButTheShotsStandStill) {
  start();
  touchedBy("Pelota");
  press(Key::Space);
  const std::vector<GameObject*> arrows = named("Flecha");
  ASSERT_EQ(arrows.size(), 3u);
  const float y = arrows[0]->transform().position().y;
  // In flight an arrow climbs 0.2 a frame, so ten frames would have moved it 2 units.
  tick(10);
  EXPECT_FLOAT_EQ(arrows[0]->transform().position().y, y);
}

}  // namespace
}  // namespace zapt::testing
