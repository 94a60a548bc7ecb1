#pragma once
#include <array>
#include <glm/vec3.hpp>

#include "engine/content/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Bounds.hpp"

namespace zapt {

class Sprite;

// Draws a sprite at its object's transform, tinted by `color`. Content:
// {"type": "SpriteRenderer", "sprite": {"sprite": "rapid"}, "color": [1, 1, 1, 0.5], "flipX": true}.
class SpriteRenderer : public Component {
 public:
  Sprite* sprite = nullptr;
  Color color;
  bool flipX = false;
  bool flipY = false;
  // Among sprites at the same depth, higher orders are drawn on top.
  int sortingOrder = 0;

  // Drawn at all: enabled, on an active object, with a sprite.
  bool drawn() const;
  // The world-space box around the drawn sprite; a renderer without a sprite has an empty box at
  // its position.
  Bounds bounds() const;
  // The sprite's corners in world space, in the order of the image's top-left, top-right,
  // bottom-right and bottom-left corners (flips and mirroring scales already applied).
  std::array<glm::vec3, 4> worldCorners() const;

  // Seen by at least one enabled camera when the frame was last drawn.
  bool isVisible() const { return visible_; }

 private:
  friend class RendererVisibility;
  bool visible_ = false;
};

}  // namespace zapt
