/*
 * Paints the seven backdrops with cairo, as still sprites or as frames at a given time.
 * drawScenery clips to the area and hands over to one scene function, which paints back to front:
 * sky gradient, lights, distant shapes, near props, then the ground strip that hides their feet.
 * The scenes keep no state between calls; movement comes from `time`, and irregular placement from
 * scatter() with a salt for each use. What the shared helpers do share is the cairo context, whose
 * current path, fill rule and clip carry over from one step to the next, so several steps exist
 * just to reset them.
 */
#include "art/BackgroundArt.hpp"

#include <cmath>

#include "art/Palette.hpp"
#include "art/Scatter.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {
using namespace palette;

// The area being painted; all helpers work in its units, origin at its centre, y down.
struct Area {
  double w, h;
  double left() const { return -w / 2; }
  double top() const { return -h / 2; }
  // The floor line sits 2 units above the bottom edge, the same 2 that groundStrip uses as its
  // height, so the two must change together. For the 48 x 27 field left is -24, top is -13.5 and
  // the floor is 11.5.
  double floor() const { return h / 2 - 2; }
};

// The gradient ends at the floor although the rectangle runs to the bottom edge; cairo pads a
// gradient with its end colour, so the last 2 units are plain `bottom`. The pattern can be
// destroyed here because the context holds its own reference.
void skyGradient(cairo_t* cr, const Area& a, Color top, Color bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, a.top(), 0, a.floor());
  addStop(p, 0, top);
  addStop(p, 1, bottom);
  cairo_rectangle(cr, a.left(), a.top(), a.w, a.h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Three circles and a bar go into one path and are filled once, so a translucent colour does not
// darken where they overlap.
void cloud(cairo_t* cr, double x, double y, double s, Color c) {
  cairo_new_path(cr);
  circlePath(cr, x, y, s);
  circlePath(cr, x + s * 1.1, y + s * 0.25, s * 0.75);
  circlePath(cr, x - s * 1.05, y + s * 0.3, s * 0.65);
  roundedRectPath(cr, x - s * 1.7, y + s * 0.2, s * 3.5, s * 0.75, s * 0.37);
  setColor(cr, c);
  cairo_fill(cr);
}

// Drifts six clouds to the right and wraps them. The span is 10 units wider than the area, so the
// jump from right to left happens 5 units outside the edges: for a width of 48, x runs from -29 to
// 29 while the view ends at 24. Uses the salts from `salt` to `salt + 3`. Expects a time that is
// not negative, since fmod keeps the sign and would leave clouds off to the left.
void clouds(cairo_t* cr, const Area& a, double time, Color c, int salt) {
  for (int i = 0; i < 6; ++i) {
    const double span = a.w + 10;
    const double x =
        std::fmod(scatter(i, salt) * span + time * (0.3 + 0.3 * scatter(i, salt + 1)), span) - span / 2;
    const double y = a.top() + 2 + scatter(i, salt + 2) * a.h * 0.3;
    cloud(cr, x, y, 0.9 + 1.1 * scatter(i, salt + 3), c);
  }
}

// A rolling ridge across the area, `base` units below the top, filled down to the bottom.
void hills(cairo_t* cr, const Area& a, double base, double amplitude, double waves, Color c, int salt) {
  cairo_new_path(cr);
  cairo_move_to(cr, a.left(), a.h / 2);
  for (int k = 0; k <= 96; ++k) {
    const double u = k / 96.0;
    // The two weights add up to 1, so the ridge stays within `amplitude` of the base line, which
    // is why the shading below can start at base - amplitude. The factor 2.3 keeps the two waves
    // out of step, so the crests differ in height.
    const double y = a.top() + base -
                     amplitude * (0.6 * std::sin(u * waves * M_PI + salt) +
                                  0.4 * std::sin(u * waves * 2.3 * M_PI + salt * 1.7));
    cairo_line_to(cr, a.left() + u * a.w, y);
  }
  cairo_line_to(cr, a.w / 2, a.h / 2);
  cairo_close_path(cr);
  // The stroke that follows draws the same path again, so it depends on the shading leaving the
  // path in place.
  shadeVertical(cr, c, a.top() + base - amplitude, a.h / 2);
  setColor(cr, c.darker(0.3));
  cairo_set_line_width(cr, 0.08);
  cairo_stroke(cr);
}

// Scenes call this after the props that stand on the floor, because it covers the parts of them
// that reach below the floor line.
void groundStrip(cairo_t* cr, const Area& a, Color top, Color body) {
  cairo_rectangle(cr, a.left(), a.floor(), a.w, 2);
  shadeVertical(cr, body, a.floor(), a.h / 2);
  for (int i = 0; i < 70; ++i) {
    const double x = a.left() + scatter(i, 97) * a.w, y = a.floor() + 0.6 + scatter(i, 98) * 1.3;
    ellipsePath(cr, x, y, 0.1 + 0.12 * scatter(i, 99), 0.07 + 0.06 * scatter(i, 99));
  }
  setColor(cr, body.darker(0.3).withAlpha(0.6));
  cairo_fill(cr);
  cairo_new_path(cr);
  // A scalloped top edge, so the floor reads as turf, tiles or plating rather than a ruled line.
  cairo_move_to(cr, a.left(), a.floor() + 0.35);
  // Each arc is 0.6 wide and goes through the downward side, so the scallops hang 0.3 below their
  // line. The loop runs past the right edge so that no gap shows there; the clip in drawScenery
  // cuts off the excess.
  for (double x = a.left(); x < a.w / 2 + 0.6; x += 0.6)
    cairo_arc_negative(cr, x + 0.3, a.floor() + 0.35, 0.3, M_PI, 0);
  cairo_line_to(cr, a.w / 2 + 0.6, a.floor() - 0.1);
  cairo_line_to(cr, a.left(), a.floor() - 0.1);
  cairo_close_path(cr);
  shadeVertical(cr, top, a.floor() - 0.1, a.floor() + 0.5);
  outline(cr, 0.08);
}

// Gives each of nine bushes its own slot, w / 9 wide, and scatters it inside that slot, which
// avoids large gaps and heaps. `y` is the ground line; the lower parts reach below it and rely on
// a later ground strip to cover them.
void bushes(cairo_t* cr, const Area& a, double y, Color c, int salt) {
  for (int i = 0; i < 9; ++i) {
    const double x = a.left() + (i + scatter(i, salt)) * a.w / 9;
    const double r = 0.9 + 0.8 * scatter(i, salt + 1);
    cairo_new_path(cr);
    circlePath(cr, x, y - r * 0.6, r);
    circlePath(cr, x - r * 0.8, y - r * 0.2, r * 0.7);
    circlePath(cr, x + r * 0.8, y - r * 0.25, r * 0.75);
    shadeRound(cr, c, x - r * 0.3, y - r, r * 1.6);
    // Drops the finished bush, so its circles are not painted again with the next one.
    cairo_new_path(cr);
  }
}

// Scatters stars over the upper 70% of the area. Adding `i` to the sine puts neighbouring stars at
// different phases, and the alpha swings between 0.35 and 0.85.
void stars(cairo_t* cr, const Area& a, int count, double time, int salt) {
  for (int i = 0; i < count; ++i) {
    const double x = a.left() + scatter(i, salt) * a.w, y = a.top() + scatter(i, salt + 1) * a.h * 0.7;
    const double twinkle = 0.5 + 0.5 * std::sin(time * 3 + i);
    const double s = 0.05 + 0.1 * scatter(i, salt + 2);
    circlePath(cr, x, y, s);
    setColor(cr, white.withAlpha(0.35 + 0.5 * twinkle));
    cairo_fill(cr);
    // Every ninth star gets a four-pointed sparkle in the colour that is still set: with a count
    // of 40 these are stars 0, 9, 18, 27 and 36.
    if (i % 9 == 0) {
      starPath(cr, x, y, 4, s * 3.5, s * 0.6, 0);
      cairo_fill(cr);
    }
  }
}

// A warp pipe: a shaded tube with a rim, from (x, top) down to the floor.
void pipe(cairo_t* cr, double x, double top, double bottom, double width, Color c) {
  // The tube starts inside the rim and ends 0.5 below `bottom`, where the ground strip painted
  // later hides its lower edge.
  cairo_rectangle(cr, x - width / 2, top + 0.5, width, bottom - top);
  // One gradient across the tube serves the tube, the bands and the rim, so their highlights line
  // up. Bands and rim are wider than the gradient and take its end colours at the sides. The
  // source is set again before each fill because drawing the outline changes it.
  cairo_pattern_t* p = cairo_pattern_create_linear(x - width / 2, 0, x + width / 2, 0);
  addStop(p, 0, c.darker(0.2));
  addStop(p, 0.3, c.lighter(0.35));
  addStop(p, 0.6, c);
  addStop(p, 1, c.darker(0.35));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  outline(cr, 0.1);
  // Bands start 2.2 below the top and repeat every 2.4, stopping short of the floor. A pipe 6.5
  // high gets two, at 4.3 and 1.9 above the floor.
  for (double y = top + 2.2; y < bottom - 0.6; y += 2.4) {
    cairo_rectangle(cr, x - width * 0.55, y, width * 1.1, 0.35);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    outline(cr, 0.07);
  }
  roundedRectPath(cr, x - width * 0.65, top, width * 1.3, 1.0, 0.2);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  outline(cr, 0.1);
  cairo_pattern_destroy(p);
  ellipsePath(cr, x, top + 0.12, width * 0.5, 0.12);
  setColor(cr, ink.withAlpha(0.6));
  cairo_fill(cr);
}

// Distance is shown by haze: the far ridge is mixed with 0.55 of the lower sky colour and the
// nearer one with 0.25. The pipes and flowers come before the ground strip, which covers their
// feet.
void pipeValley(cairo_t* cr, const Area& a, double time) {
  const StageWorld& w = stageWorld(1);
  skyGradient(cr, a, w.skyTop, w.skyBottom);
  softSpot(cr, a.w * 0.3, a.top() + 4, 5, 5, yellow.withAlpha(0.5));
  circlePath(cr, a.w * 0.3, a.top() + 4, 1.8);
  setColor(cr, yellow.lighter(0.4));
  cairo_fill(cr);
  clouds(cr, a, time, white.withAlpha(0.85), 3);
  hills(cr, a, a.h * 0.55, 2.2, 3, w.ground.mix(w.skyBottom, 0.55), 5);
  // A long horizontal pipe crossing the far hills, like the valley's water main.
  cairo_rectangle(cr, a.left(), a.top() + a.h * 0.6, a.w, 1.2);
  shadeVertical(cr, w.prop.mix(w.skyBottom, 0.4), a.top() + a.h * 0.6, a.top() + a.h * 0.6 + 1.2);
  outline(cr, 0.06);
  hills(cr, a, a.h * 0.7, 1.6, 4, w.ground.mix(w.skyBottom, 0.25), 9);
  bushes(cr, a, a.floor() + 0.2, w.ground.darker(0.05), 15);
  pipe(cr, a.left() + a.w * 0.12, a.floor() - 6.5, a.floor(), 2.4, w.prop);
  pipe(cr, a.left() + a.w * 0.8, a.floor() - 4.2, a.floor(), 2.0, w.prop.mix(lime, 0.3));
  pipe(cr, a.left() + a.w * 0.9, a.floor() - 8.0, a.floor(), 1.6, w.prop);
  for (int i = 0; i < 14; ++i) {
    const double x = a.left() + scatter(i, 7) * a.w, y = a.floor() - 0.05;
    for (int k = 0; k < 5; ++k) {
      // Five petals, 1.256 radians or about 72 degrees apart, close one full circle round the
      // flower's centre.
      ellipsePath(cr, x + std::cos(k * 1.256) * 0.18, y - 0.45 + std::sin(k * 1.256) * 0.18, 0.14, 0.14);
    }
    setColor(cr, i % 2 ? pink : white);
    cairo_fill(cr);
    circlePath(cr, x, y - 0.45, 0.08);
    setColor(cr, gold);
    cairo_fill(cr);
  }
  groundStrip(cr, a, w.ground.lighter(0.2), brown);
}

// The tower below the dome reaches 20 units under `base`, so even a raised dome never shows its
// lower end; the wall and ground painted afterwards cover it. The dome's outline runs from the tip
// down the right side and back up the left with mirrored control points.
void onionDome(cairo_t* cr, double x, double base, double s, Color c) {
  cairo_rectangle(cr, x - s * 0.6, base - s * 1.4, s * 1.2, s * 1.4 + 20);
  shadeVertical(cr, violet.mix(plum, 0.4), base - s * 1.4, base + 5);
  outline(cr, 0.06);
  cairo_new_path(cr);
  cairo_move_to(cr, x, base - s * 3.3);
  cairo_curve_to(cr, x + s * 0.2, base - s * 2.6, x + s * 1.0, base - s * 2.4, x + s * 0.7, base - s * 1.4);
  cairo_line_to(cr, x - s * 0.7, base - s * 1.4);
  cairo_curve_to(cr, x - s * 1.0, base - s * 2.4, x - s * 0.2, base - s * 2.6, x, base - s * 3.3);
  cairo_close_path(cr);
  shadeRound(cr, c, x - s * 0.3, base - s * 2.4, s);
  outline(cr, 0.06);
  circlePath(cr, x, base - s * 3.4, s * 0.15);
  setColor(cr, gold);
  cairo_fill(cr);
}

void banner(cairo_t* cr, double x, double top, double len, Color c) {
  // Points are x, y pairs, and the count passed below must match them. The fourth point lies 0.6
  // higher than its neighbours and cuts the swallowtail.
  const double pts[] = {x - 0.9,   top, x + 0.9,         top,     x + 0.9,
                        top + len, x,   top + len - 0.6, x - 0.9, top + len};
  roundedPolygonPath(cr, pts, 5, 0.05);
  shadeVertical(cr, c, top, top + len);
  outline(cr, 0.07);
  const double crownPts[] = {x - 0.5,    top + 1.5, x - 0.55,  top + 0.8, x - 0.25,  top + 1.1, x,
                             top + 0.65, x + 0.25,  top + 1.1, x + 0.55,  top + 0.8, x + 0.5,   top + 1.5};
  roundedPolygonPath(cr, crownPts, 7, 0.04);
  setColor(cr, gold);
  cairo_fill(cr);
}

void stinkyPalace(cairo_t* cr, const Area& a, double time) {
  const StageWorld& w = stageWorld(2);
  skyGradient(cr, a, w.skyTop, w.skyBottom);
  stars(cr, a, 40, time, 11);
  const double base = a.floor() - 3;
  // Odd domes stand 2.5 higher, while the size cycles through 1.6, 1.95 and 2.3. Cycles of two and
  // three together repeat only after six domes, so the row does not look regular.
  for (int i = 0; i < 7; ++i) {
    const double x = a.left() + (i + 0.5) * a.w / 7;
    onionDome(cr, x, base - (i % 2) * 2.5, 1.6 + (i % 3) * 0.35,
              i % 2 ? magenta.mix(w.skyBottom, 0.35) : gold.mix(w.skyBottom, 0.3));
  }
  // The palace wall with its arched windows, glowing a sickly green from the stink inside.
  cairo_rectangle(cr, a.left(), base, a.w, a.floor() - base);
  shadeVertical(cr, w.ground, base, a.floor());
  outline(cr, 0.08);
  for (int i = 0; i < 8; ++i) {
    const double x = a.left() + (i + 0.5) * a.w / 8;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 0.7, a.floor() - 0.6);
    cairo_line_to(cr, x - 0.7, base + 1.4);
    // With y pointing down, the angles from pi to 2 pi pass over the top, so this half circle
    // joins the two window sides as an arch.
    cairo_arc(cr, x, base + 1.4, 0.7, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 0.7, a.floor() - 0.6);
    cairo_close_path(cr);
    setColor(cr, lime.mix(yellow, 0.3).withAlpha(0.8));
    cairo_fill_preserve(cr);
    outline(cr, 0.07);
  }
  // The wall is 3 high and a banner ends 3.9 below its top, so the tips hang 0.9 past the floor
  // line until the ground strip covers them.
  for (int i = 0; i < 4; ++i)
    banner(cr, a.left() + (i + 0.5) * a.w / 4, base + 0.3, 3.6, red.mix(magenta, 0.4));
  for (int i = 0; i < 6; ++i) {
    const double x = a.left() + (i + 0.3) * a.w / 6 + std::sin(time * 0.4 + i) * 1.5;
    // Stink puffs thick enough to stay green over the violet, rather than greying into it.
    cloudPath(cr, x, a.floor() - 1.0 - (i % 2) * 0.8, 2.2, 8, 0.35, i + time * 0.3);
    shadeRound(cr, lime.mix(green, 0.3).withAlpha(0.72), x, a.floor() - 1.5, 2.2);
    setColor(cr, forest.withAlpha(0.5));
    cairo_set_line_width(cr, 0.08);
    cairo_stroke(cr);
  }
  // Chequered palace floor.
  for (int i = 0; i < 48; ++i) {
    cairo_rectangle(cr, a.left() + i * a.w / 24, a.floor() + (i % 2), a.w / 24, 1);
  }
  groundStrip(cr, a, violet, w.groundDark);
  for (int i = 0; i < 48; ++i) {
    cairo_rectangle(cr, a.left() + (i / 2) * a.w / 24, a.floor() + 0.35 + (i % 2) * 0.82, a.w / 48, 0.82);
  }
  setColor(cr, white.withAlpha(0.08));
  cairo_fill(cr);
}

