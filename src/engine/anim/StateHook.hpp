#pragma once
#include "engine/core/Object.hpp"

namespace zapt {

class Animator;
struct AnimatorStateInfo;

// Code attached to a state of an animator controller (named in the controller file, registered with
// ZAPT_STATE_HOOK). Each animator has its own instance per state. Entry, every later frame in the
// state, and exit each get a call, after the animator has advanced.
class StateHook : public Object {
 public:
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

  bool destroyed() const { return destroyed_; }

 private:
  friend void Destroy(StateHook* hook);
  bool destroyed_ = false;
};

// The hook gets no more calls; its animator drops it once the current call returns, so a hook may
// destroy itself. The animated object stays. Rebind brings a fresh instance back.
void Destroy(StateHook* hook);

}  // namespace zapt
