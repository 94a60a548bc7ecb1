#include "engine/render/RendererVisibility.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace zapt {

void RendererVisibility::render() {
  // What each camera sees is worked out once for the pass: nothing moves until it is over.
  std::vector<Bounds> views;
  for (const Camera* camera : Camera::allCameras()) views.push_back(camera->viewBounds());
  std::vector<SpriteRenderer*> left;
  for (SpriteRenderer* renderer : engine_.scene().componentsOf<SpriteRenderer>()) {
    const bool visible = seen(*renderer, views);
    if (renderer->visible_ && !visible) left.push_back(renderer);
    renderer->visible_ = visible;
  }
  // Told after every renderer is judged, so a handler that moves or spawns objects does not change
  // what this frame decided.
  for (SpriteRenderer* renderer : left) becameInvisible(*renderer);
}

bool RendererVisibility::seen(const SpriteRenderer& renderer, const std::vector<Bounds>& views) {
  if (!renderer.drawn()) return false;
  const Bounds bounds = renderer.bounds();
  return std::any_of(views.begin(), views.end(),
                     [&](const Bounds& view) { return view.Intersects2D(bounds); });
}

void RendererVisibility::becameInvisible(SpriteRenderer& renderer) {
  GameObject& object = renderer.gameObject();
  // By index: a handler may add components to its own object.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (c.isActiveAndEnabled()) c.OnBecameInvisible();
  }
}

}  // namespace zapt

ZAPT_ENGINE_MODULE(zapt::RendererVisibility, 65);
