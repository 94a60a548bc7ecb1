/*
 * Shades colours towards two palette entries and passes colours to cairo.
 */
#include "art/Color.hpp"

#include "art/Palette.hpp"

namespace assetgen::art {

// The target borrows this colour's alpha, so mixing leaves the transparency unchanged.
Color Color::lighter(double t) const { return mix(palette::highlight.withAlpha(a), t); }
Color Color::darker(double t) const { return mix(palette::ink.withAlpha(a), t); }

void setColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void addStop(cairo_pattern_t* pattern, double offset, Color c) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

}  // namespace assetgen::art
