#pragma once
#include <memory>
#include <string>

namespace zapt {

// A background scene load: done once the new scene is ready and the project's minimum loading
// time (real time, whatever the time scale) has passed since the request, so a loading picture
// stays up long enough to be seen; the switch follows at the end of the frame that sees it done.
class AsyncLoad {
 public:
  bool isDone() const { return done_; }
  // 0 until the scene is read, then rises with the hold; 1 only once done.
  float progress() const { return done_ ? 1.0f : progress_; }

 private:
  friend class SceneSwitch;
  bool done_ = false;
  float progress_ = 0.0f;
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
