/*
 * Runs a controller's state machine for one object. Rebinding resets the parameter values, hook
 * instances and current state; each advance then moves normalized time, takes at most one
 * transition, and writes the resulting state's sprite and tracks. Setters only change stored
 * parameter values, so their effect waits until a step tests the transitions. Hooks may rebind the
 * animator while it is stepping, and a changed binding number tells the running calls to stop.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/ControllerReader.hpp"
#include "engine/anim/StateHook.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Log.hpp"
#include "engine/ui/Image.hpp"

namespace zapt {

namespace {
// Normalized time summed frame by frame lands a hair short of an exit time it has reached.
constexpr double EXIT_SLACK = 1e-9;
const char* parameterTypeName(AnimatorController::ParameterType type) {
  return type == AnimatorController::ParameterType::Bool ? "bool" : "trigger";
}
}  // namespace

void Animator::setController(AnimatorController* controller) {
  controller_ = controller;
  Rebind();
}

void Animator::Rebind() {
  // Changed on every rebind, even one without a controller, so that a hook call in progress can
  // tell that the lists under it were replaced.
  ++binding_;
  values_.clear();
  hooks_.clear();
  state_ = 0;
  normalizedTime_ = 0;
  entered_ = false;
  if (!controller_) return;
  for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
  // Each animator gets its own hook instances, one list per state in the controller's order, so a
  // state index also picks its hooks.
  ControllerReader reader(Resources::current(), controller_->path());
  for (const auto& s : controller_->states) {
    HookList& list = hooks_.emplace_back();
    for (const auto& hook : s.hooks) list.push_back(reader.instantiate(hook));
  }
  state_ = controller_->defaultState;
}

int Animator::parameter(std::string_view name, AnimatorController::ParameterType type) const {
  if (!controller_) {
    Log::Write("Animator is not playing an AnimatorController");
    return -1;
  }
  const int index = controller_->parameterIndex(name);
  if (index < 0) {
    Log::Write("Parameter '" + std::string(name) + "' does not exist.");
  } else if (controller_->parameters[static_cast<size_t>(index)].type != type) {
    Log::Write("Parameter '" + std::string(name) + "' is not a " + parameterTypeName(type) + ".");
    return -1;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const int p = parameter(name, AnimatorController::ParameterType::Bool); p >= 0) values_[p] = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int p = parameter(name, AnimatorController::ParameterType::Bool);
  return p >= 0 && values_[p];
}

void Animator::SetTrigger(std::string_view name) {
  if (const int p = parameter(name, AnimatorController::ParameterType::Trigger); p >= 0) values_[p] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (const int p = parameter(name, AnimatorController::ParameterType::Trigger); p >= 0) values_[p] = false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  if (layerIndex != 0) {
    Log::Write("Invalid layer index " + std::to_string(layerIndex));
    return {};
  }
  if (!controller_) return {};
  return {state().name, static_cast<float>(state().length()), static_cast<float>(normalizedTime_),
          state().loop};
}

const std::string& Animator::currentSpriteName() const {
  static const std::string none;
  return controller_ ? state().frameAt(normalizedTime_) : none;
}

std::string Animator::stateName() const { return controller_ ? state().name : std::string(); }

void Animator::OnEnable() { Rebind(); }

void Animator::advance(double dt) {
  if (!controller_) return;
  step(dt);
  showFrame();
  applyTracks();
}

void Animator::step(double dt) {
  const bool entering = !entered_;
  // Set before the enter hooks run: if one of them rebinds, the false that Rebind writes survives
  // and the next step enters the new state.
  entered_ = true;
  if (entering && !callHooks(&StateHook::OnStateEnter)) return;
  const double previousTime = normalizedTime_;
  // The length is the time of one play, so 0.1 s of a 0.5 s state adds 0.2. A negative speed
  // counts as 0.
  normalizedTime_ += dt * std::max(0.0f, speed) / state().length();
  // Transitions are tested on the entering frame too. The update hooks run only on a later frame
  // in which no transition fires.
  if (const AnimatorController::Transition* transition = readyTransition(previousTime)) {
    take(*transition);
  } else if (!entering) {
    callHooks(&StateHook::OnStateUpdate);
  }
}

const AnimatorController::Transition* Animator::readyTransition(double previousTime) const {
  // Transitions from any state are tried before the current state's own, each group in list order,
  // and the first that holds wins.
  for (const auto& t : controller_->transitions) {
    if (t.from == AnimatorController::ANY_STATE && (t.to != state_ || t.canTransitionToSelf) &&
        holds(t, previousTime)) {
      return &t;
    }
  }
  for (const auto& t : controller_->transitions) {
    if (t.from == state_ && holds(t, previousTime)) return &t;
  }
  return nullptr;
}

bool Animator::holds(const AnimatorController::Transition& transition, double previousTime) const {
  if (transition.exitTime && !exitTimeReached(*transition.exitTime, previousTime)) return false;
  // With no conditions, all_of is true and the exit time alone decides.
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const auto& c) { return static_cast<bool>(values_[c.parameter]) == c.value; });
}

bool Animator::exitTimeReached(double exitTime, double previousTime) const {
  // Below 1 in a looping state the exit comes round once per loop, as the time crosses it.
  if (state().loop && exitTime < 1) {
    // With exit time 0.75, going from 0.7 to 0.8 raises the floor from -1 to 0 and fires; 0.8 to
    // 0.9 stays at 0 and does not. The next crossing is at 1.75.
    return std::floor(normalizedTime_ - exitTime + EXIT_SLACK) >
           std::floor(previousTime - exitTime + EXIT_SLACK);
  }
  // Once reached it stays reached, so a condition that turns true later can still fire.
  return normalizedTime_ + EXIT_SLACK >= exitTime;
}

void Animator::take(const AnimatorController::Transition& transition) {
  // Only the triggers this transition names are used up; others stay set, and bools keep their
  // value.
  for (const auto& c : transition.conditions) {
    if (controller_->parameters[c.parameter].type == AnimatorController::ParameterType::Trigger) {
      values_[c.parameter] = false;
    }
  }
  const int next = transition.to;
  // The exit hooks still see the old state. If one rebinds, the state Rebind chose must stand, so
  // the move is dropped.
  if (!callHooks(&StateHook::OnStateExit)) return;
  state_ = next;
  normalizedTime_ = 0;
  callHooks(&StateHook::OnStateEnter);
}

void Animator::showFrame() {
  const std::string& frame = currentSpriteName();
  if (frame.empty()) return;
  Sprite** shown = shownSprite();
  if (!shown || (*shown && (*shown)->name() == frame)) return;
  *shown = Resources::Load<Sprite>(frame);
  if (!*shown) Log::Write("Animator: no sprite " + frame + " for state " + state().name);
}

Sprite** Animator::shownSprite() const {
  if (auto* renderer = GetComponent<SpriteRenderer>()) return &renderer->sprite;
  if (auto* image = GetComponent<Image>()) return &image->sprite;
  return nullptr;
}

void Animator::applyTracks() {
  const double seconds = state().secondsAt(normalizedTime_);
  for (const AnimationTrack& track : state().tracks) track.apply(gameObject(), seconds);
}

bool Animator::callHooks(HookCall call) {
  // Kept to compare after each hook: once the binding differs, the remaining hooks belong to
  // replaced lists and are not called.
  const std::uint64_t binding = binding_;
  const int stateIndex = state_;
  // A copy: a hook may rebind the animator, which replaces the lists, while it runs.
  const HookList hooks = hooks_[static_cast<size_t>(stateIndex)];
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
  for (const auto& hook : hooks) {
    if (!hook->destroyed()) ((*hook).*call)(*this, info);
    if (binding_ != binding) return false;
  }
  // Destroyed hooks are dropped only after the loop, and only while the binding is unchanged, as
  // the index would otherwise point into new lists.
  std::erase_if(hooks_[static_cast<size_t>(stateIndex)], [](const auto& hook) { return hook->destroyed(); });
  return true;
}

ZAPT_COMPONENT(Animator, PROPERTY(controller, controller, setController), FIELD(speed),
               SHOWN(state, stateName), SHOWN(normalizedTime, normalizedTime));

}  // namespace zapt
