// The cost of our physics layer: circles bouncing in a walled box for 60 s of game time, stepped
// through the platform and, in the same run, the same bodies in a bare Box2D world. They are set up
// as the game's balls are: on the "Pelotas" layer, which the game's project keeps from touching
// itself, rotation frozen, no friction and a full bounce, so each ball meets only the walls. 300
// balls give the headline ratio; 10, 200 and 1,000 show how the cost per ball grows:
//   bench_physics_bench   (prints "platform step / bare Box2D step" and the cost per ball at the end)
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/content/Project.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace {

using namespace zapt;

constexpr int HEADLINE_BALLS = 300;
constexpr float RADIUS = 0.3f;
constexpr float SPACING = 1.0f;
constexpr float WALL_THICKNESS = 1;
constexpr float STEP = 0.02f;
constexpr int STEPS = 3000;  // 60 s
// The game's balls (the Pelota templates) against its walls, which keep the default surface.
constexpr PhysicsMaterial2D BALL_MATERIAL{0.0f, 1.0f};
constexpr PhysicsMaterial2D WALL_MATERIAL{};
constexpr const char* BALL_LAYER = "Pelotas";
constexpr int WALL_LAYER = 0;

struct Ball {
  b2Vec2 position;
  b2Vec2 velocity;
};

struct Wall {
  b2Vec2 center;
  b2Vec2 half;
};

// A grid of balls four columns to three rows, in a box with room around it: 300 balls are 20 x 15
// in a box 24 x 20.
struct Box {
  int columns;
  float halfWidth;
  float halfHeight;
};

Box boxFor(int balls) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(balls * 4.0 / 3.0)));
  const int rows = (balls + columns - 1) / columns;
  return {columns, columns * SPACING / 2 + 2, rows * SPACING / 2 + 2.5f};
}

// The same start for both worlds: a grid of balls with scattered velocities.
std::vector<Ball> startingBalls(int count) {
  const Box box = boxFor(count);
  std::vector<Ball> balls;
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 10.0f - 5.0f;
  };
  for (int i = 0; i < count; ++i) {
    const int row = i / box.columns, column = i % box.columns;
    const b2Vec2 at(-box.halfWidth + 2 + column * SPACING, -box.halfHeight + 2 + row * SPACING);
    const float vx = next();
    balls.push_back({at, b2Vec2(vx, next())});
  }
  return balls;
}

std::vector<Wall> walls(int balls) {
  const Box box = boxFor(balls);
  const float t = WALL_THICKNESS / 2;
  return {{{0, -box.halfHeight - t}, {box.halfWidth + WALL_THICKNESS, t}},
          {{0, box.halfHeight + t}, {box.halfWidth + WALL_THICKNESS, t}},
          {{-box.halfWidth - t, 0}, {t, box.halfHeight}},
          {{box.halfWidth + t, 0}, {t, box.halfHeight}}};
}

// The game's project: gravity and the layer matrix.
const Project& gameProject() {
  static const Project project = Project::load(std::filesystem::path(ZAPT_BUILD_CONTENT) / "project.json");
  return project;
}

int ballLayer() {
  const int layer = gameProject().layerIndex(BALL_LAYER);
  if (layer < 0 || layer >= 16) throw std::runtime_error("the project has no ball layer Box2D can filter");
  return layer;
}

// Box2D's own category and mask bits for a layer of the project, so the bare world drops the same
// pairs our filter does.
b2Filter layerFilter(int layer) {
  b2Filter filter;
  filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
  filter.maskBits = 0;
  for (int other = 0; other < 16; ++other) {
    if (gameProject().layersCollide(layer, other)) filter.maskBits |= static_cast<std::uint16_t>(1u << other);
  }
  return filter;
}

// Bare Box2D, set up as our world is: no sleeping, the same iterations, materials and drag.
class BareWorld {
 public:
  explicit BareWorld(int balls) : world_(b2Vec2(gameProject().gravity().x, gameProject().gravity().y)) {
    world_.SetAllowSleeping(false);
    for (const Wall& w : walls(balls)) {
      b2BodyDef def;
      def.position = w.center;
      b2PolygonShape box;
      box.SetAsBox(w.half.x, w.half.y);
      b2FixtureDef fixture = fixtureOf(box, WALL_MATERIAL, WALL_LAYER);
      world_.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (const Ball& b : startingBalls(balls)) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = b.position;
      def.linearVelocity = b.velocity;
      def.angularDamping = Physics2D::ANGULAR_DAMPING;
      def.fixedRotation = true;
      b2CircleShape circle;
      circle.m_radius = RADIUS;
      b2FixtureDef fixture = fixtureOf(circle, BALL_MATERIAL, ballLayer());
      world_.CreateBody(&def)->CreateFixture(&fixture);
    }
  }
  void step() { world_.Step(STEP, Physics2D::VELOCITY_ITERATIONS, Physics2D::POSITION_ITERATIONS); }

 private:
  static b2FixtureDef fixtureOf(const b2Shape& shape, PhysicsMaterial2D material, int layer) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.friction = material.friction;
    def.restitution = material.bounciness;
    def.restitutionThreshold = Physics2D::RESTITUTION_THRESHOLD;
    def.filter = layerFilter(layer);
    return def;
  }
  b2World world_;
};

