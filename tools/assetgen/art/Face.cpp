/*
 * Draws a whole cartoon face from a FaceStyle: a pair of eyes with optional brows, tears and
 * blush, and then a mouth. drawFace turns the face size into an eye radius and an eye distance;
 * the parts around the eyes are measured in that radius, while the mouth's own size follows the
 * face size. It visits the two sides with side = -1 and 1, and several helpers multiply by this
 * sign to mirror their shapes. Positive y points down the face.
 */
#include "art/Face.hpp"

#include <algorithm>
#include <cmath>

#include "art/Palette.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {

void drawOpenEye(cairo_t* cr, double x, double y, double r, const FaceStyle& f) {
  // Even eyeOpen = 0 leaves a slit reaching 0.08 r up and down; a shut eye is drawn through
  // Eyes::Closed instead.
  const double open = std::clamp(f.eyeOpen, 0.08, 1.0);
  cairo_save(cr);
  ellipsePath(cr, x, y, r * 0.86, r * open);
  setColor(cr, palette::white);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  // At a full sideways look the iris would reach 0.32 r + 0.6 r = 0.92 r, past the white's edge at
  // 0.86 r, so it is clipped. Cairo clips can only shrink, so the inner restore is what lifts this
  // one.
  cairo_clip_preserve(cr);
  const double px = x + f.lookX * r * 0.32, py = y + f.lookY * r * 0.32 * open;
  circlePath(cr, px, py, r * 0.6);
  setColor(cr, f.iris);
  cairo_fill(cr);
  circlePath(cr, px, py, r * 0.36);
  setColor(cr, palette::ink);
  cairo_fill(cr);
  circlePath(cr, px - r * 0.2, py - r * 0.22, r * 0.17);
  circlePath(cr, px + r * 0.18, py + r * 0.16, r * 0.08);
  setColor(cr, palette::white);
  cairo_fill(cr);
  // The upper lid casts a little shade, which keeps the eyes from looking pasted on.
  ellipsePath(cr, x, y - r * open * 1.05, r * 1.1, r * 0.45);
  setColor(cr, palette::ink.withAlpha(0.18));
  cairo_fill(cr);
  cairo_restore(cr);
  outline(cr, r * 0.22);
  cairo_restore(cr);
}

void drawClosedEye(cairo_t* cr, double x, double y, double r, bool happy) {
  cairo_new_path(cr);
  // Angles grow clockwise on screen, so going backwards from near 0 to near -pi passes over the
  // top and gives a happy arch. The other branch passes through the bottom and sags.
  if (happy) {
    cairo_arc_negative(cr, x, y + r * 0.35, r * 0.7, -0.15, -M_PI + 0.15);
  } else {
    cairo_arc(cr, x, y - r * 0.2, r * 0.7, 0.3, M_PI - 0.3);
  }
  outline(cr, r * 0.28);
}

void drawSquintEye(cairo_t* cr, double x, double y, double r, double side) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - r * 0.75 * side, y - r * 0.45);
  cairo_line_to(cr, x + r * 0.55 * side, y);
  cairo_line_to(cr, x - r * 0.75 * side, y + r * 0.45);
  outline(cr, r * 0.3);
}

void drawCrossedEye(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  const double d = r * 0.6;
  cairo_move_to(cr, x - d, y - d);
  cairo_line_to(cr, x + d, y + d);
  cairo_move_to(cr, x + d, y - d);
  cairo_line_to(cr, x - d, y + d);
  outline(cr, r * 0.3);
}

void drawSpiralEye(cairo_t* cr, double x, double y, double r, double side) {
  ellipsePath(cr, x, y, r * 0.86, r * 0.86);
  setColor(cr, palette::white);
  cairo_fill_preserve(cr);
  outline(cr, r * 0.2);
  cairo_new_path(cr);
  for (int i = 0; i <= 60; ++i) {
    const double t = i / 60.0;
    const double a = side * t * 4 * M_PI;
    cairo_line_to(cr, x + std::cos(a) * r * 0.7 * t, y + std::sin(a) * r * 0.7 * t);
  }
  outline(cr, r * 0.14);
}

