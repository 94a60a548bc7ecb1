#include "engine/ui/RectTransform.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasProjection.hpp"

namespace zapt {

void RectTransform::setAnchorMin(glm::vec2 v) {
  anchorMin_ = v;
  layoutTree();
}

void RectTransform::setAnchorMax(glm::vec2 v) {
  anchorMax_ = v;
  layoutTree();
}

void RectTransform::setPivot(glm::vec2 v) {
  pivot_ = v;
  layoutTree();
}

void RectTransform::setSizeDelta(glm::vec2 v) {
  sizeDelta_ = v;
  layoutTree();
}

void RectTransform::setAnchoredPosition(glm::vec2 v) {
  anchoredPosition_ = v;
  layoutTree();
}

// A screen-space root canvas is as large as the screen, whatever its own fields say.
bool RectTransform::drivesOwnRect() const {
  const Canvas* c = GetComponent<Canvas>();
  return !(c && c->isRootCanvas() && c->renderMode == RenderMode::ScreenSpaceOverlay);
}

Rect RectTransform::rectOf(const Transform* t) {
  if (!t) return {};
  if (const RectTransform* r = t->gameObject().GetComponent<RectTransform>()) return r->rect();
  const Canvas* c = t->gameObject().GetComponent<Canvas>();
  if (c && c->isRootCanvas() && c->renderMode == RenderMode::ScreenSpaceOverlay) return c->screenRect();
  return {};
}

Rect RectTransform::rect() const { return rectIn(rectOf(transform().parent())); }

Rect RectTransform::rectIn(const Rect& parent) const {
  if (!drivesOwnRect()) return GetComponent<Canvas>()->screenRect();
  const glm::vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const glm::vec2 lower = -pivot_ * size;
  return Rect{lower.x, lower.y, size.x, size.y};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
          t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool RectTransform::placedByParent() const {
  const Transform* parent = transform().parent();
  if (!parent || !drivesOwnRect()) return false;
  return parent->gameObject().GetComponent<RectTransform>() || parent->gameObject().GetComponent<Canvas>();
}

glm::vec2 RectTransform::anchorReference(const Rect& parent) const {
  return parent.pointAt(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::anchoredPositionAt(glm::vec2 parentLocal) const {
  return parentLocal - anchorReference(rectOf(transform().parent()));
}

void RectTransform::applyLayout(const Rect& parent) {
  if (Canvas* c = GetComponent<Canvas>(); c && !drivesOwnRect()) c->placeOnScreen();
  if (!placedByParent()) return;
  const glm::vec3 local = transform().localPosition();
  if (placedAt_ && glm::vec2(local) != glm::vec2(*placedAt_))
    anchoredPosition_ += glm::vec2(local - *placedAt_);
  const glm::vec3 placed(anchorReference(parent) + anchoredPosition_, local.z);
  transform().setLocalPosition(placed);
  placedAt_ = placed;
}

void RectTransform::layoutTree() { layoutIn(rectOf(transform().parent())); }

// Each rect is worked out once a pass, from its parent's, and handed down to the children.
void RectTransform::layoutIn(const Rect& parent) {
  applyLayout(parent);
  const Rect own = rectIn(parent);
  for (const Transform* child : transform().children()) {
    if (auto* r = child->gameObject().GetComponent<RectTransform>()) r->layoutIn(own);
  }
}

glm::vec2 RectTransform::ScreenPointToLocalPoint(glm::vec2 screen) const {
  const CanvasProjection projection = CanvasProjection::of(canvas());
  const glm::vec3 world = projection.toWorld(screen, transform().position());
  return glm::vec2(transform().InverseTransformPoint(world));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  const CanvasProjection projection = CanvasProjection::of(canvas());
  if (!projection.valid()) return false;
  if (projection.camera() && !projection.camera()->pixelRect().Contains(screen)) return false;
  return rect().Contains(ScreenPointToLocalPoint(screen));
}

ZAPT_COMPONENT(RectTransform, PROPERTY(anchorMin, anchorMin, setAnchorMin),
               PROPERTY(anchorMax, anchorMax, setAnchorMax), PROPERTY(pivot, pivot, setPivot),
               PROPERTY(sizeDelta, sizeDelta, setSizeDelta),
               PROPERTY(anchoredPosition, anchoredPosition, setAnchoredPosition));

}  // namespace zapt
