#pragma once
// Text in the pictures and videos, set in DejaVu Sans loaded from its font file (not looked up by
// name), so the same fonts give the same pixels on every machine.
#include <cairo.h>

#include <string>

#include "art/Color.hpp"

namespace assetgen::art {

enum class Weight { Regular, Bold };
enum class Align { Left, Center, Right };

struct TextStyle {
  double size = 1.0;  // em size in the drawing's units
  Weight weight = Weight::Bold;
  Align align = Align::Center;
  Color fill;
  Color outlineColor;
  double outlineWidth = 0;  // 0: no outline; drawn behind the fill, so letters keep their shape
};

// Draws `text` (UTF-8) with its baseline at y, aligned on x.
void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);
double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style);
// Adds the outline of `text` to the current path without painting it, for gradient-filled titles.
void textPath(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);

}  // namespace assetgen::art