void drawEye(cairo_t* cr, double x, double y, double r, const FaceStyle& f, double side) {
  switch (f.eyes) {
    case Eyes::Open:
      drawOpenEye(cr, x, y, r, f);
      break;
    case Eyes::Closed:
      // The style has no separate mood for closed eyes, so the mouth decides: a frowning or
      // wobbling one gets the sagging lids.
      drawClosedEye(cr, x, y, r, f.mouth != Mouth::Frown && f.mouth != Mouth::Wobble);
      break;
    case Eyes::Squint:
      drawSquintEye(cr, x, y, r, side);
      break;
    case Eyes::Crossed:
      drawCrossedEye(cr, x, y, r);
      break;
    case Eyes::Spiral:
      drawSpiralEye(cr, x, y, r, side);
      break;
  }
}

void drawBrow(cairo_t* cr, double x, double y, double r, double brow, double side) {
  if (brow == 0) return;
  // Angry brows drop towards the nose; sad ones rise there.
  const double inner = brow * r * 0.55;
  cairo_new_path(cr);
  cairo_move_to(cr, x + side * r * 0.95, y - r * 1.25 - inner * 0.4);
  cairo_line_to(cr, x - side * r * 0.75, y - r * 1.25 + inner);
  outline(cr, r * 0.32);
}

void drawTear(cairo_t* cr, double x, double y, double r, double phase) {
  // The drop slides from 0.9 r to 3.1 r below the eye's centre and swells a little on the way.
  const double ty = y + r * (0.9 + phase * 2.2);
  const double s = r * (0.32 + 0.1 * phase);
  cairo_new_path(cr);
  cairo_move_to(cr, x, ty - s * 1.6);
  cairo_curve_to(cr, x + s * 1.1, ty - s * 0.2, x + s, ty + s, x, ty + s);
  cairo_curve_to(cr, x - s, ty + s, x - s * 1.1, ty - s * 0.2, x, ty - s * 1.6);
  cairo_close_path(cr);
  setColor(cr, palette::sky.lighter(0.3));
  cairo_fill_preserve(cr);
  outline(cr, r * 0.12);
}

void fillMouth(cairo_t* cr, double width) {
  setColor(cr, palette::plum.darker(0.35));
  cairo_fill_preserve(cr);
  outline(cr, width);
}

