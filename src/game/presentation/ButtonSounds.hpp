#pragma once
#include "engine/core/EngineModule.hpp"

namespace zapt {
class Engine;
}

// Every button that was pressed in the frame plays its press sound, whatever pressed it (a touch,
// a key through the menus' focus). Runs in the render step, once the frame's presses are all in.
class ButtonSounds : public zapt::EngineModule {
 public:
  explicit ButtonSounds(zapt::Engine&) {}

  void render() override;
};
