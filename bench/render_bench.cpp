// What a frame of drawing costs with SDL's software renderer: 300 sprites of the game's own sheets
// moving (one in ten turning too) and 20 labels (two of them changing every frame), 1280 x 720, no window.
// Each repetition is one frame, so the median and the 99th percentile are those of single frames:
//   bench_render_bench --benchmark_repetitions=600 (the default here)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "platform/sdl/OffscreenTarget.hpp"
#include "platform/sdl/SdlDrawing.hpp"
#include "platform/sdl/SdlSystem.hpp"

namespace {

using namespace zapt;
namespace fs = std::filesystem;

constexpr int SPRITES = 300;
constexpr int LABELS = 20;
constexpr int CHANGING_LABELS = 2;
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

// Up to `count` sprite names of the content's sheets, of the size of balls, shots and pick-ups (at most
// 128 pixels a side): the software renderer's cost grows with the pixels covered.
std::vector<std::string> spriteNames(const fs::path& sprites, size_t count) {
  std::vector<fs::path> sheets;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(sprites, missing)) {
    if (entry.path().string().ends_with(".sheet.json")) sheets.push_back(entry.path());
  }
  std::sort(sheets.begin(), sheets.end());
  std::vector<std::string> names;
  for (const fs::path& sheet : sheets) {
    const nlohmann::json doc = nlohmann::json::parse(std::ifstream(sheet));
    for (const auto& [name, sprite] : doc["sprites"].items()) {
      if (sprite["rect"][2] <= 128 && sprite["rect"][3] <= 128) names.push_back(name);
      if (names.size() == count) return names;
    }
  }
  return names;
}

// The scene and the drawing, built once for every repetition.
class RenderScene {
 public:
  RenderScene() {
    std::string problem;
    system_ = SdlSystem::start(SdlSystem::Video::None, problem);
    target_ = OffscreenTarget::open(WIDTH, HEIGHT);
    if (!system_ || !target_) return;
    EngineConfig config;
    config.contentDir = ZAPT_BUILD_CONTENT;
    config.dataDir = fs::temp_directory_path() / "zapt-render-bench-data";
    engine_ = std::make_unique<Engine>(config);
    Screen::setSize(WIDTH, HEIGHT);
    drawing_ = std::make_unique<SdlDrawing>(target_->renderer(), config.contentDir, ZAPT_VIDEO_MODULE);
    drawing_->attach(*engine_, nullptr, nullptr);
    build(spriteNames(config.contentDir / "resources" / "sprites", 24));
    if (!ready()) return;
    for (int i = 0; i < 10; ++i) frame();  // textures loaded, fonts opened
  }

  bool ready() const { return engine_ && sprites_.size() == SPRITES; }

  void frame() {
    ++frame_;
    for (size_t i = 0; i < sprites_.size(); ++i) {
      const glm::vec3 home = homes_[i];
      sprites_[i]->setPosition(home + glm::vec3(0.3f * std::sin(0.05f * (frame_ + i)), 0, 0));
      // As in the game, most sprites only move; one in ten turns as well.
      if (i % 10 == 0) sprites_[i]->setLocalEulerAngles({0, 0, static_cast<float>((frame_ + i) % 360)});
    }
    for (int i = 0; i < CHANGING_LABELS; ++i) labels_[i]->text = "Score " + std::to_string(frame_ * 10 + i);
    engine_->tick(1.0 / 60.0);
  }

 private:
  void build(const std::vector<std::string>& names) {
    if (names.empty()) return;
    GameObject& camera = GameObject::Create("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 0, -10});
    camera.AddComponent<Camera>();
    for (int i = 0; i < SPRITES; ++i) {
      GameObject& object = GameObject::Create("Sprite");
      object.transform().setPosition(
          {(i % 20) * 0.9f - 8.5f, (i / 20) * 0.65f - 4.5f, static_cast<float>(i % 7)});
      auto& renderer = object.AddComponent<SpriteRenderer>();
      renderer.sprite = Resources::Load<Sprite>(names[i % names.size()]);
      renderer.sortingOrder = i % 3;
      if (!renderer.sprite) continue;
      sprites_.push_back(&object.transform());
      homes_.push_back(object.transform().position());
    }
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>().referenceResolution = {1280, 720};
    canvasObject.AddComponent<RectTransform>();
    for (int i = 0; i < LABELS; ++i) {
      GameObject& label = GameObject::Create("Label");
      label.transform().SetParent(&canvasObject.transform(), false);
      auto& rect = label.AddComponent<RectTransform>();
      rect.setSizeDelta({300, 40});
      rect.setAnchoredPosition({(i % 4) * 300.0f - 450, (i / 4) * 120.0f - 240});
      auto& text = label.AddComponent<Text>();
      text.text = "Label " + std::to_string(i);
      text.fontSize = 28;
      labels_.push_back(&text);
    }
  }

  std::unique_ptr<SdlSystem> system_;
  std::unique_ptr<OffscreenTarget> target_;
  std::unique_ptr<SdlDrawing> drawing_;
  std::unique_ptr<Engine> engine_;
  std::vector<Transform*> sprites_;
  std::vector<glm::vec3> homes_;
  std::vector<Text*> labels_;
  std::uint64_t frame_ = 0;
};

RenderScene& scene() {
  static RenderScene built;
  return built;
}

double percentile99(const std::vector<double>& frames) {
  std::vector<double> sorted = frames;
  std::sort(sorted.begin(), sorted.end());
  const size_t index = static_cast<size_t>(0.99 * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted.empty() ? 0 : sorted[index];
}

void BM_FrameOf300SpritesAnd20LabelsInSoftware(benchmark::State& state) {
  RenderScene& s = scene();
  if (!s.ready()) {
    state.SkipWithError("no SDL, or the content has too few sprites (build the content first)");
    return;
  }
  for (auto _ : state) s.frame();
}
BENCHMARK(BM_FrameOf300SpritesAnd20LabelsInSoftware)
    ->Iterations(1)
    ->Repetitions(600)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", percentile99)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
