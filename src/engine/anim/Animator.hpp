#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/AnimatorStateInfo.hpp"
#include "engine/core/Component.hpp"

namespace zapt {

class Sprite;
class StateHook;

// Plays an animator controller on its object: parameters, the current state, transitions, state hooks,
// the sprite the state's current frame shows on the object's SpriteRenderer (or its UI Image), and the
// state's tracks (positions, scale, rotation, alpha of the object and those below it). Advances in scaled
// time after Update (AnimationModule). Like the classic animator, it starts again from its default state each
// time it is enabled.
class Animator : public Component {
 public:
  AnimatorController* controller() const { return controller_; }
  // A new controller starts from its default state with every parameter at its default.
  void setController(AnimatorController* controller);

  // Multiplies every state's own speed; 0 holds the animation where it is.
  float speed = 1;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // A trigger stays set until a transition that needs it fires, or until it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // Back to the default state, parameters at their defaults, fresh hook instances.
  void Rebind();

  // Layer 0 is the only layer.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  // The sprite the current frame shows; empty without a controller or for a state without frames.
  const std::string& currentSpriteName() const;
  std::string stateName() const;
  float normalizedTime() const { return static_cast<float>(normalizedTime_); }

  void OnEnable() override;

  // One frame of `dt` seconds of game time: advance, take at most one transition, call the hooks, and
  // give the object's sprite renderer the frame's sprite.
  void advance(double dt);

 private:
  using HookList = std::vector<std::shared_ptr<StateHook>>;
  using HookCall = void (StateHook::*)(Animator&, const AnimatorStateInfo&);

  const AnimatorController::State& state() const { return controller_->states[static_cast<size_t>(state_)]; }
  int parameter(std::string_view name, AnimatorController::ParameterType type) const;
  const AnimatorController::Transition* readyTransition(double previousTime) const;
  bool holds(const AnimatorController::Transition& transition, double previousTime) const;
  bool exitTimeReached(double exitTime, double previousTime) const;
  void take(const AnimatorController::Transition& transition);
  void step(double dt);
  // False when a hook rebound the animator during the calls.
  bool callHooks(HookCall call);
  void showFrame();
  // The sprite slot the frames go to: the object's sprite renderer, else its UI image.
  Sprite** shownSprite() const;
  void applyTracks();

  AnimatorController* controller_ = nullptr;
  std::vector<char> values_;     // by parameter: a bool's value, or whether a trigger is set
  std::vector<HookList> hooks_;  // by state
  int state_ = 0;
  double normalizedTime_ = 0;
  bool entered_ = false;
  std::uint64_t binding_ = 0;
};

}  // namespace zapt
