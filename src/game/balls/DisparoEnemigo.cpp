/*
 * Turns a bare object into the enemy's shot as it starts: buildAsShot comes first, then layer,
 * sprite and draw order. The fall speed was already handed to StraightShot by the constructor.
 */
#include "game/balls/DisparoEnemigo.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

using namespace zapt;

void DisparoEnemigo::Start() {
  buildAsShot(gameObject(), {{1, 1, 0}, "Pelota", {0, 0}, glm::vec2(0.91f, 3.27f)});
  gameObject().setLayer(Project::current().layerIndex(LAYER));
  // Without a renderer the sprite and order are skipped.
  if (auto* renderer = GetComponent<SpriteRenderer>()) {
    renderer->sprite = Resources::Load<Sprite>(SPRITE);
    renderer->sortingOrder = 3;
  }
}

ZAPT_COMPONENT(DisparoEnemigo, SHOWN(velocidad, speed));
