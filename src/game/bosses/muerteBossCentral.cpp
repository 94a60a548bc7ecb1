/*
 * Clears the balls, then each frame glides the wreck towards CENTER and, while the sinking frame
 * shows, pushes it down until it passes GONE_BELOW and the victory is raised.
 */
#include "game/bosses/muerteBossCentral.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/render/Sprite.hpp"
#include "game/bosses/Boss.hpp"
#include "game/bosses/Glide.hpp"
#include "game/player/Player.hpp"

using namespace zapt;

void muerteBossCentral::Start() {
  Boss::clearBalls();
  sprites = GetComponent<SpriteRenderer>();
  centerX = CENTER.x;
  centerY = CENTER.y;
}

void muerteBossCentral::Update() {
  const glm::vec3 at = transform().position();
  glm::vec2 to = Glide::towards({at.x, at.y}, {centerX, centerY}, DRIFT_STEP);
  // Below CENTER the glide still pulls up by 0.1, so the net drop is about 0.6 a frame.
  if (sinking()) to.y -= SINK_STEP;
  transform().setPosition({to, at.z});
  if (to.y >= GONE_BELOW) return;
  Player::doVictory = true;
  Destroy(&gameObject());
}

bool muerteBossCentral::sinking() const {
  // The victory hangs on this exact sprite name; renaming the frame would keep the wreck afloat.
  return sprites && sprites->sprite && sprites->sprite->name() == SINKING_FRAME;
}

ZAPT_COMPONENT(muerteBossCentral);
