/*
 * Copies the shared points total into its label every frame, so points added while the board is up
 * still appear. The goToArcade flag is raised even when the object has no Text.
 */
#include "game/score/PuntosFinales.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "game/score/Puntuacion.hpp"

using namespace zapt;

void PuntosFinales::Start() { puntuacion = GetComponent<Text>(); }

void PuntosFinales::Update() {
  if (puntuacion) puntuacion->text = Puntuacion::textOf(Puntuacion::pntos);
  goToArcade = true;
}

ZAPT_CLASS_WIDE(PuntosFinales::puntuacion, PuntosFinales::goToArcade);
ZAPT_COMPONENT(PuntosFinales);
