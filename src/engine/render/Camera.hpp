#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/content/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/Rect.hpp"

namespace zapt {

// An orthographic camera looking along its object's forward axis (+z unrotated). Screen points are
// pixels from the bottom-left corner of the window; viewport points are fractions of the camera's
// own rectangle; both carry the distance in front of the camera as z.
class Camera : public Component {
 public:
  // Half the height of the view in world units.
  float orthographicSize = 5;
  // The part of the screen the camera draws into, in fractions of the screen: [x, y, width, height].
  Rect viewport{0, 0, 1, 1};
  Color backgroundColor = Color::black();
  // Cameras draw in increasing depth; a later one paints over an earlier one.
  float depth = 0;
  // Screen pixels by which what it shows is drawn moved (a shake), for the picture only: the
  // transform and every conversion below leave it out, so nothing the game reads moves.
  glm::vec2 drawOffset{0, 0};

  // The enabled camera on the first active object tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera of the running scene, in drawing order.
  static std::vector<Camera*> allCameras();

  // The viewport in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 point) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToScreenPoint(glm::vec3 point) const;

  // The world area the camera shows, as a box on x and y.
  Bounds viewBounds() const;
  bool sees(const Bounds& bounds) const { return viewBounds().Intersects2D(bounds); }

 private:
  // Where the camera stands and how much it shows, read once for several points.
  struct View {
    glm::vec3 position;
    glm::quat rotation;
    float halfWidth, halfHeight;
    glm::vec3 viewportToWorld(glm::vec3 point) const;
  };
  View view() const;
};

}  // namespace zapt
