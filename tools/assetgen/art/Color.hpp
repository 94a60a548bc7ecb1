#pragma once
// A straight-alpha colour and the few blends the drawings need: every shade of a shape is mixed
// from its base colour, so one palette entry gives the whole ramp.
#include <cairo.h>

#include <cstdint>

namespace assetgen::art {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  static constexpr Color hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  constexpr Color mix(Color o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  Color lighter(double t) const;  // towards the palette's highlight cream
  Color darker(double t) const;   // towards the palette's ink
};

void setColor(cairo_t* cr, Color c);
void addStop(cairo_pattern_t* pattern, double offset, Color c);

}  // namespace assetgen::art
