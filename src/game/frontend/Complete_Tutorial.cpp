#include "game/frontend/Complete_Tutorial.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/ui/ActionRegistry.hpp"
#include "game/flow/DatosFases.hpp"
#include "game/frontend/ArcadeMenuScript.hpp"

using namespace zapt;

// Progress only grows: a replay of the tutorial leaves a later stage open.
void Complete_Tutorial::LoadScene1() {
  if (Prefs::GetInt(ArcadeMenuScript::LEVEL_KEY, 0) <= 0) Prefs::SetInt(ArcadeMenuScript::LEVEL_KEY, 1);
  DatosFases::goTo("Pantalla0", "LoadLevel1");
}

ZAPT_COMPONENT(Complete_Tutorial);
ZAPT_ACTIONS(Complete_Tutorial, ACTION(LoadScene1));