// Stands on `floor` with its peak at 1.2 s, its pole up to 1.7 s and the flag between 1.7 s and
// 1.4 s.
void tent(cairo_t* cr, double x, double floor, double s, Color c) {
  const double pts[] = {x - s, floor, x, floor - s * 1.2, x + s, floor};
  roundedPolygonPath(cr, pts, 3, 0.1);
  shadeVertical(cr, c, floor - s * 1.2, floor);
  outline(cr, 0.07);
  cairo_new_path(cr);
  cairo_move_to(cr, x, floor - s * 1.2);
  cairo_line_to(cr, x, floor - s * 1.7);
  outline(cr, 0.07);
  const double flag[] = {x, floor - s * 1.7, x + s * 0.5, floor - s * 1.55, x, floor - s * 1.4};
  roundedPolygonPath(cr, flag, 3, 0.02);
  setColor(cr, red);
  cairo_fill(cr);
}

// Builds a flat silhouette 6 s wide between the tower centres. The wall and both towers share one
// path and one fill, so no seam shows where they overlap. Flags and windows are mixed with the
// wall colour, so a hazy castle gets hazy details too.
void castle(cairo_t* cr, double x, double floor, double s, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - s * 3, floor);
  cairo_line_to(cr, x - s * 3, floor - s * 2.4);
  // Each pass draws one merlon and one gap, both 0.5 s wide, and moves on by s; six passes run
  // exactly from x - 3 s to x + 3 s. Another count would miss the right-hand corner.
  for (int i = 0; i < 6; ++i) {
    const double bx = x - s * 3 + i * s;
    cairo_line_to(cr, bx, floor - s * 2.6);
    cairo_line_to(cr, bx + s * 0.5, floor - s * 2.6);
    cairo_line_to(cr, bx + s * 0.5, floor - s * 2.4);
    cairo_line_to(cr, bx + s, floor - s * 2.4);
  }
  cairo_line_to(cr, x + s * 3, floor);
  cairo_close_path(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_rectangle(cr, x + side * s * 3 - s * 0.6, floor - s * 3.6, s * 1.2, s * 3.6);
  }
  setColor(cr, c);
  cairo_fill(cr);
  for (double side : {-1.0, 1.0}) {
    const double fx = x + side * s * 3;
    cairo_move_to(cr, fx, floor - s * 3.6);
    cairo_line_to(cr, fx, floor - s * 4.6);
    setColor(cr, c.darker(0.3));
    cairo_set_line_width(cr, 0.1);
    cairo_stroke(cr);
    const double flag[] = {fx, floor - s * 4.6, fx + s * 0.8, floor - s * 4.35, fx, floor - s * 4.1};
    roundedPolygonPath(cr, flag, 3, 0.02);
    setColor(cr, red.mix(c, 0.3));
    cairo_fill(cr);
    roundedRectPath(cr, fx - s * 0.2, floor - s * 2.8, s * 0.4, s * 0.7, s * 0.2);
    setColor(cr, gold.mix(c, 0.4));
    cairo_fill(cr);
  }
}

