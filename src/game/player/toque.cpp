/*
 * Logs a fixed word whenever its registered touch action runs, and keeps no state.
 */
#include "game/player/toque.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/services/Log.hpp"
#include "engine/ui/ActionRegistry.hpp"

using namespace zapt;

void toque::OnTouchDown() { Log::Write("Toca"); }

ZAPT_COMPONENT(toque);
ZAPT_ACTIONS(toque, ACTION(OnTouchDown));
