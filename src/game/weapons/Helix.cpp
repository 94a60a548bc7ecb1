/*
 * Registers the Helix component, which has no behaviour of its own.
 */
#include "game/weapons/Helix.hpp"

#include "engine/content/ComponentRegistry.hpp"

ZAPT_COMPONENT(Helix);