void battlefield(cairo_t* cr, const Area& a, double time) {
  const StageWorld& w = stageWorld(3);
  skyGradient(cr, a, w.skyTop, w.skyBottom);
  softSpot(cr, -a.w * 0.2, a.floor() - 9, 7, 7, gold.withAlpha(0.6));
  circlePath(cr, -a.w * 0.2, a.floor() - 9, 2.6);
  setColor(cr, gold.lighter(0.3));
  cairo_fill(cr);
  hills(cr, a, a.h * 0.62, 1.2, 2.5, w.ground.mix(w.skyBottom, 0.45), 13);
  castle(cr, a.w * 0.2, a.floor() - 4.0, 1.5, w.propDark.mix(w.skyBottom, 0.5));
  castle(cr, -a.w * 0.36, a.floor() - 4.4, 0.9, w.propDark.mix(w.skyBottom, 0.6));
  for (int i = 0; i < 3; ++i) {
    // Columns of smoke rising from the far side of the field.
    const double x = a.left() + a.w * (0.15 + 0.3 * i);
    for (int k = 0; k < 6; ++k) {
      // Spaces six puffs evenly over the climb and moves them together; one climb takes 20
      // seconds. As u goes from 0 to 1 a puff rises 12 units, drifts right and grows, and its
      // alpha falls to 0, so the jump back to the bottom is not seen leaving the top.
      const double u = std::fmod(k / 6.0 + time * 0.05, 1.0);
      cloudPath(cr, x + std::sin(u * 5 + i) * 1.2 + u * 3, a.floor() - 5 - u * 12, 1 + u * 1.6, 7, 0.3, k);
      setColor(cr, slate.withAlpha(0.35 * (1 - u)));
      cairo_fill(cr);
    }
  }
  // Has to follow the castles and the smoke, because it hides their feet. At a height of 27 the
  // ridge lies between 5.68 and 7.28, above the large castle's foot at 7.5.
  hills(cr, a, a.h * 0.74, 0.8, 3.5, w.ground, 17);
  tent(cr, a.left() + 5, a.floor(), 2.2, sand);
  tent(cr, a.left() + 9.5, a.floor(), 1.6, tan.lighter(0.2));
  tent(cr, a.w / 2 - 6, a.floor(), 2.0, sand);
  for (int i = 0; i < 10; ++i) {
    // A broken wooden fence along the front.
    const double x = a.left() + 14 + i * 1.9;
    cairo_save(cr);
    // Moves the origin to the foot of the post, so the random tilt turns it about the ground and
    // the shading can use local heights.
    cairo_translate(cr, x, a.floor());
    cairo_rotate(cr, (scatter(i, 19) - 0.5) * 0.3);
    roundedRectPath(cr, -0.18, -1.6, 0.36, 1.7, 0.1);
    shadeVertical(cr, brown, -1.6, 0);
    outline(cr, 0.06);
    cairo_restore(cr);
  }
  // The rail runs from 13.8 to 32.3 units right of the edge and so spans the ten posts, centred
  // from 14 to 31.1. A change to their count or spacing must be matched here.
  cairo_rectangle(cr, a.left() + 13.8, a.floor() - 1.2, 18.5, 0.25);
  setColor(cr, umber);
  cairo_fill(cr);
  groundStrip(cr, a, tan, w.groundDark);
}

