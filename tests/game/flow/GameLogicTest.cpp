/*
 * Builds small scenes by hand around one GameLogic and checks what it does at the start, at the
 * defeat and when it freezes the scene. Its start pushes the balls sideways and hides the board,
 * so tests tick once before calling quorlLoses. The defeat freezes tagged objects and pauses the
 * spawner at once, while the board and the refill of hearts follow two seconds later. The hearts,
 * the infinite mode flag and the time scale are static state that the tests set themselves.
 */
#include <set>

#include "engine/content/Project.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/balls/BallScene.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/balls/RandomGeneratorInfinity.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/player/Vida_nueva.hpp"

namespace zapt::testing {
namespace {

using Axis = RigidbodyConstraints2D;

class GameLogicTest : public BallScene {
 protected:
  GameLogic& referee() { return make(GameLogic::OBJECT_NAME).AddComponent<GameLogic>(); }
  GameObject& board() {
    GameObject& b = make("ResultBoard");
    b.setTag("pointsResult");
    return b;
  }
  GameObject& tagged(const std::string& tag, glm::vec2 at, glm::vec2 velocity = {0, 0}) {
    GameObject& o = make(tag + " object");
    o.setTag(tag);
    o.transform().setPosition({at, -11});
    auto& b = o.AddComponent<Rigidbody2D>();
    b.setGravityScale(0);
    // Rotation starts frozen so that a freeze has something to replace, which expectFrozen then
    // checks.
    b.setConstraints({Axis::FreezeRotation});
    b.setVelocity(velocity);
    o.AddComponent<CircleCollider2D>().setRadius(0.3f);
    return o;
  }
  RandomGenerator& arcadeSpawner() {
    auto& s = make("Spawner").AddComponent<RandomGenerator>();
    s.tiempoGeneracion = 100;
    return s;
  }
  RandomGeneratorInfinity& infiniteSpawner() {
    auto& s = make("SpawnerInfinity").AddComponent<RandomGeneratorInfinity>();
    s.tiempoGeneracion = 100;
    return s;
  }
  static int frozenLayer() { return Project::current().layerIndex("PelotaDetenida"); }
  static void expectFrozen(GameObject& o) {
    EXPECT_EQ(o.layer(), frozenLayer()) << o.name();
    auto& b = body(o);
    EXPECT_EQ(b.velocity(), glm::vec2(0, 0)) << o.name();
    // The whole list is compared, so a freeze that merely added to the earlier constraints would
    // fail.
    EXPECT_EQ(b.constraints(), (std::vector<Axis>{Axis::FreezePositionX, Axis::FreezePositionY})) << o.name();
  }
};

TEST_F(GameLogicTest, EveryStartingBallGoesSidewaysAtThreeEitherWay) {
  std::vector<GameObject*> starting;
  for (int i = 0; i < 24; ++i) {
    // Two rows of twelve, 3 apart: ball 0 is at (-18, 0), ball 11 at (15, 0) and ball 12 at (-18,
    // 4).
    GameObject& b = ball({static_cast<float>(i % 12) * 3 - 18, static_cast<float>(i / 12) * 4});
    // Neither part of this velocity may survive the start, which has to set x to -3 or 3 and y to
    // 0.
    body(b).setVelocity({0.5f, 7});
    starting.push_back(&b);
  }
  referee();
  tick();  // starts run after the frame's physics, so the pushes are read untouched
  std::set<float> sideways;
  for (GameObject* b : starting) {
    sideways.insert(body(*b).velocity().x);
    EXPECT_EQ(body(*b).velocity().y, 0);
  }
  // Comparing sets asks for both directions to turn up among the 24 balls and for no other speed.
  EXPECT_EQ(sideways, (std::set<float>{-3, 3}));
}

TEST_F(GameLogicTest, TheBoardHidesOnStartAndShowsTwoSecondsOfGameTimeAfterTheDefeat) {
  GameObject& b = board();
  GameLogic& logic = referee();
  tick();
  EXPECT_FALSE(b.activeSelf());
  EXPECT_FALSE(logic.getIsGameOver());
  Vida_nueva::setVida(1);

  logic.quorlLoses();
  EXPECT_TRUE(logic.getIsGameOver());
  // Paused for a while: the wait stands still.
  Time::setTimeScale(0);
  // 300 frames are well over the two seconds, so a wait counted in real time would have ended
  // here.
  tick(300);
  EXPECT_FALSE(b.activeSelf());
  Time::setTimeScale(1);
  // Two seconds are 120 frames at 60 a second: after 119 the board is still hidden and the hearts
  // untouched, and two more bring both changes.
  tick(119);
  EXPECT_FALSE(b.activeSelf());
  EXPECT_EQ(Vida_nueva::num_vidas, 1);
  tick(2);
  EXPECT_TRUE(b.activeSelf());
  EXPECT_EQ(Vida_nueva::num_vidas, 3);
}

TEST_F(GameLogicTest, WithoutABoardTheEndOnlyResetsTheHearts) {
  GameLogic& logic = referee();
  tick();
  Vida_nueva::setVida(0);
  logic.quorlLoses();
  tick(125);
  EXPECT_EQ(Vida_nueva::num_vidas, 3);
}

TEST_F(GameLogicTest, TheDefeatFreezesBallsBossesArrowsHarpoonsAndItemsAndPausesTheSpawner) {
  RandomGenerator& spawner = arcadeSpawner();
  GameLogic& logic = referee();
  std::vector<GameObject*> frozen;
  for (const char* tag : {"Pelota", "Jefe", "Flecha", "Gancho", "Item"})
    frozen.push_back(&tagged(tag, {0, 0}, {2, 5}));
  // A shotgun pellet is not among the frozen tags, so it keeps its layer and its speed.
  GameObject& pellet = tagged("Escopeta", {6, 0}, {0, 5});
  // A tagged ball with no rigidbody must not break the freeze; its layer still changes.
  GameObject& bare = make("Bare ball");
  bare.setTag("Pelota");
  tick();
  logic.quorlLoses();
  for (GameObject* o : frozen) expectFrozen(*o);
  EXPECT_EQ(bare.layer(), frozenLayer());
  EXPECT_EQ(pellet.layer(), 0);
  EXPECT_EQ(body(pellet).velocity(), glm::vec2(0, 5));
  EXPECT_FALSE(spawner.status);
}

TEST_F(GameLogicTest, AFrozenBallHangsInTheAirWithItsRotationFree) {
  GameObject& b = ball({4, 6});
  GameLogic& logic = referee();
  tick();
  logic.quorlLoses();
  const glm::vec2 where = position(b);
  tick(120);
  EXPECT_EQ(position(b), where);
  EXPECT_FALSE(body(b).isFrozen(Axis::FreezeRotation));
}

TEST_F(GameLogicTest, AfterAnInfiniteModeDefeatEveryFreezePausesTheInfiniteSpawner) {
  RandomGenerator& arcade = arcadeSpawner();
  RandomGeneratorInfinity& infinite = infiniteSpawner();
  GameLogic& logic = referee();
  tick();
  // The mode flag picks the spawner: while it is false the arcade one is paused, and once it is
  // true the infinite one.
  logic.stopSceneObjects({});
  EXPECT_FALSE(arcade.status);
  EXPECT_TRUE(infinite.status);

  // Set running again so that the second call can show it leaves this spawner alone.
  arcade.status = true;
  GameLogic::infinite_mode = true;
  logic.stopSceneObjects({});
  EXPECT_TRUE(arcade.status);
  EXPECT_FALSE(infinite.status);
}

}  // namespace
}  // namespace zapt::testing
