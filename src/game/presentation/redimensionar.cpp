/*
 * Registers the component with the engine so content can name it.
 */
#include "game/presentation/redimensionar.hpp"

#include "engine/content/ComponentRegistry.hpp"

ZAPT_COMPONENT(redimensionar);
