/*
 * Places rectangles from anchors, pivot and size within their parent's rectangle, and converts
 * screen points into their local space. A layout pass runs downwards: layoutIn places one
 * rectangle, then handDown passes the result to the children. The pass skips work by remembering
 * the parent rectangle and position of the last placement, along with the rectangle last handed
 * down. A setter clears the first of these and lays out its subtree at once. rect() uses no such
 * memory and works the size out from the fields up the parent chain.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/SameBits.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasProjection.hpp"

namespace zapt {

void RectTransform::setAnchorMin(glm::vec2 v) {
  anchorMin_ = v;
  relayout();
}

void RectTransform::setAnchorMax(glm::vec2 v) {
  anchorMax_ = v;
  relayout();
}

void RectTransform::setPivot(glm::vec2 v) {
  pivot_ = v;
  relayout();
}

void RectTransform::setSizeDelta(glm::vec2 v) {
  sizeDelta_ = v;
  relayout();
}

void RectTransform::setAnchoredPosition(glm::vec2 v) {
  anchoredPosition_ = v;
  relayout();
}

// A screen-space root canvas is as large as the screen, whatever its own fields say.
bool RectTransform::drivesOwnRect() const {
  const Canvas* c = GetComponent<Canvas>();
  return !(c && c->isRootCanvas() && c->renderMode == RenderMode::ScreenSpaceOverlay);
}

Rect RectTransform::rectOf(const Transform* t) {
  // A root object, or one whose parent is neither a rectangle nor a screen-space root canvas, is
  // laid out in a default Rect.
  if (!t) return {};
  if (const RectTransform* r = t->gameObject().GetComponent<RectTransform>()) return r->rect();
  const Canvas* c = t->gameObject().GetComponent<Canvas>();
  if (c && c->isRootCanvas() && c->renderMode == RenderMode::ScreenSpaceOverlay) return c->screenRect();
  return {};
}

Rect RectTransform::rect() const { return rectIn(rectOf(transform().parent())); }

Rect RectTransform::rectIn(const Rect& parent) const {
  if (!drivesOwnRect()) return GetComponent<Canvas>()->screenRect();
  return anchoredRectIn(parent);
}

Rect RectTransform::anchoredRectIn(const Rect& parent) const {
  // In a 400 by 200 parent, anchors from (0, 0) to (1, 0.5) and a sizeDelta of (-20, 10) give 380
  // by 110. The result is in local space with the pivot at zero, so a centred pivot puts the lower
  // corner at (-190, -55).
  const glm::vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const glm::vec2 lower = -pivot_ * size;
  return Rect{lower.x, lower.y, size.x, size.y};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  // The order is bottom-left, top-left, top-right, bottom-right. Graphic and Joystick rely on it
  // when they take corners 0 and 2 as opposite.
  return t.TransformPoints(
      {{{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}}});
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool RectTransform::inUIParent() const {
  const Transform* parent = transform().parent();
  if (!parent) return false;
  return parent->gameObject().GetComponent<RectTransform>() || parent->gameObject().GetComponent<Canvas>();
}

glm::vec2 RectTransform::anchorReference(const Rect& parent) const {
  // The pivot's share of the way between the anchors: with anchors at 0.25 and 0.75 and a pivot of
  // 0.5, the middle of the parent.
  return parent.pointAt(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::anchoredPositionAt(glm::vec2 parentLocal) const {
  // The inverse of the sum in place(): setting the result as anchoredPosition brings the pivot to
  // parentLocal.
  return parentLocal - anchorReference(rectOf(transform().parent()));
}

// A field changed: this rectangle is placed again now, with whatever follows from it. The next
// pass still looks at it: the parent's rectangle it is placed in here, worked out from the fields
// up the chain, may not be the one that pass hands down.
void RectTransform::relayout() {
  placedIn_.reset();
  layoutTree();
  // This has to follow layoutTree(), which ends by calling settle() on the same transform.
  transform().noteMove();
}

int RectTransform::layoutTree() { return layoutIn(rectOf(transform().parent())); }

// Each rect is worked out once a pass, from its parent's, and handed down to the children.
int RectTransform::layoutIn(const Rect& parent) {
  return handDown(transform(), placeIn(parent), handedDown_);
}

int RectTransform::handDown(Transform& t, const Rect& own, std::optional<Rect>& handedDown) {
  // The comparison is by bits, and a first pass always counts as reshaped. If the rectangle is
  // unchanged, only children that moved or have movement below them are visited.
  const bool reshaped = !handedDown || !sameBits(*handedDown, own);
  int looked = 0;
  if (reshaped || t.movedBelow()) {
    for (const Transform* child : t.children()) {
      if (!reshaped && !child->moved() && !child->movedBelow()) continue;
      // The descent stops at a child without a RectTransform. The count covers the rectangles
      // visited below this one: a parent with two childless ones returns 2.
      if (auto* r = child->gameObject().GetComponent<RectTransform>()) looked += 1 + r->layoutIn(own);
    }
  }
  handedDown = own;
  t.settle();
  return looked;
}

Rect RectTransform::placeIn(const Rect& parent) {
  if (!drivesOwnRect()) {
    Canvas* c = GetComponent<Canvas>();
    c->placeOnScreen();
    // Forgetting the old placement makes place() run again should the canvas stop filling the
    // screen itself.
    placedIn_.reset();
    return c->screenRect();
  }
  if (!standsIn(parent)) place(parent);
  return anchoredRectIn(parent);
}

// Where the last placement in the same parent rectangle put it: placing it again would change nothing.
bool RectTransform::standsIn(const Rect& parent) const {
  // place() sets placedIn_ and placedAt_ together, so a set placedIn_ means placedAt_ can be read.
  // Only x and y are compared, as layout leaves z alone.
  return placedIn_ && sameBits(*placedIn_, parent) &&
         sameBits(glm::vec2(transform().localPosition()), glm::vec2(*placedAt_));
}

void RectTransform::place(const Rect& parent) {
  // Cleared first, so that the early return below does not leave an old placement looking current.
  placedIn_.reset();
  if (!inUIParent()) return;
  const glm::vec3 local = transform().localPosition();
  // Something else moved the transform since the last placement, and the move is taken over
  // instead of undone. If it was placed at x 10 and now stands at 15, anchoredPosition_ grows by 5
  // and the sum below gives 15 again, provided the parent is unchanged.
  if (placedAt_ && glm::vec2(local) != glm::vec2(*placedAt_))
    anchoredPosition_ += glm::vec2(local - *placedAt_);
  const glm::vec3 placed(anchorReference(parent) + anchoredPosition_, local.z);
  transform().setLocalPosition(placed);
  placedAt_ = placed;
  placedIn_ = parent;
}

glm::vec2 RectTransform::ScreenPointToLocalPoint(glm::vec2 screen) const {
  const CanvasProjection projection = CanvasProjection::of(canvas());
  const glm::vec3 world = projection.toWorld(screen, transform().position());
  // The point comes out relative to the pivot, the same space as rect(), so the two can be
  // compared directly.
  return glm::vec2(transform().InverseTransformPoint(world));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  const CanvasProjection projection = CanvasProjection::of(canvas());
  if (!projection.valid()) return false;
  // On a canvas seen through a camera, a point outside that camera's part of the screen is a miss
  // even if the rectangle extends there.
  if (projection.camera() && !projection.camera()->pixelRect().Contains(screen)) return false;
  return rect().Contains(ScreenPointToLocalPoint(screen));
}

ZAPT_COMPONENT(RectTransform, PROPERTY(anchorMin, anchorMin, setAnchorMin),
               PROPERTY(anchorMax, anchorMax, setAnchorMax), PROPERTY(pivot, pivot, setPivot),
               PROPERTY(sizeDelta, sizeDelta, setSizeDelta),
               PROPERTY(anchoredPosition, anchoredPosition, setAnchoredPosition));

}  // namespace zapt