void drawMouth(cairo_t* cr, double cx, double y, double size, const FaceStyle& f) {
  const double w = size * 0.24, lw = size * 0.045;
  const double open = f.mouthOpen;
  cairo_new_path(cr);
  switch (f.mouth) {
    case Mouth::Smile:
      cairo_move_to(cr, cx - w, y);
      cairo_curve_to(cr, cx - w * 0.5, y + w * (0.5 + open), cx + w * 0.5, y + w * (0.5 + open), cx + w, y);
      // Above 0.35 the curve is closed and filled; at 0.35 or less it stays a bare line.
      if (open > 0.35) {
        cairo_close_path(cr);
        fillMouth(cr, lw);
        // A tongue peeking out makes the open smile friendly rather than hungry.
        cairo_save(cr);
        // The lip's lowest point is three quarters of its control depth: with open = 0.5 that is
        // 0.75 w, and the tongue ends at 0.735 w. It just fits for open up to 1, so change both
        // formulas together.
        ellipsePath(cr, cx, y + w * (0.35 + open * 0.55), w * 0.45, w * 0.22 * open);
        setColor(cr, palette::coral);
        cairo_fill(cr);
        cairo_restore(cr);
      } else {
        outline(cr, lw);
      }
      break;
    case Mouth::Grin:
      cairo_move_to(cr, cx - w * 1.1, y - w * 0.15);
      cairo_curve_to(cr, cx - w * 0.6, y + w * 0.9, cx + w * 0.6, y + w * 0.9, cx + w * 1.1, y - w * 0.15);
      cairo_close_path(cr);
      setColor(cr, palette::white);
      cairo_fill_preserve(cr);
      outline(cr, lw);
      cairo_move_to(cr, cx - w * 0.95, y + w * 0.15);
      cairo_line_to(cr, cx + w * 0.95, y + w * 0.15);
      outline(cr, lw * 0.6);
      break;
    case Mouth::Frown:
      cairo_move_to(cr, cx - w * 0.85, y + w * 0.35);
      cairo_curve_to(cr, cx - w * 0.4, y - w * (0.2 + open * 0.5), cx + w * 0.4, y - w * (0.2 + open * 0.5),
                     cx + w * 0.85, y + w * 0.35);
      if (open > 0.35) {
        cairo_close_path(cr);
        fillMouth(cr, lw);
      } else {
        outline(cr, lw);
      }
      break;
    case Mouth::Open:
      ellipsePath(cr, cx, y + w * 0.2, w * 0.55, w * (0.3 + open * 0.5));
      fillMouth(cr, lw);
      break;
    case Mouth::Ooh:
      ellipsePath(cr, cx, y + w * 0.15, w * 0.28, w * (0.25 + open * 0.25));
      fillMouth(cr, lw);
      break;
    case Mouth::Wobble:
      cairo_move_to(cr, cx - w, y + w * 0.2);
      for (int i = 1; i <= 8; ++i) {
        const double t = i / 8.0;
        // Eight steps over two waves land exactly on the peaks, troughs and crossings of the sine,
        // which gives an even zigzag.
        cairo_line_to(cr, cx - w + 2 * w * t, y + w * 0.2 + std::sin(t * 4 * M_PI) * w * 0.14);
      }
      outline(cr, lw);
      break;
    case Mouth::Flat:
      cairo_move_to(cr, cx - w * 0.7, y + w * 0.15);
      cairo_line_to(cr, cx + w * 0.7, y + w * 0.15);
      outline(cr, lw);
      break;
    case Mouth::Teeth: {
      const double h = w * (0.35 + open * 0.4);
      roundedRectPath(cr, cx - w * 1.05, y - h * 0.3, w * 2.1, h, h * 0.35);
      setColor(cr, palette::white);
      cairo_fill_preserve(cr);
      outline(cr, lw);
      for (int i = 1; i < 5; ++i) {
        // Four lines make five columns of teeth, and the row line at 0.2 h halves a box that runs
        // from -0.3 h to 0.7 h.
        const double x = cx - w * 1.05 + w * 2.1 * i / 5;
        cairo_move_to(cr, x, y - h * 0.3);
        cairo_line_to(cr, x, y + h * 0.7);
      }
      cairo_move_to(cr, cx - w * 1.05, y + h * 0.2);
      cairo_line_to(cr, cx + w * 1.05, y + h * 0.2);
      outline(cr, lw * 0.55);
      break;
    }
  }
}

}  // namespace

void drawFace(cairo_t* cr, double cx, double cy, double size, const FaceStyle& f) {
  cairo_save(cr);
  const double r = size * f.eyeSize;
  // With the default style and size 1, r is 0.22 and ex is 0.18 + 0.11 = 0.29. Adding half of r
  // moves larger eyes further apart.
  const double ex = size * f.eyeSpacing / 2 + r * 0.5;
  // Blush has to come first so that the eyes are painted over it.
  if (f.blush) {
    softSpot(cr, cx - ex - r * 0.5, cy + r * 1.3, r * 0.9, r * 0.5, palette::pink.withAlpha(0.8));
    softSpot(cr, cx + ex + r * 0.5, cy + r * 1.3, r * 0.9, r * 0.5, palette::pink.withAlpha(0.8));
  }
  for (double side : {-1.0, 1.0}) {
    const double x = cx + side * ex;
    drawEye(cr, x, cy, r, f, side);
    drawBrow(cr, x, cy, r, f.brow, side);
    if (f.tears) drawTear(cr, x + side * r * 0.35, cy, r, f.tearPhase);
  }
  drawMouth(cr, cx, cy + r * 1.55, size, f);
  cairo_restore(cr);
}

}  // namespace assetgen::art
