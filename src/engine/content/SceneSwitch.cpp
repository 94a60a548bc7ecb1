#include "engine/content/SceneSwitch.hpp"

#include "engine/content/ContentFile.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/Log.hpp"

namespace zapt {

namespace {
// Sums of frame times land a hair short of a whole hold.
constexpr double kHoldSlack = 1e-9;
}  // namespace

std::filesystem::path SceneSwitch::fileOf(const std::string& name) const {
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
    return {};
  return engine_.config().contentDir / engine_.project().sceneFolder() / (name + ".json");
}

std::optional<Json> SceneSwitch::read(const std::string& name) const {
  const std::filesystem::path file = fileOf(name);
  if (file.empty() || !std::filesystem::is_regular_file(file)) {
    Log::Write("Scene not found: " + name);
    return std::nullopt;
  }
  return readContentFile(file);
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
    pending_.reset();
    return;
  }
  const double hold = engine_.project().minBackgroundLoadSeconds();
  const double shown = engine_.clock().unscaledTime() - p.requestedAt;
  if (shown + kHoldSlack >= hold) {
    p.async->done_ = true;
  } else {
    p.async->progress_ = static_cast<float>(shown / hold);
  }
}

void SceneSwitch::switchTo(Pending& p) {
  std::optional<Json> doc = p.doc ? std::move(p.doc) : read(p.name);
  const std::string name = p.name;
  pending_.reset();
  if (doc) engine_.replaceScene(*doc, fileOf(name).string(), engine_.project().buildIndexOf(name));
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
  return name.empty() ? std::make_shared<AsyncLoad>() : LoadAsync(name);
}

int Scenes::activeBuildIndex() { return Engine::current().scene().buildIndex(); }
std::string Scenes::activeName() { return Engine::current().scene().name(); }
int Scenes::sceneCount() { return static_cast<int>(Engine::current().project().scenes().size()); }

}  // namespace zapt
