/*
 * Takes one off the shared disparo count when a shot is destroyed.
 */
#include "game/weapons/Projectile.hpp"

#include "game/player/lectura_teclado.hpp"

void Projectile::OnDestroy() { lectura_teclado::disparo -= 1; }
