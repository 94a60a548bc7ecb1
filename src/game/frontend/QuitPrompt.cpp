/*
 * Switches one question object on and off and quits on confirmation; Start goes through Stay, so
 * the question begins hidden even if the scene has it active.
 */
#include "game/frontend/QuitPrompt.hpp"

#include "engine/app/Application.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/ActionRegistry.hpp"

using namespace zapt;

void QuitPrompt::Start() { Stay(); }

void QuitPrompt::Ask() {
  if (pregunta) pregunta->SetActive(true);
}

void QuitPrompt::Stay() {
  if (pregunta) pregunta->SetActive(false);
}

void QuitPrompt::Leave() { Application::Quit(); }

ZAPT_COMPONENT(QuitPrompt, FIELD(pregunta));
ZAPT_ACTIONS(QuitPrompt, ACTION(Ask), ACTION(Stay), ACTION(Leave));
