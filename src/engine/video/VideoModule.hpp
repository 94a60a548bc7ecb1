#pragma once
#include <vector>

#include "engine/core/EngineModule.hpp"

namespace zapt {

class Engine;
class VideoBackend;
class VideoPlayer;

// Runs the time of the running scene's enabled video players by the scaled frame time at the start of
// each frame (step 1), then marks the clips that became ready as prepared. Holds the decoder backend;
// with none (headless) a clip is ready once its file exists.
class VideoModule : public EngineModule {
 public:
  explicit VideoModule(Engine& engine) : engine_(engine) {}

  void beginFrame() override;

  // The backend must outlive the engine, or be unset first: players stop as their scene unloads.
  void setBackend(VideoBackend* backend) { backend_ = backend; }
  VideoBackend* backend() const { return backend_; }
  // The active, enabled players of the running scene, for the runtime to draw.
  std::vector<VideoPlayer*> players() const;

 private:
  Engine& engine_;
  VideoBackend* backend_ = nullptr;
};

}  // namespace zapt