EngineConfig benchConfig() {
  EngineConfig config;
  config.contentDir = ZAPT_BUILD_CONTENT;  // for its project; no scene is loaded
  config.dataDir = std::filesystem::temp_directory_path() / "zapt-bench-data";
  return config;
}

// The same bodies as scene objects with our components.
void buildScene(int balls) {
  for (const Wall& w : walls(balls)) {
    GameObject& wall = GameObject::Create("Pared");
    wall.transform().setPosition({w.center.x, w.center.y, 0});
    BoxCollider2D& box = wall.AddComponent<BoxCollider2D>();
    box.setSize({2 * w.half.x, 2 * w.half.y});
    box.setSharedMaterial(WALL_MATERIAL);
  }
  for (const Ball& b : startingBalls(balls)) {
    GameObject& ball = GameObject::Create("Pelota");
    ball.setLayer(ballLayer());
    ball.transform().setPosition({b.position.x, b.position.y, 0});
    Rigidbody2D& body = ball.AddComponent<Rigidbody2D>();
    body.setConstraints({RigidbodyConstraints2D::FreezeRotation});
    body.setVelocity({b.velocity.x, b.velocity.y});
    CircleCollider2D& circle = ball.AddComponent<CircleCollider2D>();
    circle.setRadius(RADIUS);
    circle.setSharedMaterial(BALL_MATERIAL);
  }
}

// Seconds per step of each kind and ball count, for the figures printed at the end.
std::map<int, double> bareSecondsPerStep;
std::map<int, double> platformSecondsPerStep;
std::map<int, double> frameSecondsPerStep;

// Processor time, not wall time: the machine may be shared, and a step that waits for a core is not
// a slower step.
template <class Step>
double timeSteps(benchmark::State& state, Step&& step) {
  const std::clock_t start = std::clock();
  for (int i = 0; i < STEPS; ++i) step();
  const double spent = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  state.SetIterationTime(spent);
  return spent / STEPS;
}

void report(benchmark::State& state, double secondsPerStep) {
  state.counters["us_per_step"] = secondsPerStep * 1e6;
  state.counters["ns_per_ball_step"] = secondsPerStep * 1e9 / static_cast<double>(state.range(0));
}

void BM_BareBox2DBouncingCircles60s(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  double perStep = 0;
  for (auto _ : state) {
    BareWorld world(balls);
    perStep = timeSteps(state, [&] { world.step(); });
  }
  bareSecondsPerStep[balls] = perStep;
  report(state, perStep);
}

void BM_PlatformBouncingCircles60s(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  double perStep = 0;
  for (auto _ : state) {
    Engine engine(benchConfig());
    buildScene(balls);
    Physics2D& physics = Physics2D::current();
    perStep = timeSteps(state, [&] { physics.fixedStep(STEP); });
  }
  platformSecondsPerStep[balls] = perStep;
  report(state, perStep);
}

// The whole frame around each step, for scale: FixedUpdate, Start and Update passes over every object.
void BM_EngineFramesBouncingCircles60s(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  double perStep = 0;
  for (auto _ : state) {
    Engine engine(benchConfig());
    buildScene(balls);
    perStep = timeSteps(state, [&] { engine.tick(STEP); });
  }
  frameSecondsPerStep[balls] = perStep;
  report(state, perStep);
}

// Bare and platform side by side for each count, so the ratio is of one quiet stretch of the run.
void registerAll() {
  for (const int balls : {HEADLINE_BALLS, 10, 200, 1000}) {
    benchmark::RegisterBenchmark("BM_BareBox2DBouncingCircles60s", BM_BareBox2DBouncingCircles60s)
        ->Arg(balls)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(balls == HEADLINE_BALLS ? 3 : 1);
    benchmark::RegisterBenchmark("BM_PlatformBouncingCircles60s", BM_PlatformBouncingCircles60s)
        ->Arg(balls)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(balls == HEADLINE_BALLS ? 3 : 1);
    benchmark::RegisterBenchmark("BM_EngineFramesBouncingCircles60s", BM_EngineFramesBouncingCircles60s)
        ->Arg(balls)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1);
  }
}

void printFigures() {
  const auto bare = bareSecondsPerStep.find(HEADLINE_BALLS);
  const auto platform = platformSecondsPerStep.find(HEADLINE_BALLS);
  if (bare != bareSecondsPerStep.end() && platform != platformSecondsPerStep.end()) {
    std::printf("platform step / bare Box2D step: %.3f (%.1f us against %.1f us, %d balls)\n",
                platform->second / bare->second, platform->second * 1e6, bare->second * 1e6, HEADLINE_BALLS);
  }
  for (const auto& [balls, perStep] : platformSecondsPerStep) {
    const auto frame = frameSecondsPerStep.find(balls);
    std::printf(
        "%5d balls: platform step %.0f ns per ball, whole frame %.0f ns per ball, bare Box2D %.0f ns per "
        "ball\n",
        balls, perStep * 1e9 / balls, frame != frameSecondsPerStep.end() ? frame->second * 1e9 / balls : 0.0,
        bareSecondsPerStep.count(balls) ? bareSecondsPerStep[balls] * 1e9 / balls : 0.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printFigures();
  return 0;
}