// `flicker` is expected between 0 and 1: rising, it moves the fire from half orange to mostly
// yellow and the glow's alpha from 0.25 to 0.4. The gradient starts at 1.9 s, the top of the arch,
// which is 1.3 s of side plus the 0.6 s radius.
void furnaceMouth(cairo_t* cr, double x, double floor, double s, double flicker) {
  roundedRectPath(cr, x - s, floor - s * 3, s * 2, s * 3, s * 0.3);
  shadeVertical(cr, iron, floor - s * 3, floor);
  outline(cr, 0.08);
  cairo_new_path(cr);
  cairo_move_to(cr, x - s * 0.6, floor - 0.3);
  cairo_line_to(cr, x - s * 0.6, floor - s * 1.3);
  cairo_arc(cr, x, floor - s * 1.3, s * 0.6, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + s * 0.6, floor - 0.3);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, floor - s * 1.9, 0, floor);
  addStop(p, 0, red.darker(0.2));
  addStop(p, 1, yellow.mix(orange, 0.5 - 0.3 * flicker));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline(cr, 0.08);
  softSpot(cr, x, floor - s * 0.8, s * 2.2, s * 1.6, orange.withAlpha(0.25 + 0.15 * flicker));
}

void gearShape(cairo_t* cr, double x, double y, double r, double turn, Color c) {
  cairo_new_path(cr);
  for (int i = 0; i < 48; ++i) {
    const double a = turn + i * 2 * M_PI / 48;
    // Two points out and two points in make one tooth, so 48 points give 12 teeth. The count must
    // stay a multiple of four for the teeth to close evenly.
    const double rr = (i % 4 < 2) ? r : r * 0.82;
    cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  circlePath(cr, x, y, r * 0.3);
  // Even-odd filling turns the inner circle into a hole. The rule is set back afterwards because
  // other shapes, such as the clouds, overlap within one path and would get holes as well.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColor(cr, c);
  cairo_fill_preserve(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setColor(cr, c.darker(0.4));
  cairo_set_line_width(cr, 0.08);
  cairo_stroke(cr);
}

void ovenFactor(cairo_t* cr, const Area& a, double time) {
  const StageWorld& w = stageWorld(4);
  skyGradient(cr, a, w.skyTop, w.skyBottom);
  // Brick wall: rows of bricks, darker at the top where the soot gathers.
  for (int row = 0; row < 30; ++row) {
    const double y = a.top() + row * 0.9;
    // Odd rows shift right by half a brick, so column -1 is needed to fill their left end. The
    // fixed counts cover about 54 x 27 units; a larger area would show bare sky at the right or
    // bottom.
    for (int col = -1; col < 30; ++col) {
      const double x = a.left() + col * 1.8 + (row % 2) * 0.9;
      roundedRectPath(cr, x + 0.05, y + 0.05, 1.7, 0.8, 0.12);
      // There are 31 columns per row, so row * 31 + col gives each brick its own index and its own
      // shade.
      setColor(cr, umber.mix(brown, scatter(row * 31 + col, 3) * 0.5).withAlpha(0.55));
      cairo_fill(cr);
    }
  }
  cairo_rectangle(cr, a.left(), a.top(), a.w, a.h);
  cairo_pattern_t* soot = cairo_pattern_create_linear(0, a.top(), 0, a.floor());
  addStop(soot, 0, night.withAlpha(0.7));
  addStop(soot, 1, night.withAlpha(0.0));
  cairo_set_source(cr, soot);
  cairo_fill(cr);
  cairo_pattern_destroy(soot);
  // The first two gears turn in opposite directions at the same rim speed, 3.2 * 0.3 = 2.0 * 0.48
  // = 0.96, and their centres lie about as far apart as their radii add up to, so they seem to
  // drive each other.
  gearShape(cr, a.left() + 6, a.top() + 6, 3.2, time * 0.3, iron.mix(umber, 0.3));
  gearShape(cr, a.left() + 10.6, a.top() + 8.6, 2.0, -time * 0.48 + 0.2, iron.mix(umber, 0.4));
  gearShape(cr, a.w / 2 - 5, a.top() + 5, 2.6, -time * 0.25, iron.mix(umber, 0.3));
  // Overhead pipes.
  for (int i = 0; i < 2; ++i) {
    const double y = a.top() + 11 + i * 1.4;
    cairo_rectangle(cr, a.left(), y, a.w, 0.8);
    shadeVertical(cr, i ? slate : steel.darker(0.3), y, y + 0.8);
    outline(cr, 0.06);
  }
  for (int i = 0; i < 3; ++i) {
    const double x = a.left() + a.w * (0.22 + i * 0.28);
    furnaceMouth(cr, x, a.floor(), 2.2, 0.5 + 0.5 * std::sin(time * 5 + i * 2));
    for (int k = 0; k < 4; ++k) {
      // The term i * 0.1 offsets the furnaces from each other, so their steam does not rise in
      // step.
      const double u = std::fmod(k / 4.0 + time * 0.15 + i * 0.1, 1.0);
      cloudPath(cr, x + std::sin(u * 4) * 0.6, a.floor() - 7 - u * 6, 0.6 + u * 1.2, 7, 0.3, k + i);
      setColor(cr, steel.withAlpha(0.3 * (1 - u)));
      cairo_fill(cr);
    }
  }
  groundStrip(cr, a, iron, w.groundDark);
  // Hazard stripes along the factory floor.
  cairo_save(cr);
  cairo_rectangle(cr, a.left(), a.floor() + 0.35, a.w, 0.5);
  // Limits the slanted stripes to a band 0.5 high. The restore after the fill lifts this clip
  // again; without it, later drawing would stay inside the band.
  cairo_clip(cr);
  for (int i = 0; i < 60; ++i) {
    const double x = a.left() + i * 1.0;
    cairo_move_to(cr, x, a.floor() + 0.85);
    cairo_line_to(cr, x + 0.5, a.floor() + 0.35);
    cairo_line_to(cr, x + 1.0, a.floor() + 0.35);
    cairo_line_to(cr, x + 0.5, a.floor() + 0.85);
    cairo_close_path(cr);
  }
  setColor(cr, gold.withAlpha(0.85));
  cairo_fill(cr);
  cairo_restore(cr);
}

void finalCore(cairo_t* cr, const Area& a, double time) {
  const StageWorld& w = stageWorld(5);
  skyGradient(cr, a, w.skyTop, w.skyBottom);
  stars(cr, a, 90, time, 23);
  // The great core hanging in the dark: rings of light round a magenta heart.
  const double cx = 0, cy = a.top() + a.h * 0.38;
  softSpot(cr, cx, cy, 11, 11, magenta.withAlpha(0.35));
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, time * (0.1 + i * 0.05) * (i % 2 ? -1 : 1) + i);
    cairo_scale(cr, 1, 0.35 + i * 0.12);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 4 + i * 1.6, 0, 1.7 * M_PI);
    // The path survives the restore, but the squashed scale does not. The ring is therefore an
    // ellipse stroked with an even line width, rather than one that thins where it is flattened.
    cairo_restore(cr);
    setColor(cr, (i % 2 ? sky : pink).withAlpha(0.5));
    cairo_set_line_width(cr, 0.18);
    cairo_stroke(cr);
  }
  circlePath(cr, cx, cy, 2.2);
  shadeRound(cr, magenta, cx, cy, 2.2);
  cairo_new_path(cr);
  // Circuit traces running down to the floor.
  for (int i = 0; i < 16; ++i) {
    const double x0 = a.left() + (i + 0.5) * a.w / 16;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, a.floor());
    const double y1 = a.floor() - 2 - scatter(i, 29) * 5;
    cairo_line_to(cr, x0, y1);
    cairo_line_to(cr, x0 + (scatter(i, 30) - 0.5) * 4, y1 - 2);
    setColor(cr, sky.withAlpha(0.35));
    cairo_set_line_width(cr, 0.12);
    cairo_stroke(cr);
    // Repeats the expression for the end of the trace so that the dot sits on it; both must change
    // together.
    circlePath(cr, x0 + (scatter(i, 30) - 0.5) * 4, y1 - 2, 0.22);
    const double pulse = 0.5 + 0.5 * std::sin(time * 2 + i);
    setColor(cr, sky.withAlpha(0.4 + 0.5 * pulse));
    cairo_fill(cr);
  }
  groundStrip(cr, a, royal, w.groundDark);
  // A perspective grid on the floor.
  for (int i = -12; i <= 12; ++i) {
    // The lines stand 2 units apart near the floor line and 4 apart at the bottom edge, which
    // gives the perspective. They are stroked in one go with the cross lines, so crossings do not
    // get brighter.
    cairo_move_to(cr, i * 2.0, a.floor() + 0.35);
    cairo_line_to(cr, i * 4.0, a.h / 2);
  }
  for (int k = 0; k < 3; ++k) {
    const double y = a.floor() + 0.6 + k * k * 0.3 + k * 0.2;
    cairo_move_to(cr, a.left(), y);
    cairo_line_to(cr, a.w / 2, y);
  }
  setColor(cr, sky.withAlpha(0.4));
  cairo_set_line_width(cr, 0.06);
  cairo_stroke(cr);
}

