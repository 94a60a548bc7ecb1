#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ClassWide.hpp"

namespace zapt {

class Engine;

// A part of the platform with its own work in the frame (input, physics, animation, audio...).
// Modules register with ZAPT_ENGINE_MODULE and every Engine creates one of each, in `order`.
class EngineModule {
 public:
  virtual ~EngineModule() = default;

  virtual void beginFrame() {}                // step 1, after the clock moved
  virtual void fixedStep(double /*dt*/) {}    // step 2, after every FixedUpdate of the step
  virtual void afterUpdate(double /*dt*/) {}  // step 5, scaled frame time
  virtual void render() {}                    // step 6, after LateUpdate
  virtual void endFrame() {}                  // step 7, after destroys and a scene change
  virtual void sceneUnloading() {}            // the old scene's objects are about to go
};

struct EngineModuleFactory {
  int order;
  std::function<std::unique_ptr<EngineModule>(Engine&)> create;
  static std::vector<EngineModuleFactory>& all();
};

struct EngineModuleRegistration {
  EngineModuleRegistration(int order, std::function<std::unique_ptr<EngineModule>(Engine&)> create) {
    EngineModuleFactory::all().push_back({order, std::move(create)});
  }
};

}  // namespace zapt

// ZAPT_ENGINE_MODULE(Physics2D, 20): built with Physics2D(Engine&); lower orders run first.
#define ZAPT_ENGINE_MODULE(Cls, order)                                               \
  static const ::zapt::EngineModuleRegistration ZAPT_CONCAT(zapt_module_, __LINE__)( \
      order, [](::zapt::Engine& engine) -> std::unique_ptr<::zapt::EngineModule> {   \
        return std::make_unique<Cls>(engine);                                        \
      })
