#include "game/score/CombosScript.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "game/score/Puntuacion.hpp"

void CombosScript::Hit(float scale) {
  // Written as three separate tests so that a scale that is not a number scores nothing.
  if (scale >= 1) {
    Puntuacion::add_puntos(1);
  } else if (scale >= 0.5f) {
    Puntuacion::add_puntos(3);
  } else if (scale < 0.5f) {
    Puntuacion::add_puntos(7);
  }
}

ZAPT_COMPONENT(CombosScript);