void infinite(cairo_t* cr, const Area& a, double time) {
  const StageWorld& w = stageWorld(0);
  skyGradient(cr, a, w.skyTop, w.skyBottom);
  stars(cr, a, 70, time, 31);
  // Aurora ribbons.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    for (int k = 0; k <= 60; ++k) {
      const double u = k / 60.0;
      cairo_line_to(cr, a.left() + u * a.w, a.top() + 5 + i * 1.6 + std::sin(u * 5 + time * 0.3 + i) * 1.5);
    }
    // Strokes the same ribbon three times, each narrower, lighter and more opaque, for a soft edge
    // and a bright middle. The first ribbon is drawn 1.6, 1.12 and 0.64 wide.
    for (int k = 0; k < 3; ++k) {
      cairo_set_line_width(cr, (1.6 - i * 0.3) * (1 - k * 0.3));
      setColor(cr, (i == 1 ? teal : lime).lighter(0.3 * k).withAlpha(0.2 + 0.1 * k));
      cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
  }
  circlePath(cr, a.w * 0.32, a.top() + 5, 2.1);
  shadeRound(cr, cream, a.w * 0.32, a.top() + 5, 2.1);
  hills(cr, a, a.h * 0.66, 1.8, 2.2, w.prop.mix(w.skyBottom, 0.4), 37);
  hills(cr, a, a.h * 0.76, 1.2, 3.2, w.ground, 41);
  groundStrip(cr, a, w.prop, w.groundDark);
}

