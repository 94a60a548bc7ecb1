#include "engine/input/InputModule.hpp"

#include <algorithm>
#include <utility>

#include "engine/app/ApplicationModule.hpp"
#include "engine/core/Engine.hpp"

namespace zapt {

namespace {
// Events of one key or one finger keep their order: once one waits, the later ones wait behind it.
long long streamOf(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
      return static_cast<long long>(e.key);
    case InputEvent::Kind::TouchDown:
    case InputEvent::Kind::TouchMove:
    case InputEvent::Kind::TouchUp:
      return kKeyCount + static_cast<long long>(e.finger);
    default:
      return -1;
  }
}
}  // namespace

InputModule::InputModule(Engine& engine)
    : engine_(engine), horizontal_(Key::Left, Key::Right, Key::A, Key::D) {}

void InputModule::beginFrame() {
  if (script_) script_->pushDue(engine_.clock().frameCount(), events_);
  keys_.beginFrame();
  touches_.beginFrame();
  std::vector<InputEvent> pending = std::exchange(waiting_, {});
  for (InputEvent& e : events_.take()) pending.push_back(e);
  std::vector<long long> held;
  for (const InputEvent& e : pending) {
    const long long stream = streamOf(e);
    if (std::find(held.begin(), held.end(), stream) != held.end() || !apply(e)) {
      waiting_.push_back(e);
      held.push_back(stream);
    }
  }
  horizontal_.update(keys_, stick_, engine_.clock().unscaledDeltaTime());
}

bool InputModule::apply(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
      return keys_.press(e.key);
    case InputEvent::Kind::KeyUp:
      return keys_.release(e.key);
    case InputEvent::Kind::TouchDown:
      return touches_.down(e.finger, e.position);
    case InputEvent::Kind::TouchMove:
      touches_.move(e.finger, e.position);
      return true;
    case InputEvent::Kind::TouchUp:
      return touches_.up(e.finger, e.position);
    case InputEvent::Kind::Stick:
      stick_ = e.value;
      return true;
    case InputEvent::Kind::Focus:
      if (!e.focused) touches_.cancelAll();
      engine_.module<ApplicationModule>()->setFocus(e.focused);
      return true;
  }
  return true;
}

}  // namespace zapt

ZAPT_ENGINE_MODULE(zapt::InputModule, 10);
