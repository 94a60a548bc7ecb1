/*
 * Converts points between a canvas's world space and screen pixels, using a camera only when the
 * root canvas is in world space. With no camera, x and y pass through unchanged.
 */
#include "engine/ui/CanvasProjection.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"

namespace zapt {

CanvasProjection CanvasProjection::of(const Canvas* canvas) {
  const bool screenSpace = !canvas || canvas->rootCanvas().renderMode == RenderMode::ScreenSpaceOverlay;
  return CanvasProjection(screenSpace, screenSpace ? nullptr : canvas->camera());
}

glm::vec2 CanvasProjection::toScreen(glm::vec3 world) const {
  if (screenSpace_ || !camera_) return {world.x, world.y};
  return glm::vec2(camera_->WorldToScreenPoint(world));
}

glm::vec3 CanvasProjection::toWorld(glm::vec2 screen, glm::vec3 onPlane) const {
  if (screenSpace_ || !camera_) return {screen.x, screen.y, onPlane.z};
  // The depth of `onPlane` as the camera sees it fixes how far along the view the screen point is
  // placed.
  const float depth = camera_->WorldToViewportPoint(onPlane).z;
  return camera_->ScreenToWorldPoint({screen.x, screen.y, depth});
}

}  // namespace zapt
