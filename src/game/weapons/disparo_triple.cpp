/*
 * Shifts its object 0.2 per frame, not per second, so the drift follows the frame rate.
 */
#include "game/weapons/disparo_triple.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/Transform.hpp"

using namespace zapt;

void disparo_triple::Update() {
  transform().Translate({izquierda ? -velocidad : velocidad, 0, 0}, Space::Self);
}

ZAPT_COMPONENT(disparo_triple, FIELD(izquierda));
