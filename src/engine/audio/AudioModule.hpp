#pragma once
#include "engine/core/EngineModule.hpp"

namespace zapt {

class AudioBackend;
class Engine;

// Moves the playback positions of the running scene's enabled audio sources on by the unscaled frame
// time at the start of each frame (step 1), so the frame's Update reads where the sound is. Holds the
// sound backend; with none (headless) only the positions are kept.
class AudioModule : public EngineModule {
 public:
  explicit AudioModule(Engine& engine) : engine_(engine) {}

  void beginFrame() override;

  // The backend must outlive the engine, or be unset first: sources stop as their scene unloads.
  void setBackend(AudioBackend* backend) { backend_ = backend; }
  AudioBackend* backend() const { return backend_; }

 private:
  Engine& engine_;
  AudioBackend* backend_ = nullptr;
};

}  // namespace zapt
