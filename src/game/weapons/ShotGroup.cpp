/*
 * Counts its children each frame and destroys itself at zero, so the shots must be attached before
 * its first Update.
 */
#include "game/weapons/ShotGroup.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"

using namespace zapt;

void ShotGroup::Update() {
  if (transform().childCount() == 0) Destroy(&gameObject());
}

ZAPT_COMPONENT(ShotGroup);
