#pragma once
#include "engine/anim/StateHook.hpp"

// Placed on explosion states: when the state ends, the hook removes itself and the object stays.
class explosion_desaparece : public zapt::StateHook {
 public:
  void OnStateExit(zapt::Animator& animator, const zapt::AnimatorStateInfo& state) override;
};
