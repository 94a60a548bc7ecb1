#include "game/flow/PauseScreen.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "game/flow/Pause.hpp"
#include "game/presentation/Sfx.hpp"

using namespace zapt;

void PauseScreen::Start() {
  if (pantalla) pantalla->SetActive(false);
}

// Frame updates run while time stands still, so this sees the pause as it comes and goes.
void PauseScreen::Update() {
  const bool paused = !Pause::getIsPause();
  if (paused == shown) return;
  shown = paused;
  if (pantalla) pantalla->SetActive(paused);
  Sfx::play(paused ? PAUSE_SOUND : RESUME_SOUND);
}

ZAPT_COMPONENT(PauseScreen, FIELD(pantalla));
