/*
 * Draws what the bosses have in common: drawBoss turns a pose into a transform and tints and calls
 * back into the body it is given, while the star, crack and debris helpers add to a frame. Cracks
 * and debris take their irregularity from scatter with the caller's salt, so nothing is stored
 * between calls.
 */
#include "art/BossKit.hpp"

#include <cmath>

#include "art/Palette.hpp"
#include "art/Scatter.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

using namespace palette;

void drawBoss(cairo_t* cr, const BossPose& p, double radius, const std::function<void(cairo_t*)>& body) {
  cairo_save(cr);
  softSpot(cr, 0, radius * 1.02, radius * 0.9 * (1 + p.squash), radius * 0.16, ink.withAlpha(0.3 * p.fade));
  // Squashing about the centre would lift the feet, so the shift puts them back: radius 3.7 and
  // squash 0.12 give 3.256 + 0.444 = 3.7 at scale 1.
  cairo_translate(cr, p.shakeX, p.bob + radius * p.squash);
  cairo_rotate(cr, p.tilt);
  cairo_scale(cr, p.scale * (1 + p.squash * 0.7), p.scale * (1 - p.squash));
  if (p.heat > 0) softSpot(cr, 0, 0, radius * 1.35, radius * 1.35, red.withAlpha(0.45 * p.heat * p.fade));
  // Only the outer call gets the fade, so it is not applied twice.
  drawTinted(cr, white, p.flash, p.fade,
             [&](cairo_t* c) { drawTinted(c, red.withAlpha(0.4), p.heat, 1, body); });
  cairo_restore(cr);
}

void drawDizzyStars(cairo_t* cr, double cx, double cy, double rx, double phase) {
  for (int i = 0; i < 4; ++i) {
    const double a = phase + i * M_PI / 2;
    const double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * rx * 0.3;
    // Stars on the lower, near side of the ellipse come out larger, 0.21 of rx against 0.11 at the
    // back.
    const double s = rx * (0.16 + 0.05 * std::sin(a));
    starPath(cr, x, y, 5, s, s * 0.45, a);
    setColor(cr, i % 2 ? yellow : white);
    cairo_fill_preserve(cr);
    outline(cr, OUTLINE * 0.7);
  }
}

void drawCracks(cairo_t* cr, double r, double amount, int salt) {
  if (amount <= 0) return;
  // An amount of 0.3 gives 2 cracks of 3 steps, 0.9 gives 5 cracks of 5.
  const int count = 1 + static_cast<int>(amount * 5);
  for (int i = 0; i < count; ++i) {
    double a = 2 * M_PI * scatter(i, salt);
    double x = std::cos(a) * r, y = std::sin(a) * r;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    const int steps = 3 + static_cast<int>(amount * 3);
    for (int k = 0; k < steps; ++k) {
      a += (scatter(i * 7 + k, salt + 1) - 0.5) * 1.2;
      const double len = r * 0.16;
      x -= std::cos(a) * len;
      y -= std::sin(a) * len;
      cairo_line_to(cr, x, y);
    }
    setColor(cr, ink);
    cairo_set_line_width(cr, OUTLINE * 1.1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

void drawDebris(cairo_t* cr, double r, double t, int count, Color c, int salt) {
  for (int i = 0; i < count; ++i) {
    const double a = 2 * M_PI * (i + scatter(i, salt)) / count;
    const double speed = r * (0.6 + 0.8 * scatter(i, salt + 1));
    const double x = std::cos(a) * speed * t, y = std::sin(a) * speed * t + r * 0.9 * t * t;
    const double s = r * 0.1 * (0.6 + scatter(i, salt + 2));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, t * 8 * (scatter(i, salt + 3) - 0.5));
    const double pts[] = {-s, -s * 0.6, s * 0.8, -s, s, s * 0.5, -s * 0.4, s};
    roundedPolygonPath(cr, pts, 4, s * 0.2);
    shadedRound(cr, c.withAlpha(1 - t * 0.5), 0, 0, s);
    cairo_restore(cr);
  }
}

void drawStageBoss(cairo_t* cr, int stage, double t) {
  switch (stage) {
    case 1:
      drawBombBoss(cr, t);
      break;
    case 2:
      drawStinkBoss(cr, t);
      break;
    case 3:
      drawSiegeBoss(cr, t);
      break;
    case 4:
      drawThornBoss(cr, t);
      break;
    default:
      drawCoreBoss(cr, t);
      break;
  }
}

// A phase of 0.8 gives frame 6; the remainder wraps a phase of 1 back to frame 0.
int blinkFrame(double t) { return static_cast<int>(t * 8) % 8; }

}  // namespace assetgen::art
