/*
 * Works out the clips' movement over time and paints a bouncing ball or a colour wash. Everything
 * comes from the arguments, so no state passes from one frame to the next.
 */
#include "video/ClipKit.hpp"

#include <algorithm>
#include <cmath>

#include "art/BallArt.hpp"
#include "art/Palette.hpp"
#include "video/Clip.hpp"

namespace assetgen::video {

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

// With c = 1.7 the curve peaks near 1.10 at x about 0.58, then returns to 1; input outside 0 .. 1
// holds the end values.
double easeOutBack(double x) {
  const double c = 1.7;
  const double u = clamp01(x) - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

double smoothStep(double x) {
  const double u = clamp01(x);
  return u * u * (3 - 2 * u);
}

void drawBouncer(cairo_t* cr, const Bouncer& b, double t, double floorY, double halfWidth) {
  // The sweep folds back at the walls, so a ball crosses the view and returns forever.
  const double r = art::BALL_RADIUS * b.size;
  const double span = 2 * (halfWidth - r);
  double x = std::fmod(b.x0 + halfWidth - r + b.speed * t, 2 * span);
  // fmod keeps the sign of its dividend, so a negative distance is first lifted into 0 .. 2 *
  // span; then, with a span of 40, 50 folds back to 30.
  if (x < 0) x += 2 * span;
  if (x > span) x = 2 * span - x;
  x -= halfWidth - r;
  const double phase = std::fmod(t / b.period, 1.0);
  const double height = 4 * b.hop * phase * (1 - phase);
  const double squash = phase < 0.06 || phase > 0.94 ? 0.12 : 0;
  cairo_save(cr);
  cairo_translate(cr, x, floorY - r - height);
  cairo_scale(cr, b.size, b.size);
  art::drawBall(cr, art::stageWorld(b.colour).ball, art::ballHappyFace(static_cast<int>(t * 6) % 6), squash);
  cairo_restore(cr);
}

void fadeView(cairo_t* cr, double r, double g, double b, double amount) {
  if (amount <= 0) return;
  cairo_rectangle(cr, -VIEW_WIDTH, -VIEW_HEIGHT, 2 * VIEW_WIDTH, 2 * VIEW_HEIGHT);
  cairo_set_source_rgba(cr, r, g, b, clamp01(amount));
  cairo_fill(cr);
}

}  // namespace assetgen::video
