#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zapt {

class Camera;
class Canvas;

// Between a canvas's world space and screen pixels. On a screen-space canvas world x and y are
// already pixels; a world-space canvas is seen through its camera.
class CanvasProjection {
 public:
  // No canvas reads as screen space.
  static CanvasProjection of(const Canvas* canvas);

  // False for a world-space canvas with no camera to show it.
  bool valid() const { return screenSpace_ || camera_; }
  const Camera* camera() const { return camera_; }

  glm::vec2 toScreen(glm::vec3 world) const;
  // The world point under a screen point, on the plane facing the viewer through `onPlane`.
  glm::vec3 toWorld(glm::vec2 screen, glm::vec3 onPlane) const;

 private:
  CanvasProjection(bool screenSpace, const Camera* camera) : screenSpace_(screenSpace), camera_(camera) {}

  bool screenSpace_;
  const Camera* camera_;
};

}  // namespace zapt
