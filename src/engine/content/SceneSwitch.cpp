#include "engine/content/SceneSwitch.hpp"

#include "engine/content/ContentError.hpp"
#include "engine/content/ContentFile.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/services/Log.hpp"

namespace zapt {

std::filesystem::path SceneSwitch::fileOf(const std::string& name) const {
  // Names with a separator and the two dot names could lead out of the scene folder. They give an
  // empty path, which read() reports like a missing scene.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
    return {};
  std::filesystem::path file =
      engine_.config().contentDir / engine_.project().sceneFolder() / (name + ".json");
  if (!fitsFileSystem(file)) {
    throw ContentError(file.parent_path().string(), "", "",
                       "the scene name \"" + name + "\" is longer than the file system allows");
  }
  return file;
}

std::optional<Json> SceneSwitch::read(const std::string& name) const {
  const std::filesystem::path file = fileOf(name);
  if (file.empty() || !isContentFile(file)) return std::nullopt;
  return readContentFile(file);
}

// A scene that does not exist is no dead end: one line says so and the project's stand-in comes up.
void SceneSwitch::replaceMissing(std::string name) {
  // The name arrives by value because callers pass the one inside pending_, which this reset
  // destroys. Their Pending reference dangles afterwards, so they return at once.
  pending_.reset();
  const std::string& standIn = engine_.project().sceneWhenMissing();
  const bool goesOn = !standIn.empty() && standIn != name;
  Log::Error("Scene not found: " + name + (goesOn ? "; loading " + standIn : ""));
  if (!goesOn) return;
  request(standIn);
  apply();
}

void SceneSwitch::request(const std::string& name) { pending_ = Pending{name, nullptr, std::nullopt, 0}; }

std::shared_ptr<AsyncLoad> SceneSwitch::requestAsync(const std::string& name) {
  auto async = std::make_shared<AsyncLoad>();
  pending_ = Pending{name, async, std::nullopt, engine_.clock().unscaledTime()};
  return async;
}

void SceneSwitch::apply() {
  if (!pending_) return;
  if (pending_->async && !pending_->async->done_) {
    advanceBackgroundLoad(*pending_);
  } else {
    switchTo(*pending_);
  }
}

void SceneSwitch::advanceBackgroundLoad(Pending& p) {
  if (!p.doc) p.doc = read(p.name);
  if (!p.doc) {
    replaceMissing(p.name);
    return;
  }
  const double hold = engine_.project().minBackgroundLoadSeconds();
  const double shown = engine_.clock().unscaledTime() - p.requestedAt;
  if (GameTime::reached(shown, hold)) {
    // Only marks the load done. The switch waits for the next apply(), so the game has a frame in
    // which it can see isDone().
    p.async->done_ = true;
  } else {
    // With a hold of 2 s and 0.5 s shown, progress is 0.25.
    p.async->progress_ = static_cast<float>(shown / hold);
  }
}

void SceneSwitch::switchTo(Pending& p) {
  std::optional<Json> doc = p.doc ? std::move(p.doc) : read(p.name);
  // Copied because both the reset below and replaceMissing() destroy p.
  const std::string name = p.name;
  if (!doc) {
    replaceMissing(name);
    return;
  }
  // Cleared before the new scene wakes, so a load requested from one of its Awake calls stays
  // pending for the next frame.
  pending_.reset();
  engine_.replaceScene(*doc, fileOf(name).string(), engine_.project().buildIndexOf(name));
}

namespace {
SceneSwitch& sceneSwitch() { return Engine::current().sceneSwitch(); }

std::string nameAt(int buildIndex) {
  const auto& scenes = Engine::current().project().scenes();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
    Log::Write("No scene at build index " + std::to_string(buildIndex));
    return {};
  }
  return scenes[static_cast<size_t>(buildIndex)];
}
}  // namespace

void Scenes::Load(const std::string& name) { sceneSwitch().request(name); }

void Scenes::Load(int buildIndex) {
  const std::string name = nameAt(buildIndex);
  if (!name.empty()) Load(name);
}

std::shared_ptr<AsyncLoad> Scenes::LoadAsync(const std::string& name) {
  return sceneSwitch().requestAsync(name);
}

std::shared_ptr<AsyncLoad> Scenes::LoadAsync(int buildIndex) {
  const std::string name = nameAt(buildIndex);
  // A bad index still gives the caller an object to poll, but no pending change refers to it, so
  // it stays not done at progress 0.
  return name.empty() ? std::make_shared<AsyncLoad>() : LoadAsync(name);
}

int Scenes::activeBuildIndex() { return Engine::current().scene().buildIndex(); }
std::string Scenes::activeName() { return Engine::current().scene().name(); }
int Scenes::sceneCount() { return static_cast<int>(Engine::current().project().scenes().size()); }

}  // namespace zapt
