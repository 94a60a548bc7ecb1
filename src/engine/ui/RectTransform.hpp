#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/render/Rect.hpp"

namespace zapt {

class Canvas;

// The rectangle of a UI object, laid out in its parent's rectangle: the anchors are fractions of
// the parent's rectangle, sizeDelta is what the size adds to the distance between the anchors, and
// anchoredPosition places the pivot relative to the anchor point. The object's transform carries
// the result, so scale and position work as for any object; a move made through the transform is
// kept, as a change of anchoredPosition, at the next layout.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(glm::vec2 v);
  glm::vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(glm::vec2 v);
  glm::vec2 pivot() const { return pivot_; }
  void setPivot(glm::vec2 v);
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(glm::vec2 v);
  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(glm::vec2 v);

  // In the object's own space: the lower-left corner relative to the pivot, and the size.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right, in world space (screen pixels on a screen-space
  // canvas).
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // The nearest canvas at or above this object.
  Canvas* canvas() const;

  // Writes the transform's local position from the anchors; objects whose parent is not part of
  // the UI keep theirs. Then the same for the UI objects below that may stand elsewhere now: an
  // object still where the last layout put it, in a parent rectangle that has not changed, is left
  // as it is, and a tree in which nothing moved (see Transform::movedBelow) is not looked into.
  // Returns the number of rects below this one it looked at.
  int layoutTree();
  // Hands `own`, the rectangle of `t`, down to the rect transforms under `t` that may stand
  // elsewhere now: every one when it differs from `handedDown`, what was handed down last time;
  // else those that moved or hold a move. Then `t` has caught up. The number of rects looked at.
  static int handDown(Transform& t, const Rect& own, std::optional<Rect>& handedDown);
  // The rectangle the UI objects under `t` are laid out in (none for a transform outside the UI).
  static Rect rectOf(const Transform* t);
  // The anchoredPosition that puts the pivot at a point given in the parent's own space.
  glm::vec2 anchoredPositionAt(glm::vec2 parentLocal) const;

  // The point under a screen position, in this object's own space.
  glm::vec2 ScreenPointToLocalPoint(glm::vec2 screen) const;
  bool ContainsScreenPoint(glm::vec2 screen) const;

 private:
  bool drivesOwnRect() const;
  bool inUIParent() const;
  Rect rectIn(const Rect& parent) const;
  Rect anchoredRectIn(const Rect& parent) const;
  glm::vec2 anchorReference(const Rect& parent) const;
  void relayout();
  int layoutIn(const Rect& parent);
  Rect placeIn(const Rect& parent);
  bool standsIn(const Rect& parent) const;
  void place(const Rect& parent);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100, 100};
  glm::vec2 anchoredPosition_{0};
  std::optional<glm::vec3> placedAt_;  // the local position the last placement wrote
  std::optional<Rect> placedIn_;       // the parent's rectangle then, while that placement stands
  std::optional<Rect> handedDown_;     // its own rectangle, as the children were last placed in it
};

}  // namespace zapt
