/*
 * Brings the player back to the main menu when the credits video reaches its end or the GoToMenu
 * action fires; without a video player the action is the way left.
 */
#include "game/frontend/FinCreditos.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/ui/ActionRegistry.hpp"
#include "game/flow/DatosFases.hpp"
#include "game/flow/SceneLoader.hpp"

using namespace zapt;

void FinCreditos::Start() {
  if (videoPStart) videoPStart->loopPointReached.add(this, &FinCreditos::EndReached);
}

void FinCreditos::EndReached(VideoPlayer& /*player*/) { GoToMenu(); }

void FinCreditos::GoToMenu() { DatosFases::goTo("MenuPrincipal", SceneLoader::OWN_IMAGES); }

ZAPT_COMPONENT(FinCreditos, FIELD(videoPStart));
ZAPT_ACTIONS(FinCreditos, ACTION(GoToMenu));
