#pragma once
#include <vector>

#include "engine/core/EngineModule.hpp"
#include "engine/render/Bounds.hpp"

namespace zapt {

class Engine;
class SpriteRenderer;

// Keeps SpriteRenderer::isVisible() up to date and tells an object's components when its renderer
// has left the view of every camera (OnBecameInvisible). It runs in the render step, after
// LateUpdate, so it judges the positions the frame is drawn with, and an object that destroys
// itself on leaving the view is gone at the end of that same frame.
class RendererVisibility : public EngineModule {
 public:
  explicit RendererVisibility(Engine& engine) : engine_(engine) {}

  void render() override;

 private:
  static bool seen(const SpriteRenderer& renderer, const std::vector<Bounds>& views);
  static void becameInvisible(SpriteRenderer& renderer);

  Engine& engine_;
};

}  // namespace zapt
