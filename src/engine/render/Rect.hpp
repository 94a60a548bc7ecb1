#pragma once
#include <algorithm>
#include <glm/vec2.hpp>

#include "engine/content/FieldCodec.hpp"

namespace zapt {

// An axis-aligned rectangle: x, y is its lower corner in whatever space the owner says
// (screen fractions for a camera's viewport, pixels from the image's top-left for a sprite).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
  // A point given as fractions of the size from the lower corner.
  glm::vec2 pointAt(glm::vec2 fraction) const { return {x + fraction.x * width, y + fraction.y * height}; }

  bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  bool Overlaps(const Rect& o) const {
    return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// Written in content as [x, y, width, height].
template <>
struct FieldCodec<Rect> : NoRemap {
  static void read(const Json& j, Rect& v, ReadContext& ctx) {
    float f[4];
    readFloats(j, f, 4, 4, ctx);
    if (f[2] < 0 || f[3] < 0)
      ctx.fail("a rectangle's width and height cannot be negative, got " + ContentError::excerpt(j));
    v = Rect{f[0], f[1], f[2], f[3]};
  }
  static Json write(const Rect& v) { return Json::array({v.x, v.y, v.width, v.height}); }
};

}  // namespace zapt
