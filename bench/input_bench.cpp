// Scripted input of N events: a bot's or a fuzzer's script may hold a million. Events of one key
// that come faster than a frame can take them wait in a backlog; each frame must cost what it takes
// in, not the length of the backlog.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/input/ScriptedInput.hpp"

namespace {

using namespace zapt;

constexpr int FRAMES = 3000;

EngineConfig benchConfig() {
  EngineConfig config;
  config.contentDir = std::filesystem::temp_directory_path() / "zapt-bench-content";  // no content needed
  config.dataDir = std::filesystem::temp_directory_path() / "zapt-bench-data";
  return config;
}

// Space pressed and released over and over, spread over the frames.
Json script(std::int64_t events) {
  Json list = Json::array();
  for (std::int64_t i = 0; i < events; ++i) {
    list.push_back({{"frame", 1 + i * FRAMES / events}, {"key", "Space"}, {"down", i % 2 == 0}});
  }
  return list;
}

void BM_ThreeThousandFramesOfNScriptedEvents(benchmark::State& state) {
  const Json events = script(state.range(0));
  for (auto _ : state) {
    Engine engine(benchConfig());
    engine.module<InputModule>()->setScript(ScriptedInput::parse(events, "bench"));
    for (int frame = 0; frame < FRAMES; ++frame) engine.tick(1.0 / 60);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ThreeThousandFramesOfNScriptedEvents)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
