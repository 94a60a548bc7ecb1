#pragma once
#include "engine/core/EngineModule.hpp"

namespace zapt {

class Engine;

// Advances every active, enabled animator of the running scene by the scaled frame time, after Update
// (frame step 5).
class AnimationModule : public EngineModule {
 public:
  explicit AnimationModule(Engine& engine) : engine_(engine) {}

  void afterUpdate(double dt) override;

 private:
  Engine& engine_;
};

}  // namespace zapt
