/*
 * Supplies the shared fills and the ink outline. The shade functions fill the current path but
 * keep it, and outline strokes and consumes it, so a shape is built, shaded and then outlined, in
 * that order. Gradients use the coordinates passed in and not the path's own bounds, so callers
 * have to give both matching numbers.
 */
#include "art/Shading.hpp"

#include "art/Palette.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

void shadeRound(cairo_t* cr, Color base, double cx, double cy, double r) {
  // The light starts from a small circle up and left of the centre: for r = 1 it lies at (-0.35,
  // -0.4), about 0.53 out and well inside the outer circle of 1.05.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.05);
  addStop(p, 0.0, base.lighter(0.45));
  addStop(p, 0.45, base);
  addStop(p, 0.85, base.darker(0.22));
  addStop(p, 1.0, base.darker(0.35));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void shadeVertical(cairo_t* cr, Color base, double y0, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(p, 0.0, base.lighter(0.3));
  addStop(p, 0.4, base);
  addStop(p, 1.0, base.darker(0.3));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, double width) {
  setColor(cr, palette::ink);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void shadedRound(cairo_t* cr, Color base, double cx, double cy, double r, double width) {
  shadeRound(cr, base, cx, cy, r);
  outline(cr, width);
}

void shadedVertical(cairo_t* cr, Color base, double y0, double y1, double width) {
  shadeVertical(cr, base, y0, y1);
  outline(cr, width);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -ry, 0, ry);
  addStop(p, 0.0, palette::white.withAlpha(alpha));
  addStop(p, 1.0, palette::white.withAlpha(alpha * 0.15));
  ellipsePath(cr, 0, 0, rx, ry);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void softSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Color c) {
  // A zero scale would make the matrix singular and put the context into an error state.
  if (rx <= 1e-6 || ry <= 1e-6) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A unit circle is stretched to rx by ry, so one radial ramp serves ellipses as well.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  addStop(p, 0.0, c);
  addStop(p, 0.55, c.withAlpha(c.a * 0.45));
  addStop(p, 1.0, c.withAlpha(0));
  cairo_set_source(cr, p);
  circlePath(cr, 0, 0, 1);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void drawTinted(cairo_t* cr, Color tint, double amount, double alpha,
                const std::function<void(cairo_t*)>& draw) {
  cairo_save(cr);
  // The figure is drawn into a group first, so alpha fades it as a whole and overlapping parts do
  // not show through one another.
  cairo_push_group(cr);
  draw(cr);
  cairo_pattern_t* figure = cairo_pop_group(cr);
  cairo_set_source(cr, figure);
  cairo_paint_with_alpha(cr, alpha);
  if (amount > 0) {
    setColor(cr, tint.withAlpha(tint.a * amount * alpha));
    // The figure's own alpha is the mask, so empty areas stay clear. With tint.a 1, amount 0.4 and
    // alpha 0.5 the tint is laid on at 0.2.
    cairo_mask(cr, figure);
  }
  cairo_pattern_destroy(figure);
  cairo_restore(cr);
}

}  // namespace assetgen::art
