/*
 * Sets up the services, an empty first scene and the modules, then runs one frame per tick() until
 * it is destroyed. Game code reaches the single instance through current(). Each tick moves the
 * clock, then runs fixed steps, Start, Update, sequences, delayed calls, LateUpdate and rendering.
 * Due destroys and the pending scene change come after these, so the frame's component loops are
 * not walking a scene that is being replaced.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/content/ContentError.hpp"
#include "engine/content/ContentFile.hpp"
#include "engine/content/ObjectReader.hpp"
#include "engine/content/SceneSwitch.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/DataFolder.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/services/PrefsStore.hpp"
#include "engine/services/Random.hpp"
#include "engine/services/TextFile.hpp"

namespace zapt {

namespace {
Engine* running = nullptr;
// A stalled frame replays at most this many physics steps.
constexpr int MAX_FIXED_STEPS_PER_FRAME = 5;

Project loadProject(const std::filesystem::path& contentDir, const std::string& build) {
  const std::filesystem::path file = contentDir / "project.json";
  Project project = std::filesystem::exists(file) ? Project::load(file) : Project();
  project.useBuild(build);
  return project;
}
}  // namespace

std::vector<EngineModuleFactory>& EngineModuleFactory::all() {
  // Function-local so that module registrations running during static initialization can use it
  // whatever the order of the source files.
  static std::vector<EngineModuleFactory> factories;
  return factories;
}

Engine& Engine::current() {
  if (!running) throw std::logic_error("no Engine is running");
  return *running;
}

bool Engine::exists() { return running != nullptr; }

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      project_(loadProject(config_.contentDir, config_.build)),
      resources_(config_.contentDir) {
  // Throwing here leaves the first engine registered: the destructor of a half-constructed object
  // does not run, so `running` is not cleared.
  if (running) throw std::logic_error("only one Engine runs at a time");
  running = this;
  // A fresh start of the application: every class-wide field back to its initial value.
  ClassWideReset::resetAll();
  Project::bind(&project_);
  Resources::bind(&resources_);
  Time::bind(&clock_);
  clock_.setFixedDeltaTime(project_.fixedTimestep());
  dataFolder_ = std::make_unique<DataFolder>(config_.dataDir.empty() ? DataFolder::ForUser()
                                                                     : DataFolder(config_.dataDir));
  prefs_ = std::make_unique<PrefsStore>(*dataFolder_);
  Prefs::bind(prefs_.get());
  TextFile::bind(dataFolder_.get());
  // Without a chosen seed every start is a new game; the log keeps the seed so it can be replayed.
  seed_ = config_.seed ? *config_.seed : Random::SystemSeed();
  Random::InitState(static_cast<int>(seed_));
  Log::Write("Random seed " + std::to_string(seed_));
  // A nameless scene with build index -1 keeps scene() valid until the first load.
  scene_ = std::make_unique<Scene>("", -1, true);
  Scene::setCurrent(scene_.get());
  sceneSwitch_ = std::make_unique<SceneSwitch>(*this);
  // Sorts a copy, so the registry keeps its registration order. The sort is stable, which lets
  // modules of equal order be created in the order they registered.
  auto factories = EngineModuleFactory::all();
  std::stable_sort(factories.begin(), factories.end(),
                   [](const auto& a, const auto& b) { return a.order < b.order; });
  for (const auto& f : factories) modules_.push_back(f.create(*this));
  moduleLookups_.forget();  // a module asking for another while they were made may have found none
}

Engine::~Engine() {
  // Unloaded while modules, services and current() still work, since callbacks of the departing
  // objects may use them. `running` is cleared last for the same reason.
  scene_->unload();
  sequences_.stopEverything();
  delayedCalls_.clear();
  scene_.reset();
  // Templates go before the modules they may hold handles into.
  resources_.clear();
  modules_.clear();
  moduleLookups_.forget();
  Prefs::bind(nullptr);
  TextFile::bind(nullptr);
  Time::bind(nullptr);
  Resources::bind(nullptr);
  Project::bind(nullptr);
  Scene::setCurrent(nullptr);
  running = nullptr;
}

EngineModule& Engine::addModule(std::unique_ptr<EngineModule> module) {
  modules_.push_back(std::move(module));
  // A lookup made earlier may have stored null for the type just added.
  moduleLookups_.forget();
  return *modules_.back();
}

template <class F>
void Engine::forEachLive(F&& call, bool startedOnly) {
  scene_->forEachObject([&](GameObject& object) {
    if (!object.live_) return;
    // By index: a callback may add components to its own object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component& c = *object.components_[i];
      if (c.live_ && (c.started_ || !startedOnly)) call(c);
      // A callback can deactivate its own object, and the remaining components must then get no
      // call this round.
      if (!object.live_) break;
    }
  });
}

void Engine::runStarts() {
  forEachLive(
      [](Component& c) {
        if (!c.started_) {
          // Set first, so Start is delivered once. Components that went live during Update are
          // picked up by the next tick's runStarts(), and their first FixedUpdate comes a frame
          // after their Start because fixed steps run earlier in the tick.
          c.started_ = true;
          c.Start();
        }
      },
      false);
}

void Engine::fixedSteps() {
  int steps = 0;
  while (steps < MAX_FIXED_STEPS_PER_FRAME && clock_.takeFixedStep()) {
    // While this is set, deltaTime() returns the fixed step, so the same code works in FixedUpdate
    // and Update.
    clock_.setInFixedStep(true);
    forEachLive([](Component& c) { c.FixedUpdate(); }, true);
    for (auto& m : modules_) m->fixedStep(clock_.fixedDeltaTime());
    clock_.setInFixedStep(false);
    ++steps;
  }
  // After a 0.5 s stall with a step of 0.02, five steps use 0.1 and the remaining 0.4 is cut to
  // 0.02, one step for the next frame.
  if (steps == MAX_FIXED_STEPS_PER_FRAME) clock_.dropBacklog();
}

void Engine::tick(double realDt) {
  clock_.beginFrame(frameTimeFilter_ ? frameTimeFilter_(realDt) : realDt);
  for (auto& m : modules_) m->beginFrame();
  fixedSteps();
  runStarts();
  forEachLive([](Component& c) { c.Update(); }, true);
  sequences_.resumeFrameWaits();
  delayedCalls_.runDue();
  for (auto& m : modules_) m->afterUpdate(clock_.deltaTime());
  forEachLive([](Component& c) { c.LateUpdate(); }, true);
  for (auto& m : modules_) m->render();
  sequences_.resumeEndOfFrame();
  scene_->applyDueDestroys(clock_.time());
  sceneSwitch_->apply();
  for (auto& m : modules_) m->endFrame();
}

void Engine::replaceScene(const Json& sceneDoc, const std::string& file, int buildIndex) {
  // Read before anything is torn down, so an exception here leaves the old scene running.
  const std::string name = ObjectReader::sceneName(sceneDoc, file);
  for (auto& m : modules_) m->sceneUnloading();
  scene_->unload();
  auto next = std::make_unique<Scene>(name, buildIndex, true);
  // The current pointer moves first, because the assignment below destroys the old scene.
  Scene::setCurrent(next.get());
  scene_ = std::move(next);
  ObjectReader reader(*scene_, file);
  const std::vector<GameObject*> roots = reader.buildScene(sceneDoc);
  reader.resolveFields();
  // Waking comes last, so the first Awake already finds every root built and the fields resolved.
  for (GameObject* root : roots) scene_->wake(*root);
}

void Engine::loadScene(const std::string& name) {
  const std::filesystem::path file = sceneSwitch_->fileOf(name);
  if (file.empty() || !isContentFile(file)) {
    throw ContentError(file.empty() ? name : file.string(), "", "", "no such scene");
  }
  replaceScene(readContentFile(file), file.string(), project_.buildIndexOf(name));
}

void Engine::loadSceneFile(const std::filesystem::path& file) {
  const Json doc = readContentFile(file);
  replaceScene(doc, file.string(), project_.buildIndexOf(ObjectReader::sceneName(doc, file.string())));
}

}  // namespace zapt
