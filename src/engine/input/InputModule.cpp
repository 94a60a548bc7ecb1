/*
 * Turns reported events into key, touch, stick and focus state once per frame. An event that its
 * tracker refuses is parked in a queue for its stream and retried in later frames, ahead of newer
 * events of that stream. A key pressed and released between two frames thus shows as down in one
 * frame and up in the next.
 */
#include "engine/input/InputModule.hpp"

#include <utility>

#include "engine/app/ApplicationModule.hpp"
#include "engine/core/Engine.hpp"

namespace zapt {

namespace {
// Events of one key or one finger keep their order: once one waits, the later ones wait behind it.
long long streamOf(const InputEvent& e) {
  // Key values lie below KEY_COUNT, so adding it to the finger number keeps the two ranges apart:
  // finger 2 maps to 49. Stick and focus share -1, and as apply() accepts them at once, that
  // stream never waits.
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
      return static_cast<long long>(e.key);
    case InputEvent::Kind::TouchDown:
    case InputEvent::Kind::TouchMove:
    case InputEvent::Kind::TouchUp:
      return KEY_COUNT + static_cast<long long>(e.finger);
    default:
      return -1;
  }
}
}  // namespace

InputModule::InputModule(Engine& engine)
    : engine_(engine), horizontal_(Key::Left, Key::Right, Key::A, Key::D) {}

void InputModule::beginFrame() {
  // Pushed before take(), so the script's events count for this very frame and pass the filter
  // too.
  if (script_) script_->pushDue(engine_.clock().frameCount(), events_);
  // Edges are cleared before anything is applied, because press() and release() refuse against
  // edges of the current frame.
  keys_.beginFrame();
  touches_.beginFrame();
  applyWaiting();
  std::vector<InputEvent> arrived = events_.take();
  // Sees new arrivals only; waiting events went through it in the frame they came.
  if (arrivalFilter_) arrivalFilter_(arrived);
  for (const InputEvent& e : arrived) {
    const long long stream = streamOf(e);
    if (const auto held = waiting_.find(stream); held != waiting_.end()) {
      held->second.push_back(e);
    } else if (!apply(e)) {
      hold(stream, {e});
    }
  }
  horizontal_.update(keys_, stick_, engine_.clock().unscaledDeltaTime());
}

// Each waiting stream moves on by at least one event a frame, so a long backlog costs its length
// once, not once a frame.
void InputModule::applyWaiting() {
  // Both containers are emptied first because hold() refills them during the loop, and emplace()
  // would ignore a queue whose stream was still present.
  const std::vector<long long> order = std::exchange(heldOrder_, {});
  auto waiting = std::exchange(waiting_, {});
  for (const long long stream : order) {
    std::deque<InputEvent>& queue = waiting[stream];
    while (!queue.empty() && apply(queue.front())) queue.pop_front();
    if (!queue.empty()) hold(stream, std::move(queue));
  }
}

void InputModule::hold(long long stream, std::deque<InputEvent> events) {
  heldOrder_.push_back(stream);
  waiting_.emplace(stream, std::move(events));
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
