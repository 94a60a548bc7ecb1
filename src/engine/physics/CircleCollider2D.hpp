#pragma once
#include "engine/physics/Collider2D.hpp"

namespace zapt {

// A circle around `offset`; under an uneven scale it takes the larger of the two axis scales.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  void addShapes(ShapeSink& sink) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace zapt
