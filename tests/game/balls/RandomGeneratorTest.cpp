/*
 * Runs ball spawners frame by frame and checks when they spawn, where balls enter and which
 * template they use. A spawner adds a ball when its timer passes the interval, or without waiting
 * when nothing in the scene is tagged "Pelota". Timing tests therefore place a tagged placeholder
 * first, then let record() tick the game and note each rise in the count from spawned(). Placement
 * and choice tests call CreatePelota() directly, with an interval too long to matter.
 */
#include <set>

#include "BallScene.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Time.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/balls/RandomGeneratorInfinity.hpp"

namespace zapt::testing {
namespace {

class RandomGeneratorTest : public BallScene {
 protected:
  RandomGenerator& spawner(float interval) {
    auto& s = make("Spawner").AddComponent<RandomGenerator>();
    s.bola = Resources::Load<GameObject>("Pelota1");
    s.tiempoGeneracion = interval;
    return s;
  }
  // Keeps the field from looking empty, so only the timer spawns.
  void keepABallAround() { make("Placeholder").setTag("Pelota"); }
  // Matches the exact clone name, so the placeholder is not counted although it carries the ball
  // tag.
  size_t spawned(const std::string& name = "Pelota1(Clone)") {
    size_t n = 0;
    for (const auto& o : engine().scene().objects()) n += o->name() == name && !o->destroying();
    return n;
  }
  // The interval after each timed spawn, and the game time of each spawn, over `seconds`.
  template <class Spawner>
  void record(Spawner& s, double seconds, std::vector<float>& intervals, std::vector<double>& times) {
    // `seconds` is a moment of game time, not a length. A spawn shows only as a rise in the count
    // from one frame to the next.
    size_t before = spawned();
    while (Time::time() < seconds) {
      tick();
      if (spawned() > before) {
        // The interval has already been shortened here, so intervals[i] is the wait before spawn i
        // + 1.
        intervals.push_back(s.tiempoGeneracion);
        times.push_back(Time::time());
      }
      before = spawned();
    }
  }
};

TEST_F(RandomGeneratorTest, TheIntervalShrinksInSinglePrecisionFromFiveDownBelowThree) {
  keepABallAround();
  RandomGenerator& s = spawner(5);
  std::vector<float> intervals;
  std::vector<double> times;
  record(s, 40, intervals, times);
  // Each spawn takes off 0.3 until the value is below 3: 3.2 still gives 2.9, and 2.9 stays. The
  // exact comparison pins the rounding that repeated float subtraction builds up.
  const std::vector<float> expected{4.6999998f, 4.3999996f, 4.0999994f, 3.7999995f, 3.4999995f,
                                    3.1999996f, 2.8999996f, 2.8999996f, 2.8999996f, 2.8999996f};
  ASSERT_GE(intervals.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(intervals[i], expected[i]) << "spawn " << i;
  // Each spawn comes in the first frame after the interval then in force has passed.
  const std::vector<double> gaps{5, 4.7, 4.4, 4.1, 3.8, 3.5, 3.2, 2.9, 2.9};
  double last = 0;
  for (size_t i = 0; i < gaps.size(); ++i) {
    EXPECT_NEAR(times[i] - last, gaps[i], 1.0 / 60 + 1e-3) << "spawn " << i;
    last = times[i];
  }
}

TEST_F(RandomGeneratorTest, FromSixTheIntervalSettlesJustBelowThreeNotAtTwoSevenTenths) {
  keepABallAround();
  RandomGenerator& s = spawner(6);
  std::vector<float> intervals;
  std::vector<double> times;
  record(s, 60, intervals, times);
  ASSERT_GE(intervals.size(), 12u);
  // Ten steps of 0.3 from 6 would make 3, but float rounding lands just under it, and that is
  // enough to end the shrinking.
  EXPECT_EQ(intervals[9], 2.999999f);
  EXPECT_EQ(intervals.back(), 2.999999f);
}

TEST_F(RandomGeneratorTest, TheInfiniteSpawnerSettlesAtOnePointNineAfterSevenSteps) {
  keepABallAround();
  auto& s = make("Spawner").AddComponent<RandomGeneratorInfinity>();
  // With one template in all five fields, spawned() counts the ball whichever field is picked.
  for (auto* field : {&s.bola1, &s.bola2, &s.bola3, &s.bola4, &s.bola5}) {
    *field = Resources::Load<GameObject>("Pelota1");
  }
  s.tiempoGeneracion = 4;
  std::vector<float> intervals;
  std::vector<double> times;
  record(s, 30, intervals, times);
  ASSERT_GE(intervals.size(), 9u);
  EXPECT_EQ(intervals[5], 2.2000003f);
  EXPECT_EQ(intervals[6], 1.9000003f);
  EXPECT_EQ(intervals.back(), 1.9000003f);
}

TEST_F(RandomGeneratorTest, AnEmptyFieldGetsABallInTheSameFrameEveryTime) {
  spawner(100);
  tick();
  EXPECT_EQ(spawned(), 1u);
  for (int round = 0; round < 3; ++round) {
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Pelota")) Destroy(o);
    tick();  // the balls go at the end of this frame
    // Only in this frame does the spawner find the field empty. The 100 s interval rules out the
    // timer.
    tick();
    EXPECT_EQ(spawned(), 1u) << "round " << round;
  }
}

TEST_F(RandomGeneratorTest, APausedSpawnerHoldsItsTimerAndGoesOnWhereItStopped) {
  keepABallAround();
  RandomGenerator& s = spawner(1);
  tick(30);
  const double held = s.elapsed();
  RandomGenerator::setStatus(false);
  tick(120);
  EXPECT_EQ(spawned(), 0u);
  EXPECT_EQ(s.elapsed(), held);
  RandomGenerator::setStatus(true);
  // 30 frames before the pause and 31 after make 61, one more than a second holds, which leaves
  // room for rounding.
  tick(31);
  EXPECT_EQ(spawned(), 1u);
}

TEST_F(RandomGeneratorTest, BallsEnterAtTheElevenColumnsMovingSidewaysAtFour) {
  RandomGenerator& s = spawner(100);
  std::set<float> columns;
  std::set<float> sideways;
  // No frame runs after these calls, so positions and velocities are read just as the spawner set
  // them.
  for (int i = 0; i < 300; ++i) s.CreatePelota();
  for (GameObject* o : GameObject::FindGameObjectsWithTag("Pelota")) {
    const glm::vec3 p = o->transform().position();
    columns.insert(p.x);
    EXPECT_EQ(p.y, 9);
    EXPECT_EQ(p.z, -11);
    sideways.insert(body(*o).velocity().x);
    EXPECT_EQ(body(*o).velocity().y, 0);
  }
  std::set<float> expected;
  for (int c = -5; c <= 5; ++c) expected.insert(static_cast<float>(c) - 1.3f);
  EXPECT_EQ(columns, expected);
  EXPECT_EQ(sideways, (std::set<float>{-4, 4}));
}

TEST_F(RandomGeneratorTest, TheInfiniteSpawnerNeverChoosesItsFifthBall) {
  auto& s = make("Spawner").AddComponent<RandomGeneratorInfinity>();
  s.bola1 = Resources::Load<GameObject>("Pelota1");
  s.bola2 = Resources::Load<GameObject>("Pelota2");
  s.bola3 = Resources::Load<GameObject>("Pelota3");
  s.bola4 = Resources::Load<GameObject>("Pelota4");
  s.bola5 = Resources::Load<GameObject>("Pelota5");
  s.tiempoGeneracion = 100;
  tick();
  for (int i = 0; i < 200; ++i) s.CreatePelota();
  for (int n = 1; n <= 4; ++n) EXPECT_GT(spawned("Pelota" + std::to_string(n) + "(Clone)"), 0u);
  EXPECT_EQ(spawned("Pelota5(Clone)"), 0u);
}

TEST_F(RandomGeneratorTest, ASpawnerWithoutItsBallTemplatesSpawnsNothing) {
  spawner(0.1f).bola = nullptr;
  make("Infinite").AddComponent<RandomGeneratorInfinity>().tiempoGeneracion = 0.1f;
  // Half a second covers several 0.1 s intervals and the field is empty too, so both causes of a
  // spawn arise without a template.
  tick(30);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Pelota").empty());
}

TEST_F(RandomGeneratorTest, EachKindPausesOnlyItsOwnSpawner) {
  keepABallAround();
  RandomGenerator& arcade = spawner(100);
  auto& infinite = make("Infinite").AddComponent<RandomGeneratorInfinity>();
  EXPECT_EQ(RandomGenerator::Instance.get(), &arcade);
  EXPECT_EQ(RandomGeneratorInfinity::Instance.get(), &infinite);
  RandomGeneratorInfinity::setStatus(false);
  EXPECT_TRUE(arcade.status);
  EXPECT_FALSE(infinite.status);
}

}  // namespace
}  // namespace zapt::testing
