#include "game/bosses/MuerteFabrica.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "game/bosses/Boss.hpp"
#include "game/player/Player.hpp"

using namespace zapt;

void MuerteFabrica::Start() {
  BossDeath::Start();
  Boss::clearBalls();
}

// The wreck stays in the scene; the victory is raised the once.
void MuerteFabrica::Update() {
  if (!animationPlayed(VICTORY_EARLY) || victoryRaised) return;
  victoryRaised = true;
  Player::doVictory = true;
}

ZAPT_COMPONENT(MuerteFabrica);
