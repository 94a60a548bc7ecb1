#pragma once
#include <cstdint>

#include "engine/core/Component.hpp"

// The hero controller of the keyboard levels. For now it holds only the class-wide state that the
// shots and the lives file share with it: the game-over flag and the count of shots in flight.
class lectura_teclado : public zapt::Component {
 public:
  // The keyboard level is over; every hero shot stops where it is while this is set. A scene
  // change does not clear it.
  inline static bool finDeJuego = false;
  // Hero shots in flight in the keyboard levels. Never reset.
  inline static std::int32_t disparo = 0;
};
