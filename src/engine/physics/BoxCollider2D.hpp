#pragma once
#include "engine/physics/Collider2D.hpp"

namespace zapt {

// A rectangle of `size` centred on `offset`.
class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size() const { return size_; }
  void setSize(glm::vec2 size);

 protected:
  void addShapes(ShapeSink& sink) const override;

 private:
  glm::vec2 size_{1.0f, 1.0f};
};

}  // namespace zapt
