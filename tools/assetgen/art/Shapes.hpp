#pragma once
// Paths the drawings are built from. Each one starts a new sub-path and leaves it on the context,
// so the caller decides how to shade and outline it.
#include <cairo.h>

namespace assetgen::art {

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
// A star or burst of `points` tips; `rotation` in radians turns the first tip away from straight up.
void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotation);
// A soft-cornered polygon through the given points, each corner rounded with `radius`.
void roundedPolygonPath(cairo_t* cr, const double* xy, int count, double radius);
// A closed wobbly outline around a circle: clouds, smoke puffs, gas.
void cloudPath(cairo_t* cr, double cx, double cy, double r, int bumps, double bumpiness, double phase);
// A heart whose bottom tip is at (cx, cy + size / 2).
void heartPath(cairo_t* cr, double cx, double cy, double size);

}  // namespace assetgen::art
