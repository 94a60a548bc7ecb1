/*
 * Checks the shots that fly straight up: their speed, what each kind does on touching a tag, and
 * the count of shots in flight. shoot() makes a shot of a given kind and obstacle() puts a tagged
 * box in its way; framesFor() turns a distance into the frames to run. The table of ending cases
 * covers kinds against tags, and separate tests cover the frame rate, the end of the game and
 * contacts with balls.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/player/lectura_teclado.hpp"
#include "game/weapons/Metralleta.hpp"
#include "game/weapons/StraightShot.hpp"
#include "game/weapons/bala.hpp"
#include "game/weapons/flecha1.hpp"
#include "game/weapons/gancho.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

// Remembers the tags of the trigger contacts its object hears of.
class TriggerLog : public Component {
 public:
  // The tag is stored as a copy, so the log can still be read when the shot that caused the
  // contact is gone.
  void OnTriggerEnter2D(Collider2D& other) override { tags.push_back(other.gameObject().tag()); }
  std::vector<std::string> tags;
};

enum class Shot { Bala, Flecha, Gancho, Metralleta };

class StraightShotTest : public GameTest {
 protected:
  // A shot of the kind at `at`: the gun's templated bullet, or one that builds itself in code.
  GameObject& shoot(Shot kind, glm::vec3 at = {0, 0, 0}) {
    // Only this kind comes from a template; the others start as an empty object and get all they
    // need from the component added to it.
    if (kind == Shot::Bala) {
      return *Instantiate(*Resources::Load<GameObject>("balaPeque"), at, glm::quat(1, 0, 0, 0));
    }
    GameObject& shot = make("Shot");
    shot.transform().setPosition(at);
    if (kind == Shot::Flecha) shot.AddComponent<flecha1>();
    if (kind == Shot::Gancho) shot.AddComponent<gancho>();
    if (kind == Shot::Metralleta) shot.AddComponent<Metralleta>();
    return shot;
  }
  // A wide static box across the shot's way.
  GameObject& obstacle(const std::string& tag, float y, const std::string& name = "Obstacle") {
    // `y` is the centre of the box, which is 1 high, so a shot from below meets its edge half a
    // unit earlier.
    GameObject& o = make(name);
    o.setTag(tag);
    o.transform().setPosition({0, y, 0});
    o.AddComponent<BoxCollider2D>().setSize({6, 1});
    return o;
  }
  static float speedOf(const GameObject& shot) { return shot.GetComponent<StraightShot>()->speed(); }
  // Units per frame, not per second. The arrow and the harpoon share the default of 0.2.
  static float flightSpeed(Shot kind) {
    switch (kind) {
      case Shot::Bala:
        return 0.8f;
      case Shot::Metralleta:
        return 1.5f;
      default:
        return 0.2f;
    }
  }
  // Frames enough for the shot to climb `distance`.
  static int framesFor(Shot kind, float distance) {
    // Rounds up and adds two frames to spare: 30 units at 0.8 are 37.5 frames, so 38 + 2 = 40.
    return static_cast<int>(std::ceil(distance / flightSpeed(kind))) + 2;
  }
};

// A shot that sticks stops and stays for a while before it goes; one that takes the block along is
// destroyed together with it.
enum class Outcome { PassesThrough, Ends, Sticks, TakesTheBlockAlong };

struct EndingCase {
  Shot shot;
  const char* tag;
  Outcome outcome;
};

// GoogleTest prints the parameter of a failing case with this operator. It has to stay in the
// namespace of EndingCase to be found.
std::ostream& operator<<(std::ostream& out, const EndingCase& c) {
  return out << "shot " << static_cast<int>(c.shot) << " on " << c.tag;
}

class ShotEnding : public StraightShotTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ShotEnding, EndsSticksOrPassesByTheTagItTouches) {
  const EndingCase c = GetParam();
  // Far enough that the long harpoon starts clear of it.
  constexpr float AHEAD = 20;
  Ref<GameObject> shot = &shoot(c.shot);
  Ref<GameObject> block = &obstacle(c.tag, AHEAD);
  // Runs for 10 units past the centre of the block, so that a shot which passes through is clearly
  // above the AHEAD + 5 asked for below.
  tick(framesFor(c.shot, AHEAD + 10));

  switch (c.outcome) {
    case Outcome::PassesThrough:
      ASSERT_TRUE(shot);
      EXPECT_GT(shot->transform().position().y, AHEAD + 5);
      EXPECT_FLOAT_EQ(speedOf(*shot), flightSpeed(c.shot));
      break;
    case Outcome::Ends:
      EXPECT_FALSE(shot);
      break;
    case Outcome::Sticks:
      ASSERT_TRUE(shot);
      EXPECT_EQ(speedOf(*shot), 0.0f);
      EXPECT_LT(shot->transform().position().y, AHEAD);
      // The harpoon must still hang there when the check above is made, and be gone by itself
      // within about two seconds more.
      tick(125);
      EXPECT_FALSE(shot);
      break;
    case Outcome::TakesTheBlockAlong:
      EXPECT_FALSE(shot);
      EXPECT_FALSE(block);
      break;
  }
  // In the other outcomes the shot must leave the block standing.
  if (c.outcome != Outcome::TakesTheBlockAlong) {
    EXPECT_TRUE(block);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tags, ShotEnding,
    ::testing::Values(
        EndingCase{Shot::Bala, "Pelota", Outcome::Ends}, EndingCase{Shot::Bala, "Jefe", Outcome::Ends},
        EndingCase{Shot::Bala, "BloqueDuro", Outcome::Ends},
        EndingCase{Shot::Bala, "BloqueBlando", Outcome::TakesTheBlockAlong},
        // The gun's bullet flies through walls and the ceiling and goes once out of view.
        EndingCase{Shot::Bala, "Pared", Outcome::PassesThrough},
        EndingCase{Shot::Bala, "Item", Outcome::PassesThrough},
        EndingCase{Shot::Flecha, "Pared", Outcome::Ends}, EndingCase{Shot::Flecha, "Pelota", Outcome::Ends},
        EndingCase{Shot::Flecha, "Jefe", Outcome::Ends},
        EndingCase{Shot::Flecha, "BloqueDuro", Outcome::Ends},
        EndingCase{Shot::Flecha, "BloqueBlando", Outcome::TakesTheBlockAlong},
        EndingCase{Shot::Metralleta, "Pared", Outcome::Ends},
        EndingCase{Shot::Metralleta, "Jefe", Outcome::Ends},
        EndingCase{Shot::Metralleta, "BloqueBlando", Outcome::TakesTheBlockAlong},
        EndingCase{Shot::Metralleta, "Flecha", Outcome::PassesThrough},
        EndingCase{Shot::Gancho, "Pelota", Outcome::Ends}, EndingCase{Shot::Gancho, "Pared", Outcome::Sticks},
        EndingCase{Shot::Gancho, "BloqueDuro", Outcome::Sticks},
        EndingCase{Shot::Gancho, "Jefe", Outcome::PassesThrough},
        EndingCase{Shot::Gancho, "BloqueBlando", Outcome::TakesTheBlockAlong}));

class BalaFrameRate : public StraightShotTest, public ::testing::WithParamInterface<std::pair<int, float>> {};

// Shots move a fixed distance per frame, so their speed follows the frame rate.
TEST_P(BalaFrameRate, ClimbsPointEightPerFrame) {
  const auto [framesPerSecond, unitsPerSecond] = GetParam();
  GameObject& shot = shoot(Shot::Bala);
  // The first frame is kept out of the measurement; the frames of one full second follow.
  engine().tick(1.0 / framesPerSecond);
  const float start = shot.transform().position().y;
  for (int i = 0; i < framesPerSecond; ++i) engine().tick(1.0 / framesPerSecond);
  EXPECT_NEAR(shot.transform().position().y - start, unitsPerSecond, 1e-3f);
}

// 60 * 0.8 = 48 and 30 * 0.8 = 24: half the frame rate gives half the speed.
INSTANTIATE_TEST_SUITE_P(Rates, BalaFrameRate, ::testing::Values(std::pair{60, 48.0f}, std::pair{30, 24.0f}));

TEST_F(StraightShotTest, ShotsInFlightStandStillForGoodOnceTheKeyboardGameIsOver) {
  GameObject& shot = shoot(Shot::Bala);
  GameObject& arrow = shoot(Shot::Flecha, {5, 0, 0});
  tick(5);
  lectura_teclado::finDeJuego = true;
  // The shots need one frame to notice the flag before their resting places are read.
  tick(1);
  const glm::vec3 shotAt = shot.transform().position();
  const glm::vec3 arrowAt = arrow.transform().position();
  tick(60);
  // Lowering the flag again shows that the stop is lasting: the speed stays at 0 and the shots do
  // not fly on.
  lectura_teclado::finDeJuego = false;
  tick(60);
  EXPECT_EQ(shot.transform().position(), shotAt);
  EXPECT_EQ(arrow.transform().position(), arrowAt);
  EXPECT_EQ(speedOf(shot), 0.0f);
  EXPECT_FALSE(shot.destroying());
}

class BallHearsTheShot : public StraightShotTest, public ::testing::WithParamInterface<bool> {};

// The shot ends itself on the ball, and the ball still sees the hit, whichever of the two the
// contact reaches first.
TEST_P(BallHearsTheShot, BothSidesOfTheContactHearOfIt) {
  const bool ballFirst = GetParam();
  GameObject* ball = nullptr;
  const auto makeBall = [&] {
    ball = &make("Ball");
    ball->setTag("Pelota");
    ball->setLayer(Project::current().layerIndex("Pelotas"));
    ball->transform().setPosition({0, 6, 0});
    // Without gravity the ball hangs at 6. Its lower edge is at 4.8, which the bullet reaches in
    // about six of the twenty frames.
    ball->AddComponent<Rigidbody2D>().setGravityScale(0);
    ball->AddComponent<CircleCollider2D>().setRadius(1.2f);
    ball->AddComponent<TriggerLog>();
  };
  if (ballFirst) makeBall();
  Ref<GameObject> shot = &shoot(Shot::Bala);
  if (!ballFirst) makeBall();
  tick(20);
  EXPECT_FALSE(shot);
  // The whole list is compared, so a contact reported twice would fail as well as one that is
  // missed.
  EXPECT_EQ(ball->GetComponent<TriggerLog>()->tags, std::vector<std::string>{"Flecha"});
}

INSTANTIATE_TEST_SUITE_P(CreationOrders, BallHearsTheShot, ::testing::Bool());

TEST_F(StraightShotTest, AStuckHarpoonIsStillTakenByABallThatComesIntoIt) {
  Ref<GameObject> harpoon = &shoot(Shot::Gancho);
  obstacle("Pared", 20);
  tick(framesFor(Shot::Gancho, 20));
  ASSERT_TRUE(harpoon);
  ASSERT_EQ(speedOf(*harpoon), 0.0f);
  GameObject& ball = make("Ball");
  ball.setTag("Pelota");
  // Dropped right onto the harpoon, under the wall it hangs from.
  ball.transform().setPosition({0, 15, 0});
  ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<CircleCollider2D>();
  tick(3);
  EXPECT_FALSE(harpoon);
}

TEST_F(StraightShotTest, EveryEndOfAShotLeavesTheCountOfShotsInFlight) {
  shoot(Shot::Bala);
  Ref<GameObject> flying = &shoot(Shot::Metralleta, {4, 0, 0});
  // The box reaches from -3 to 3 across, so it stops the bullet at 0 and misses the shot at 4.
  obstacle("Pelota", 10);
  tick(20);
  EXPECT_EQ(lectura_teclado::disparo, -1);
  Destroy(flying.get());
  tick();
  // Destroying a shot from outside counts just like a hit: the first ending brought the count to
  // -1, this one to -2.
  EXPECT_EQ(lectura_teclado::disparo, -2);
}

}  // namespace
}  // namespace zapt::testing
