/*
 * Clears "muerte" and sets "idle" on every update of its state, not just once on entry.
 */
#include "game/presentation/muerteAidle.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/anim/StateHookRegistry.hpp"

void muerteAidle::OnStateUpdate(zapt::Animator& animator, const zapt::AnimatorStateInfo&) {
  animator.SetBool("muerte", false);
  animator.SetBool("idle", true);
}

ZAPT_STATE_HOOK(muerteAidle);
