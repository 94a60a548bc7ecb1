// The cost of the frame itself and of spawning: what 1,000 balls, shots and effects ask of the engine.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace {

using namespace zapt;

// The smallest per-frame work a component can bring: one multiplication and one addition. The step
// is a constant 0.016, so Update asks nothing of the engine's clock and the time measured is
// mostly the engine's own.
class Spinner : public Component {
 public:
  float speed = 1;
  float angle = 0;
  void Update() override { angle += speed * 0.016f; }
};
ZAPT_COMPONENT(Spinner, FIELD(speed));

class PartA : public Component {
 public:
  int a = 1;
  glm::vec2 v{1, 2};
};
ZAPT_COMPONENT(PartA, FIELD(a), FIELD(v));

class PartB : public Component {
 public:
  std::string label = "ball";
  Ref<GameObject> target;
};
ZAPT_COMPONENT(PartB, FIELD(label), FIELD(target));

EngineConfig benchConfig() {
  EngineConfig config;
  config.contentDir = std::filesystem::temp_directory_path() / "zapt-bench-content";  // no content needed
  config.dataDir = std::filesystem::temp_directory_path() / "zapt-bench-data";
  return config;
}

void BM_FrameOf1000UpdatingObjects(benchmark::State& state) {
  Engine engine(benchConfig());
  for (int i = 0; i < 1000; ++i) GameObject::Create("o").AddComponent<Spinner>();
  // One frame runs before the timed loop, so what the engine does once for newly created objects
  // stays out of the figure.
  engine.tick(1.0 / 60);
  for (auto _ : state) engine.tick(1.0 / 60);
  // kIsRate divides the object count by the elapsed time and kInvert turns that over, which leaves
  // seconds per object: 100 frames in 2 ms are 0.002 / 100,000 = 2e-8, that is 20 ns. The 1000
  // must match the number of objects created above.
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

void BM_CopyAndDestroy1000FromATemplateWithFiveComponents(benchmark::State& state) {
  Engine engine(benchConfig());
  GameObject& original = GameObject::Create("Pelota");
  original.AddComponent<Spinner>();
  original.AddComponent<PartA>();
  // The template refers to itself, so each copy is made from an object with a filled reference
  // field, not only plain values.
  original.AddComponent<PartB>().target = &original;
  original.AddComponent<PartA>();
  original.AddComponent<PartB>();
  original.SetActive(false);
  std::vector<GameObject*> copies(1000);
  for (auto _ : state) {
    for (auto& c : copies) c = Instantiate(original);
    for (auto* c : copies) Destroy(c);
    // The frame is timed with the copying, so work that Destroy leaves to the tick is counted in
    // the same iteration that caused it.
    engine.tick(1.0 / 60);
  }
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CopyAndDestroy1000FromATemplateWithFiveComponents)->Unit(benchmark::kMicrosecond);

// Unloading a scene of N objects, as roots and as the children of one parent: its cost must grow
// with N, not N squared (80,000 objects once took seconds).
void BM_UnloadASceneOfNObjects(benchmark::State& state) {
  Engine engine(benchConfig());
  const auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Building the scene is kept off the clock; only unload() is timed. With count = 5000 there
    // are 2,500 roots with a PartA and 2,500 children, plus the parent itself.
    state.PauseTiming();
    GameObject& parent = GameObject::Create("Parent");
    for (int i = 0; i < count / 2; ++i) GameObject::Create("Root").AddComponent<PartA>();
    for (int i = 0; i < count / 2; ++i)
      GameObject::Create("Child").transform().SetParent(&parent.transform());
    state.ResumeTiming();
    engine.scene().unload();
  }
  state.SetComplexityN(state.range(0));
}
// The range gives its two ends and the powers of 4 between them: 5000, 16384, 65536 and 80000. The
// times are fitted to a straight line in N.
BENCHMARK(BM_UnloadASceneOfNObjects)
    ->RangeMultiplier(4)
    ->Range(5000, 80000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
