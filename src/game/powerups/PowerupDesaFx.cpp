/*
 * One timer, set as the object starts, is the effect's whole behaviour here.
 */
#include "game/powerups/PowerupDesaFx.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"

using namespace zapt;

void PowerupDesaFx::Start() { Destroy(&gameObject(), LIFE_SECONDS); }

ZAPT_COMPONENT(PowerupDesaFx);
