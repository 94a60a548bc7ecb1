#pragma once
#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {

// An engine whose input the test reports itself, as a backend would.
class InputTest : public EngineTest {
 protected:
  InputEvents& events() { return engine().module<InputModule>()->events(); }
  void script(const char* json) {
    engine().module<InputModule>()->setScript(ScriptedInput::parse(Json::parse(json), "script.json"));
  }
};

}  // namespace zapt::testing
