/*
 * Clears asesino and sets idle on each update of the hooked state, so a value set elsewhere is
 * overwritten at the next update.
 */
#include "game/presentation/tristeDeidle.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/anim/StateHookRegistry.hpp"

void tristeDeidle::OnStateUpdate(zapt::Animator& animator, const zapt::AnimatorStateInfo&) {
  animator.SetBool("asesino", false);
  animator.SetBool("idle", true);
}

ZAPT_STATE_HOOK(tristeDeidle);
