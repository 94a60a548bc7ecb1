/*
 * Registers a component that adds no behaviour of its own.
 */
#include "game/presentation/escalar_sprites.hpp"

#include "engine/content/ComponentRegistry.hpp"

ZAPT_COMPONENT(escalar_sprites);
