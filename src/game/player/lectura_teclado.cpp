#include "game/player/lectura_teclado.hpp"

#include "engine/core/ClassWide.hpp"

ZAPT_CLASS_WIDE(lectura_teclado::finDeJuego, lectura_teclado::disparo);
