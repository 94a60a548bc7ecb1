/*
 * Polls the hero's life count each frame, compares it with the stored one and restarts a fade when
 * it drops, so the code that deals damage needs no link to the flash.
 */
#include "game/presentation/HitFlash.hpp"

#include <algorithm>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/flow/resetLevel.hpp"
#include "game/player/Player.hpp"

using namespace zapt;

void HitFlash::Start() {
  vidas = heroLives();
  // Starting at full age means no flash runs until a hit resets it to 0.
  edad = duracion;
  show(0);
}

// The losing hit leaves the count as it was and raises the defeat instead.
void HitFlash::Update() {
  const int now = heroLives();
  const bool lost = now < vidas || (resetLevel::derrota && vidas > 0);
  // Storing 0 during a defeat makes the losing flash start once: on the next frame vidas > 0
  // fails.
  vidas = resetLevel::derrota ? 0 : now;
  if (lost) edad = 0;
  if (edad >= duracion) return;
  edad += static_cast<float>(Time::unscaledDeltaTime());
  // With the defaults, 0.15 s into the 0.3 s fade the alpha is 0.45 * 0.5 = 0.225.
  show(intensidad * std::max(0.0f, 1 - edad / duracion));
}

int HitFlash::heroLives() {
  GameObject* hero = GameObject::FindWithTag(tags::PLAYER);
  const auto* player = hero ? hero->GetComponent<Player>() : nullptr;
  return player ? player->lifes : 0;
}

void HitFlash::show(float alpha) {
  if (auto* image = GetComponent<Image>()) image->color.a = alpha;
}

ZAPT_COMPONENT(HitFlash, FIELD(intensidad), FIELD(duracion));
