/*
 * Passes the hook itself to Destroy on state exit, ignoring both arguments.
 */
#include "game/presentation/explosion_desaparece.hpp"

#include "engine/anim/StateHookRegistry.hpp"

void explosion_desaparece::OnStateExit(zapt::Animator&, const zapt::AnimatorStateInfo&) {
  zapt::Destroy(this);
}

ZAPT_STATE_HOOK(explosion_desaparece);
