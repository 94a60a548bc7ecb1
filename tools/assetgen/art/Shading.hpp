#pragma once
// The house look: a shape is filled with its base colour lit softly from the upper left, then
// outlined in ink. Light always comes from the same side, so the sprites sit together.
#include <cairo.h>

#include <functional>

#include "art/Color.hpp"

namespace assetgen::art {

// Outline width in world units, the same on screen whatever a sheet's pixels per unit.
inline constexpr double OUTLINE = 0.075;

// Fills the current path (kept) with a radial ramp lit from the upper left of the circle (cx, cy, r).
void shadeRound(cairo_t* cr, Color base, double cx, double cy, double r);
// Fills the current path (kept) with a top-lit vertical ramp between y0 and y1.
void shadeVertical(cairo_t* cr, Color base, double y0, double y1);
// Strokes the current path in ink and clears it.
void outline(cairo_t* cr, double width = OUTLINE);
// The common case: round shading, then the outline.
void shadedRound(cairo_t* cr, Color base, double cx, double cy, double r, double width = OUTLINE);
void shadedVertical(cairo_t* cr, Color base, double y0, double y1, double width = OUTLINE);
// A glossy highlight streak, turned by `angle` radians.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha = 0.7);
// A soft round shadow or glow fading out from its centre.
void softSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Color c);
// Draws a figure at `alpha` with `tint` laid over its opaque parts: hit flashes, heat, fading.
void drawTinted(cairo_t* cr, Color tint, double amount, double alpha,
                const std::function<void(cairo_t*)>& draw);

}  // namespace assetgen::art
