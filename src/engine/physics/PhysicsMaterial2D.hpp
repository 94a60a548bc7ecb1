#pragma once
#include "engine/content/FieldCodec.hpp"

namespace zapt {

// The surface of a collider. Two touching surfaces combine as Box2D does: the geometric mean of
// their frictions and the larger of their bouncinesses.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;  // 0: no bounce, 1: the approach speed comes back in full

  friend bool operator==(const PhysicsMaterial2D&, const PhysicsMaterial2D&) = default;
};

// {"friction": 0.4, "bounciness": 0}; a missing key keeps its default.
template <>
struct FieldCodec<PhysicsMaterial2D> : NoRemap {
  static void read(const Json& j, PhysicsMaterial2D& v, ReadContext& ctx);
  static Json write(const PhysicsMaterial2D& v) {
    return {{"friction", v.friction}, {"bounciness", v.bounciness}};
  }
};

}  // namespace zapt
