#pragma once
#include <optional>
#include <vector>

#include "engine/core/EngineModule.hpp"
#include "engine/input/InputAxis.hpp"
#include "engine/input/InputEvents.hpp"
#include "engine/input/KeyStates.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/input/TouchTracker.hpp"

namespace zapt {

class Engine;

// Samples the reported input at the start of each frame (frame step 1): keys, touches, the
// Horizontal axis, focus changes. Read through Input.
class InputModule : public EngineModule {
 public:
  explicit InputModule(Engine& engine);

  void beginFrame() override;

  // Where backends report.
  InputEvents& events() { return events_; }
  // Events of the script are reported at the start of their frames.
  void setScript(ScriptedInput script) { script_ = std::move(script); }

  const KeyStates& keys() const { return keys_; }
  const std::vector<Touch>& touches() const { return touches_.touches(); }
  const InputAxis& horizontal() const { return horizontal_; }

 private:
  // False when the event must wait for the next frame.
  bool apply(const InputEvent& event);

  Engine& engine_;
  InputEvents events_;
  std::vector<InputEvent> waiting_;
  std::optional<ScriptedInput> script_;
  KeyStates keys_;
  TouchTracker touches_;
  InputAxis horizontal_;
  float stick_ = 0;
};

}  // namespace zapt
