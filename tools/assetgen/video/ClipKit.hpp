#pragma once
// Motion helpers the clips share: easing, bouncing balls, and a ball cast that reads the same in
// the intro, the loop and the credits.
#include <cairo.h>

namespace assetgen::video {

double clamp01(double x);
double easeOutBack(double x);  // overshoots a little, then settles: titles landing
double smoothStep(double x);
// A ball bouncing along the floor: horizontal sweep between walls, `period` seconds per hop.
struct Bouncer {
  double x0, speed;    // units, units per second
  double hop, period;  // hop height, seconds per hop
  double size;         // ball scale
  int colour;          // stage whose ball colour it wears
};
void drawBouncer(cairo_t* cr, const Bouncer& b, double t, double floorY, double halfWidth);
// A fade to a colour over the whole view, 0 .. 1.
void fadeView(cairo_t* cr, double r, double g, double b, double amount);

}  // namespace assetgen::video
