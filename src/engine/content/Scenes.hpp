#pragma once
#include <memory>
#include <string>

namespace zapt {

// A background scene load: done once the new scene is ready; the switch follows at the end of
// the frame that sees it done.
class AsyncLoad {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.0f; }

 private:
  friend class SceneSwitch;
  bool done_ = false;
};

// Scene loading as the game calls it. Loads take effect at the end of the current frame.
class Scenes {
 public:
  static void Load(const std::string& name);
  static void Load(int buildIndex);
  static std::shared_ptr<AsyncLoad> LoadAsync(const std::string& name);
  static std::shared_ptr<AsyncLoad> LoadAsync(int buildIndex);

  static int activeBuildIndex();
  static std::string activeName();
  // Scenes in the build list in use.
  static int sceneCount();
};

}  // namespace zapt
