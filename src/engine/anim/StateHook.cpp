/*
 * Marks a hook destroyed without freeing it; null is ignored.
 */
#include "engine/anim/StateHook.hpp"

namespace zapt {

void Destroy(StateHook* hook) {
  if (hook) hook->destroyed_ = true;
}

}  // namespace zapt
