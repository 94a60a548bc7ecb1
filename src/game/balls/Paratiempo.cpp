/*
 * Registers the empty marker component with the engine's component registry.
 */
#include "game/balls/Paratiempo.hpp"

#include "engine/content/ComponentRegistry.hpp"

ZAPT_COMPONENT(Paratiempo);
