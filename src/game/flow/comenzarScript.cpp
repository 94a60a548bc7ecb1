/*
 * Writes "Click" to the log when the button's action fires; it changes no state and loads no
 * scene.
 */
#include "game/flow/comenzarScript.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/services/Log.hpp"
#include "engine/ui/ActionRegistry.hpp"

using namespace zapt;

void comenzarScript::ComenzarPartida() { Log::Write("Click"); }

ZAPT_COMPONENT(comenzarScript);
ZAPT_ACTIONS(comenzarScript, ACTION(ComenzarPartida));
