#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Project.hpp"
#include "engine/content/ReadContext.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/ClassWide.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/EngineModule.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TypeLookups.hpp"
#include "engine/sequence/DelayedCalls.hpp"
#include "engine/sequence/SequenceRunner.hpp"

namespace zapt {

class DataFolder;
class PrefsStore;
class SceneSwitch;

struct EngineConfig {
  std::filesystem::path contentDir;  // project.json, scenes/, resources/ and fonts/
  std::filesystem::path dataDir;     // empty: the per-user application data folder
  std::optional<std::uint32_t> seed;
  std::string build = "main";
};

// Owns the running scene, the clock, the modules and the services; tick() runs one frame.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& current();
  static bool exists();

  void tick(double realDt);
  // Sees each frame's real time step before the frame runs and gives the one it runs with (a run
  // being recorded or replayed); none: the real one.
  void setFrameTimeFilter(std::function<double(double)> filter) { frameTimeFilter_ = std::move(filter); }
  // The seed the random numbers started from.
  std::uint32_t seed() const { return seed_; }

  // Immediate loads, for the start of the run; during the game use Scenes::Load.
  void loadScene(const std::string& name);
  void loadSceneFile(const std::filesystem::path& file);

  Scene& scene() { return *scene_; }
  const Project& project() const { return project_; }
  Resources& resources() { return resources_; }
  Clock& clock() { return clock_; }
  SequenceRunner& sequences() { return sequences_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  SceneSwitch& sceneSwitch() { return *sceneSwitch_; }
  const EngineConfig& config() const { return config_; }

  // Asked every frame (the input, the audio device): the answer is kept until a module is added.
  template <class M>
  M* module() const {
    return moduleLookups_.get<M>([this]() -> M* {
      for (const auto& m : modules_) {
        if (auto* found = dynamic_cast<M*>(m.get())) return found;
      }
      return nullptr;
    });
  }
  // Backends add their own modules (drawing, the audio device) after construction.
  EngineModule& addModule(std::unique_ptr<EngineModule> module);

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Replaces the running scene with one built from a scene document (end of frame or boot).
  void replaceScene(const Json& sceneDoc, const std::string& file, int buildIndex);

 private:
  template <class F>
  void forEachLive(F&& call, bool startedOnly);
  void runStarts();
  void fixedSteps();

  EngineConfig config_;
  Project project_;
  Resources resources_;
  Clock clock_;
  SequenceRunner sequences_;
  DelayedCalls delayedCalls_;
  std::unique_ptr<DataFolder> dataFolder_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<SceneSwitch> sceneSwitch_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  TypeLookups moduleLookups_;
  bool quitRequested_ = false;
  std::function<double(double)> frameTimeFilter_;
  std::uint32_t seed_ = 0;
};

}  // namespace zapt
