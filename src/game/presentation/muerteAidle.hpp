#pragma once
#include "engine/anim/StateHook.hpp"

// Brings a character back from its death animation to idle.
class muerteAidle : public zapt::StateHook {
 public:
  void OnStateUpdate(zapt::Animator& animator, const zapt::AnimatorStateInfo& state) override;
};
