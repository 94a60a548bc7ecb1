/*
 * Works out where a canvas stands, how many pixels its units take, and in what order canvases and
 * their graphics are drawn. Render mode, scale and camera come from the outermost canvas, so
 * nested ones follow their root. layout places a screen-space root before handing its rectangle to
 * its children, and both the scale and the placement are remembered with their inputs to skip
 * repeated work.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/KindCast.hpp"
#include "engine/core/SameBits.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace zapt {

bool Canvas::isRootCanvas() const {
  const Transform* parent = transform().parent();
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  // Climbs to the top instead of stopping at the first canvas found, so the last one met is the
  // outermost.
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  return *root;
}

float Canvas::screenScale() const {
  const Canvas& root = rootCanvas();
  if (root.renderMode == RenderMode::WorldSpace) return 1;
  if (root.scaleMode == CanvasScaleMode::ConstantPixelSize) return root.scaleFactor;
  return root.scaleWithScreen();
}

float Canvas::scaleWithScreen() const {
  const ScreenShape now{Screen::width(), Screen::height(), referenceResolution, matchWidthOrHeight};
  if (!lastScale_ || !sameBits(lastScale_->shape, now)) lastScale_ = ScaleOfShape{now, scaleFor(now)};
  return lastScale_->scale;
}

float Canvas::scaleFor(const ScreenShape& shape) {
  const glm::vec2 screen(shape.width, shape.height);
  const glm::vec2 reference = shape.referenceResolution;
  // The logarithms need positive ratios, so an empty screen or reference falls back to a scale of
  // 1.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // Blended in log space, so a screen twice as wide and half as tall comes out at 1 for a match of 0.5.
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  const float match = std::clamp(shape.matchWidthOrHeight, 0.0f, 1.0f);
  // A 1600x600 screen over an 800x600 reference has logarithms 1 and 0: match 0 gives 2, match 1
  // gives 1, and 0.5 gives about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect Canvas::screenRect() const {
  // A 1600x1200 screen at scale 2 is 800x600 units, starting at (-400, -300).
  const glm::vec2 size = glm::vec2(Screen::width(), Screen::height()) / screenScale();
  return Rect{-size.x / 2, -size.y / 2, size.x, size.y};
}

Canvas::ScreenPlacement Canvas::screenPlacement() const {
  const Transform* parent = transform().parent();
  return {parent ? parent->localToWorld() : glm::mat4(1), parent ? parent->rotation() : glm::quat(1, 0, 0, 0),
          Screen::width(), Screen::height(), screenScale()};
}

void Canvas::placeOnScreen() {
  if (!isRootCanvas() || renderMode != RenderMode::ScreenSpaceOverlay) return;
  const ScreenPlacement now = screenPlacement();
  // Skipping needs both an unmoved transform and unchanged inputs; the first call has no recorded
  // placement and goes through.
  if (!transform().moved() && placedOnScreen_ && sameBits(*placedOnScreen_, now)) return;
  const float s = now.scale;
  // The origin goes to the middle of the screen because screenRect is centred on it: at 1600
  // pixels and scale 2, the left edge -400 lands on 800 - 800 = 0.
  transform().setPosition({now.width / 2.0f, now.height / 2.0f, 0});
  transform().setRotation(glm::quat(1, 0, 0, 0));
  transform().setLocalScale({s, s, s});
  placedOnScreen_ = now;
}

int Canvas::layout() {
  // The canvas's own rect transform places it on the screen first.
  if (auto* own = GetComponent<RectTransform>()) return own->layoutTree();
  // Returns at once for a nested or world-space canvas, whose children are still laid out below.
  placeOnScreen();
  return RectTransform::handDown(transform(), RectTransform::rectOf(&transform()), handedDown_);
}

Camera* Canvas::camera() const {
  const Canvas& root = rootCanvas();
  if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root.worldCamera ? root.worldCamera.get() : Camera::main();
}

std::vector<Canvas*> Canvas::drawOrder() {
  std::vector<Canvas*> roots;
  if (Scene* scene = Scene::current()) {
    for (Canvas* c : scene->componentsOf<Canvas>()) {
      if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
      // After every canvas of the same order: among equals, the scene's order.
      const auto at =
          std::upper_bound(roots.begin(), roots.end(), c->sortingOrder,
                           [](int order, const Canvas* other) { return order < other->sortingOrder; });
      // Inserting at the upper bound keeps the list sorted, which the next search relies on.
      // Canvases A, B and C with orders 1, 0 and 1 come out as B, A, C.
      roots.insert(at, c);
    }
  }
  return roots;
}

namespace {
// An object's graphics are added before its children's, so children draw over it. An inactive
// object or a disabled canvas drops its whole subtree, while a disabled graphic drops only itself.
void collectGraphics(const Transform& t, std::vector<Graphic*>& out) {
  const GameObject& object = t.gameObject();
  if (!object.activeInHierarchy()) return;
  const Canvas* nested = object.GetComponent<Canvas>();
  if (nested && !nested->enabled()) return;
  for (const auto& c : object.components()) {
    Graphic* g = kindCast<Graphic>(c.get());
    if (g && g->enabled()) out.push_back(g);
  }
  for (const Transform* child : t.children()) collectGraphics(*child, out);
}
}  // namespace

std::vector<Graphic*> Canvas::graphics() const {
  std::vector<Graphic*> out;
  collectGraphics(transform(), out);
  return out;
}

std::vector<Canvas*> Canvas::stackingOrder() {
  std::vector<Canvas*> order = drawOrder();
  // The partition is stable so each group keeps its sorting order; a world-space canvas of order 5
  // still goes under a screen-space one of order 0.
  std::stable_partition(order.begin(), order.end(),
                        [](Canvas* c) { return c->renderMode == RenderMode::WorldSpace; });
  return order;
}

ZAPT_COMPONENT(Canvas, FIELD(renderMode), FIELD(scaleMode), FIELD(scaleFactor), FIELD(referenceResolution),
               FIELD(matchWidthOrHeight), FIELD(sortingOrder), FIELD(worldCamera));

}  // namespace zapt
