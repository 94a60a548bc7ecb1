#pragma once
#include "engine/anim/StateHook.hpp"

// Brings a character back from its killer pose to idle.
class tristeDeidle : public zapt::StateHook {
 public:
  void OnStateUpdate(zapt::Animator& animator, const zapt::AnimatorStateInfo& state) override;
};
