/*
 * Maps points between world, viewport and screen space for an orthographic camera, and lists the
 * scene's enabled cameras. Viewport space is the middle step: the world and screen conversions
 * chain through it, and pixelRect() ties it to the window size. Nothing is cached here, so a call
 * uses the transform, viewport and screen size of that moment.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Screen.hpp"

namespace zapt {

Camera* Camera::main() {
  for (GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera")) {
    for (Camera* camera : object->GetComponents<Camera>()) {
      if (camera->isActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  if (Scene* scene = Scene::current()) {
    for (Camera* camera : scene->componentsOf<Camera>()) {
      if (!camera->isActiveAndEnabled()) continue;
      // After every camera of the same depth: among equals, the scene's order. (A sort that keeps
      // that order would take a buffer of its own on every call.)
      const auto at = std::upper_bound(cameras.begin(), cameras.end(), camera->depth,
                                       [](float depth, const Camera* other) { return depth < other->depth; });
      // With depths 0 and 1 already in the list, another camera of depth 0 goes in at index 1,
      // after its equal and before the deeper one.
      cameras.insert(at, camera);
    }
  }
  return cameras;
}

Rect Camera::pixelRect() const {
  // On an 800x600 screen, a viewport of {0.5, 0, 0.5, 1} becomes {400, 0, 400, 600}.
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return Rect{viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A collapsed viewport keeps the conversions finite.
  return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  // The inverse rotation expresses the offset in the camera's own axes; the transform's scale
  // plays no part. With a half width of 10, a point 5 units to the right gives 0.5 + 5 / 20 =
  // 0.75.
  const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
  return {0.5f + local.x / (2 * halfWidth), 0.5f + local.y / (2 * halfHeight), local.z};
}

Camera::View Camera::view() const {
  return {transform().position(), transform().rotation(), orthographicSize * aspect(), orthographicSize};
}

glm::vec3 Camera::View::viewportToWorld(glm::vec3 v) const {
  const glm::vec3 local{(v.x - 0.5f) * 2 * halfWidth, (v.y - 0.5f) * 2 * halfHeight, v.z};
  return position + rotation * local;
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 v) const { return view().viewportToWorld(v); }

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 s) const {
  const Rect r = pixelRect();
  // A collapsed side yields 0 instead of a division by zero.
  return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Bounds Camera::viewBounds() const {
  const View seen = view();
  glm::vec3 lo(INFINITY), hi(-INFINITY);
  // All four corners are needed because a rolled camera's box is not spanned by two opposite ones
  // in a fixed order: a 20 by 10 view rolled by 90 degrees gives a box 10 wide and 20 high.
  for (glm::vec3 corner : {glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(1, 1, 0)}) {
    const glm::vec3 world = seen.viewportToWorld(corner);
    lo = glm::min(lo, world);
    hi = glm::max(hi, world);
  }
  return Bounds::MinMax(lo, hi);
}

ZAPT_COMPONENT(Camera, FIELD(orthographicSize), FIELD(viewport), FIELD(backgroundColor), FIELD(depth));

}  // namespace zapt
