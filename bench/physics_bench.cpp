// The cost of our physics layer: 300 circles bouncing in a walled box for 60 s of game time, stepped
// through the platform and, in the same run, the same bodies in a bare Box2D world.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace {

using namespace zapt;

constexpr int COLUMNS = 20;
constexpr int ROWS = 15;
constexpr float RADIUS = 0.3f;
constexpr float SPACING = 1.0f;
constexpr float HALF_WIDTH = 12;
constexpr float HALF_HEIGHT = 10;
constexpr float WALL_THICKNESS = 1;
constexpr float STEP = 0.02f;
constexpr int STEPS = 3000;  // 60 s
constexpr float FRICTION = 0.1f;
constexpr float BOUNCINESS = 1.0f;

struct Ball {
  b2Vec2 position;
  b2Vec2 velocity;
};

struct Wall {
  b2Vec2 center;
  b2Vec2 half;
};

// The same start for both worlds: a grid of balls with scattered velocities.
std::vector<Ball> startingBalls() {
  std::vector<Ball> balls;
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 10.0f - 5.0f;
  };
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLUMNS; ++column) {
      const b2Vec2 at(-HALF_WIDTH + 2 + column * SPACING, -HALF_HEIGHT + 2 + row * SPACING);
      const float vx = next();
      balls.push_back({at, b2Vec2(vx, next())});
    }
  }
  return balls;
}

std::vector<Wall> walls() {
  const float t = WALL_THICKNESS / 2;
  return {{{0, -HALF_HEIGHT - t}, {HALF_WIDTH + WALL_THICKNESS, t}},
          {{0, HALF_HEIGHT + t}, {HALF_WIDTH + WALL_THICKNESS, t}},
          {{-HALF_WIDTH - t, 0}, {t, HALF_HEIGHT}},
          {{HALF_WIDTH + t, 0}, {t, HALF_HEIGHT}}};
}

// Bare Box2D, set up as our world is: no sleeping, the same iterations, materials and drag.
class BareWorld {
 public:
  BareWorld() : world_(b2Vec2(0, -9.81f)) {
    world_.SetAllowSleeping(false);
    for (const Wall& w : walls()) {
      b2BodyDef def;
      def.position = w.center;
      b2PolygonShape box;
      box.SetAsBox(w.half.x, w.half.y);
      b2FixtureDef fixture = material(box);
      world_.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (const Ball& b : startingBalls()) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = b.position;
      def.linearVelocity = b.velocity;
      def.angularDamping = Physics2D::ANGULAR_DAMPING;
      b2CircleShape circle;
      circle.m_radius = RADIUS;
      b2FixtureDef fixture = material(circle);
      world_.CreateBody(&def)->CreateFixture(&fixture);
    }
  }
  void step() { world_.Step(STEP, Physics2D::VELOCITY_ITERATIONS, Physics2D::POSITION_ITERATIONS); }

 private:
  static b2FixtureDef material(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.friction = FRICTION;
    def.restitution = BOUNCINESS;
    def.restitutionThreshold = Physics2D::RESTITUTION_THRESHOLD;
    return def;
  }
  b2World world_;
};

EngineConfig benchConfig() {
  EngineConfig config;
  config.contentDir = std::filesystem::temp_directory_path() / "zapt-bench-content";  // no content needed
  config.dataDir = std::filesystem::temp_directory_path() / "zapt-bench-data";
  return config;
}

// The same bodies as scene objects with our components.
void buildScene() {
  for (const Wall& w : walls()) {
    GameObject& wall = GameObject::Create("Pared");
    wall.transform().setPosition({w.center.x, w.center.y, 0});
    BoxCollider2D& box = wall.AddComponent<BoxCollider2D>();
    box.setSize({2 * w.half.x, 2 * w.half.y});
    box.setSharedMaterial({FRICTION, BOUNCINESS});
  }
  for (const Ball& b : startingBalls()) {
    GameObject& ball = GameObject::Create("Pelota");
    ball.transform().setPosition({b.position.x, b.position.y, 0});
    ball.AddComponent<Rigidbody2D>().setVelocity({b.velocity.x, b.velocity.y});
    CircleCollider2D& circle = ball.AddComponent<CircleCollider2D>();
    circle.setRadius(RADIUS);
    circle.setSharedMaterial({FRICTION, BOUNCINESS});
  }
}

// Seconds per step of each kind, for the ratio printed at the end.
double bareSecondsPerStep = 0;
double platformSecondsPerStep = 0;

template <class Step>
double timeSteps(benchmark::State& state, Step&& step) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < STEPS; ++i) step();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  state.SetIterationTime(spent.count());
  return spent.count() / STEPS;
}

void report(benchmark::State& state, double secondsPerStep) {
  state.counters["us_per_step"] = secondsPerStep * 1e6;
}

void BM_BareBox2D300BouncingCircles60s(benchmark::State& state) {
  double perStep = 0;
  for (auto _ : state) {
    BareWorld world;
    perStep = timeSteps(state, [&] { world.step(); });
  }
  bareSecondsPerStep = perStep;
  report(state, perStep);
}
BENCHMARK(BM_BareBox2D300BouncingCircles60s)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_Platform300BouncingCircles60s(benchmark::State& state) {
  double perStep = 0;
  for (auto _ : state) {
    Engine engine(benchConfig());
    buildScene();
    Physics2D& physics = Physics2D::current();
    perStep = timeSteps(state, [&] { physics.fixedStep(STEP); });
  }
  platformSecondsPerStep = perStep;
  report(state, perStep);
}
BENCHMARK(BM_Platform300BouncingCircles60s)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// The whole frame around each step, for scale: FixedUpdate, Start and Update passes over 304 objects.
void BM_EngineFrames300BouncingCircles60s(benchmark::State& state) {
  double perStep = 0;
  for (auto _ : state) {
    Engine engine(benchConfig());
    buildScene();
    perStep = timeSteps(state, [&] { engine.tick(STEP); });
  }
  report(state, perStep);
}
BENCHMARK(BM_EngineFrames300BouncingCircles60s)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (bareSecondsPerStep > 0 && platformSecondsPerStep > 0) {
    std::printf("platform step / bare Box2D step: %.3f (%.1f us against %.1f us)\n",
                platformSecondsPerStep / bareSecondsPerStep, platformSecondsPerStep * 1e6,
                bareSecondsPerStep * 1e6);
  }
  return 0;
}
