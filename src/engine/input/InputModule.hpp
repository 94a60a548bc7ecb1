#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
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
  // Sees, and may replace, the events that arrived for each frame before they are taken in (a run
  // being recorded or replayed).
  void setArrivalFilter(std::function<void(std::vector<InputEvent>&)> filter) {
    arrivalFilter_ = std::move(filter);
  }

  const KeyStates& keys() const { return keys_; }
  const std::vector<Touch>& touches() const { return touches_.touches(); }
  const InputAxis& horizontal() const { return horizontal_; }

 private:
  // False when the event must wait for the next frame.
  bool apply(const InputEvent& event);
  void applyWaiting();
  void hold(long long stream, std::deque<InputEvent> events);

  Engine& engine_;
  InputEvents events_;
  // Events of one key or one finger keep their order: once one waits, the later ones wait behind
  // it. The streams are taken up in the order they began to wait.
  std::unordered_map<long long, std::deque<InputEvent>> waiting_;
  std::vector<long long> heldOrder_;
  std::optional<ScriptedInput> script_;
  std::function<void(std::vector<InputEvent>&)> arrivalFilter_;
  KeyStates keys_;
  TouchTracker touches_;
  InputAxis horizontal_;
  float stick_ = 0;
};

}  // namespace zapt