void menu(cairo_t* cr, const Area& a, double time) {
  // Sunburst rays behind the title, turning slowly: the arcade's welcome.
  skyGradient(cr, a, violet, coral);
  cairo_save(cr);
  cairo_rotate(cr, time * 0.05);
  // Steps by two, so 12 rays of 15 degrees alternate with gaps of the same width. The radius
  // equals the full width, which reaches past the corners at any angle. The pattern repeats every
  // 30 degrees, about 10.5 seconds at this speed.
  for (int i = 0; i < 24; i += 2) {
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, a.w, i * M_PI / 12, (i + 1) * M_PI / 12);
    cairo_close_path(cr);
  }
  setColor(cr, white.withAlpha(0.1));
  cairo_fill(cr);
  cairo_restore(cr);
  clouds(cr, a, time, white.withAlpha(0.5), 43);
  hills(cr, a, a.h * 0.78, 1.4, 2.5, plum, 47);
  groundStrip(cr, a, violet, plum.darker(0.3));
}

}  // namespace

// The caller must have the origin at the centre of the area. The clip is essential, as clouds,
// scallops, rays and grid lines run over the edges. A value outside the enum draws nothing.
void drawScenery(cairo_t* cr, Scenery scenery, double w, double h, double time) {
  const Area a{w, h};
  cairo_save(cr);
  cairo_rectangle(cr, a.left(), a.top(), w, h);
  cairo_clip(cr);
  switch (scenery) {
    case Scenery::Infinite:
      infinite(cr, a, time);
      break;
    case Scenery::PipeValley:
      pipeValley(cr, a, time);
      break;
    case Scenery::StinkyPalace:
      stinkyPalace(cr, a, time);
      break;
    case Scenery::Battlefield:
      battlefield(cr, a, time);
      break;
    case Scenery::OvenFactor:
      ovenFactor(cr, a, time);
      break;
    case Scenery::FinalCore:
      finalCore(cr, a, time);
      break;
    case Scenery::Menu:
      menu(cr, a, time);
      break;
  }
  cairo_restore(cr);
}

void addBackgroundSprites(SpriteSheet& sheet) {
  static constexpr std::pair<const char*, Scenery> BACKGROUNDS[] = {
      {"bg_stage1", Scenery::PipeValley},  {"bg_stage2", Scenery::StinkyPalace},
      {"bg_stage3", Scenery::Battlefield}, {"bg_stage4", Scenery::OvenFactor},
      {"bg_stage5", Scenery::FinalCore},   {"bg_infinite", Scenery::Infinite},
      {"bg_menu", Scenery::Menu}};
  for (const auto& [name, scenery] : BACKGROUNDS) {
    // A plain copy, because a C++17 lambda cannot capture a structured binding.
    const Scenery s = scenery;
    sheet.add(name, FrameSpec{FIELD_WIDTH, FIELD_HEIGHT, {0.5, 0.5}, std::nullopt},
              [s](cairo_t* cr) { drawScenery(cr, s, FIELD_WIDTH, FIELD_HEIGHT, 0); });
  }
}

}  // namespace assetgen::art
