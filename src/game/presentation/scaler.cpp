#include "game/presentation/scaler.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

using namespace zapt;

// The view is measured on the camera's own pixel rectangle, which is the whole window unless the
// screen fit has letterboxed it; a sprite with no size has nothing to stretch and is left alone.
void scaler::fit() {
  const auto* renderer = GetComponent<SpriteRenderer>();
  const Camera* camera = Camera::main();
  if (!renderer || !renderer->sprite || !camera) return;
  const glm::vec2 size = renderer->sprite->size();
  if (size.x <= 0 || size.y <= 0) return;
  const float worldHeight = camera->orthographicSize * 2.0f;
  const float worldWidth =
      worldHeight / static_cast<float>(camera->pixelHeight()) * static_cast<float>(camera->pixelWidth());
  transform().setLocalScale({worldWidth / size.x, worldHeight / size.y, 1});
}

ZAPT_COMPONENT(scaler);
