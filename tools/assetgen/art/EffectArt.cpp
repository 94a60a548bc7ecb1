/*
 * Paints cartoon effects with cairo and registers them as named animations on a SpriteSheet. Most
 * drawing functions take a size r and a progress t and work out the picture from those values, so
 * no effect state passes from one frame to the next. Art is placed around the origin with y
 * growing downwards, so puffs and flames rise towards negative y. The registering functions wrap
 * the drawings in lambdas with fixed sizes and colours, and choose a page set before adding
 * sprites that need one.
 */
#include "art/EffectArt.hpp"

#include <algorithm>
#include <cmath>

#include "art/Palette.hpp"
#include "art/Scatter.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {
using namespace palette;

// Starts fast and levels off at 1: t = 0.5 already gives 0.75. Beyond t = 1 the curve turns back
// down, so callers that speed t up clamp it with std::min first.
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }

FrameSpec square(double size) { return {size, size, {0.5, 0.5}, std::nullopt}; }
// The boss-sized effects are soft and large: a coarser density keeps them within one texture.
const FrameSpec BOSS_SIZED{11, 11, {0.5, 0.5}, 36.0};

void ring(cairo_t* cr, double rx, double ry, double width, Color c) {
  cairo_new_path(cr);
  ellipsePath(cr, 0, 0, rx, ry);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void drawHitStar(cairo_t* cr, double r, double t) {
  // The star reaches full size at t = 0.4, just when the fade begins, so growing and fading don't
  // overlap. By t = 0.7 the fade is down to 0.5.
  const double grow = easeOut(std::min(1.0, t * 2.5));
  const double fade = 1 - std::max(0.0, (t - 0.4) / 0.6);
  cairo_save(cr);
  softSpot(cr, 0, 0, r * 1.1 * grow, r * 1.1 * grow, yellow.withAlpha(0.6 * fade));
  starPath(cr, 0, 0, 9, r * grow, r * 0.5 * grow, t * 0.6);
  setColor(cr, red.withAlpha(fade));
  cairo_fill_preserve(cr);
  outline(cr, OUTLINE * fade);
  starPath(cr, 0, 0, 9, r * 0.62 * grow, r * 0.3 * grow, t * 0.6 + 0.3);
  setColor(cr, yellow.withAlpha(fade));
  cairo_fill(cr);
  circlePath(cr, 0, 0, r * 0.2 * grow);
  setColor(cr, white.withAlpha(fade));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Flings count small stars outwards from evenly spaced directions, each nudged by scatter. The
// salt and the two values after it drive angle, distance and size, so a star's size isn't tied to
// its direction.
void drawTinyStars(cairo_t* cr, double r, double t, int count, int salt, Color c) {
  for (int i = 0; i < count; ++i) {
    const double a = 2 * M_PI * (i + scatter(i, salt) * 0.6) / count;
    const double d = r * (0.4 + 0.8 * easeOut(t)) * (0.7 + 0.5 * scatter(i, salt + 1));
    const double s = r * 0.16 * (1 - t) * (0.7 + 0.6 * scatter(i, salt + 2));
    if (s <= 0.001) continue;
    starPath(cr, std::cos(a) * d, std::sin(a) * d, 4, s, s * 0.4, a);
    setColor(cr, c.withAlpha(1 - t * 0.7));
    cairo_fill(cr);
  }
}

}  // namespace

void drawGas(cairo_t* cr, double r, double t, Color c) {
  // Opacity holds until t = 0.45 and then falls evenly to 0. The puffs reach their full distance
  // at t = 0.625, where t * 1.6 hits 1, yet go on swelling and turning until the end.
  const double fade = 1 - std::max(0.0, (t - 0.45) / 0.55);
  for (int i = 0; i < 7; ++i) {
    const double a = 2 * M_PI * i / 7 + t * 1.2;
    const double d = r * 0.55 * easeOut(std::min(1.0, t * 1.6)) * (0.6 + 0.5 * scatter(i, 71));
    const double pr = r * (0.3 + 0.25 * scatter(i, 72)) * (0.5 + 0.7 * easeOut(t));
    cloudPath(cr, std::cos(a) * d, std::sin(a) * d - t * r * 0.3, pr, 6, 0.35, i + t * 3);
    // shadeRound leaves the path in place, which is why the stroke below can still draw this
    // puff's rim.
    shadeRound(cr, c.withAlpha(0.85 * fade), std::cos(a) * d, std::sin(a) * d, pr);
    setColor(cr, c.darker(0.45).withAlpha(0.8 * fade));
    cairo_set_line_width(cr, OUTLINE * 0.8);
    cairo_stroke(cr);
  }
  // Stink lines curling out of the cloud.
  for (int i = 0; i < 3; ++i) {
    const double x = (i - 1) * r * 0.45;
    cairo_new_path(cr);
    for (int k = 0; k <= 12; ++k) {
      const double u = k / 12.0;
      // With no current point after cairo_new_path, the first cairo_line_to acts as a move, so the
      // loop needs no special first step.
      cairo_line_to(cr, x + std::sin(u * 8 + t * 9 + i) * r * 0.08, -r * (0.3 + u * 0.7) - t * r * 0.35);
    }
    setColor(cr, c.darker(0.3).withAlpha(fade * 0.9));
    cairo_set_line_width(cr, OUTLINE);
    cairo_stroke(cr);
  }
}

void drawDust(cairo_t* cr, double r, double t) {
  const double fade = 1 - t;
  for (int i = 0; i < 10; ++i) {
    const double side = i % 2 == 0 ? -1 : 1;
    const double d = r * (0.2 + 0.9 * easeOut(t)) * (0.5 + 0.6 * scatter(i, 31));
    const double pr = r * 0.22 * (0.6 + 0.8 * scatter(i, 32)) * (0.6 + 0.6 * t);
    // Resting the centre 0.6 of a puff radius above y = 0 leaves part of the puff below the ground
    // line, and the dust frame's low pivot keeps room for that.
    const double y = -pr * 0.6 - r * 0.25 * easeOut(t) * scatter(i, 33);
    cloudPath(cr, side * d, y, pr, 5, 0.35, i);
    shadeRound(cr, sand.withAlpha(0.9 * fade), side * d, y, pr);
    setColor(cr, brown.withAlpha(0.7 * fade));
    cairo_set_line_width(cr, OUTLINE * 0.7);
    cairo_stroke(cr);
  }
}

namespace {

void drawShockwave(cairo_t* cr, double r, double t) {
  const double fade = 1 - t;
  const double rx = r * (0.25 + 0.75 * easeOut(t));
  cairo_save(cr);
  softSpot(cr, 0, 0, rx * 1.1, rx * 0.32, sky.withAlpha(0.5 * fade));
  // The dark ring goes first and slightly wider, so it shows as a rim around the white one drawn
  // next.
  ring(cr, rx * 1.04, rx * 0.29, r * 0.06 * fade + 0.03, ink.withAlpha(0.6 * fade));
  ring(cr, rx, rx * 0.28, r * 0.05 * fade + 0.04, white.withAlpha(fade));
  ring(cr, rx * 0.8, rx * 0.22, r * 0.035 * fade + 0.02, sky.withAlpha(fade));
  ring(cr, rx * 1.12, rx * 0.31, r * 0.02 * fade + 0.02, blue.withAlpha(fade * 0.8));
  cairo_restore(cr);
}

void drawVanish(cairo_t* cr, double r, double t) {
  const double fade = 1 - t;
  softSpot(cr, 0, 0, r * (0.4 + 0.6 * t), r * (0.4 + 0.6 * t), white.withAlpha(0.7 * fade));
  drawTinyStars(cr, r, t, 8, 5, gold);
  cloudPath(cr, 0, 0, r * 0.5 * (0.5 + t), 7, 0.3, t * 4);
  setColor(cr, white.withAlpha(0.6 * fade));
  cairo_fill(cr);
}

void drawTimeStop(cairo_t* cr, double r, double t) {
  // A clock face that ripples out: time itself freezing around the balls.
  const double fade = t < 0.8 ? 1 : (1 - t) / 0.2;
  for (int k = 0; k < 3; ++k) {
    // The three ripples run a third of a cycle apart: at t = 0.5 they stand at 0.5, 0.83 and 0.17
    // of r. Each fades out as its u nears 1.
    const double u = std::fmod(t + k / 3.0, 1.0);
    ring(cr, r * u, r * u, r * 0.05, sky.withAlpha((1 - u) * 0.8 * fade));
  }
  circlePath(cr, 0, 0, r * 0.45);
  shadeRound(cr, cream.withAlpha(0.9 * fade), 0, 0, r * 0.45);
  setColor(cr, ink.withAlpha(fade));
  cairo_set_line_width(cr, OUTLINE);
  cairo_stroke(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    cairo_move_to(cr, std::cos(a) * r * 0.36, std::sin(a) * r * 0.36);
    cairo_line_to(cr, std::cos(a) * r * 0.41, std::sin(a) * r * 0.41);
  }
  cairo_stroke(cr);
  // The long hand starts straight up, since y points down, and sweeps a quarter turn. At t = 1 it
  // lies over the short hand, which stays pointing right.
  const double hand = -M_PI / 2 + t * 2 * M_PI * 0.25;
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, std::cos(hand) * r * 0.32, std::sin(hand) * r * 0.32);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, r * 0.2, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, OUTLINE * 1.4);
  cairo_stroke(cr);
}

void drawThorn(cairo_t* cr, double len) {
  // A thorn points along +x; the thorn template turns it to its flight.
  const double pts[] = {len * 0.5, 0, -len * 0.4, -len * 0.16, -len * 0.5, 0, -len * 0.4, len * 0.16};
  // The 4 counts points, not numbers: the array holds x, y pairs. For len = 2 the tip sits at x =
  // 1, the shoulders at x = -0.8 and the tail at x = -1.
  roundedPolygonPath(cr, pts, 4, len * 0.03);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -len * 0.16, 0, len * 0.16);
  addStop(p, 0, steel.lighter(0.4));
  addStop(p, 0.5, slate);
  addStop(p, 1, iron);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline(cr);
  softSpot(cr, -len * 0.5, 0, len * 0.25, len * 0.12, orange.withAlpha(0.8));
}

// Builds the path only and leaves it for the caller to fill. The base lies on y = 0 and stays put,
// while sway moves the tip sideways.
void flameTongue(cairo_t* cr, double x, double halfWidth, double len, double sway) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - halfWidth, 0);
  cairo_curve_to(cr, x - halfWidth, -len * 0.45, x + sway - halfWidth * 0.3, -len * 0.75, x + sway, -len);
  cairo_curve_to(cr, x + sway + halfWidth * 0.2, -len * 0.7, x + halfWidth, -len * 0.45, x + halfWidth, 0);
  cairo_close_path(cr);
}

void drawFireball(cairo_t* cr, double r, int frame, Color outer, Color inner) {
  // A falling fireball: the head at the bottom, its flames licking upwards behind it.
  softSpot(cr, 0, -r * 0.6, r * 1.5, r * 2.2, outer.withAlpha(0.45));
  for (int layer = 0; layer < 2; ++layer) {
    const double k = layer == 0 ? 1.0 : 0.6;
    for (int i = 0; i < 3; ++i) {
      const double x = (i - 1) * r * 0.45 * k;
      // Adding frame * 3 gives each tongue its own scatter index per frame: frame 0 uses 0 to 2,
      // frame 1 uses 3 to 5. Both layers use the same indexes, so an inner tongue leans with its
      // outer one.
      const double len = r * (2.2 + scatter(i + frame * 3, 92) * 0.9 - std::abs(i - 1) * 0.5) * k;
      const double sway = (scatter(i + frame * 3, 93) - 0.5) * r * 0.5;
      flameTongue(cr, x, r * 0.42 * k, len, sway);
      setColor(cr, layer == 0 ? outer : inner);
      cairo_fill_preserve(cr);
      if (layer == 0)
        outline(cr);
      else
        cairo_new_path(cr);
    }
  }
  // The head comes after the tongues to hide their flat bases, which reach 0.45 r + 0.42 r = 0.87
  // r sideways and so stay within its radius.
  circlePath(cr, 0, 0, r);
  shadeRound(cr, outer, 0, 0, r);
  outline(cr);
  circlePath(cr, 0, r * 0.1, r * 0.6);
  shadeRound(cr, inner, 0, r * 0.1, r * 0.6);
  cairo_new_path(cr);
  gloss(cr, -r * 0.25, -r * 0.1, r * 0.22, r * 0.12, -0.5, 0.7);
}

void drawCharge(cairo_t* cr, double r, double t) {
  // Energy streaks spiralling into a bright point: the core boss gathering its power.
  const double swirl = t * 2 * M_PI;
  softSpot(cr, 0, 0, r * (0.4 + 0.3 * t), r * (0.4 + 0.3 * t), magenta.withAlpha(0.6));
  for (int i = 0; i < 10; ++i) {
    const double a = 2 * M_PI * i / 10 + swirl;
    // Doubling t makes each streak fall inwards twice per run, from a start offset by scatter. The
    // alpha below follows d / r, so a streak dims as it nears the centre.
    const double d = r * (1 - std::fmod(t * 2 + scatter(i, 51), 1.0));
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, d, a, a + 0.6);
    setColor(cr, (i % 2 ? sky : pink).withAlpha(0.9 * d / r));
    cairo_set_line_width(cr, r * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  circlePath(cr, 0, 0, r * 0.18 * (1 + 0.3 * std::sin(swirl * 2)));
  setColor(cr, white);
  cairo_fill(cr);
}

void addShieldFamily(SpriteSheet& sheet) {
  sheet.addAnimation("boss_shield", 6, BOSS_SIZED,
                     [](cairo_t* cr, int, double t) { drawBubble(cr, 5.2, t * 2 * M_PI, sky); });
  sheet.addAnimation("shield_deflect", 5, square(2.4),
                     [](cairo_t* cr, int, double t) { drawSparks(cr, 1.1, t, sky.lighter(0.4)); });
  sheet.addAnimation("shield_burst", 6, BOSS_SIZED, [](cairo_t* cr, int, double t) {
    // Restoring before the stars keeps the growth to the bubble alone. Inside drawTinted the
    // bubble goes to the context passed in as c, not to cr.
    cairo_save(cr);
    cairo_scale(cr, 1 + t * 0.25, 1 + t * 0.25);
    drawTinted(cr, white, t, 1 - t, [t](cairo_t* c) { drawBubble(c, 5.2, t * 3, sky); });
    cairo_restore(cr);
    drawTinyStars(cr, 5, t, 14, 61, sky.lighter(0.5));
  });
  // Quorl's own shield wraps his 2 x 5 collider with a little room.
  const FrameSpec heroSized{5.6, 7.4, {0.5, 0.5}, std::nullopt};
  sheet.addAnimation("quorl_shield", 4, heroSized, [](cairo_t* cr, int, double t) {
    // Squeezing the circle turns radius 2.75 into an oval reaching about 2.34 sideways and 3.16 up
    // and down, inside the frame's 2.8 and 3.7.
    cairo_scale(cr, 0.85, 1.15);
    drawBubble(cr, 2.75, t * 2 * M_PI, lime);
  });
  sheet.addAnimation("quorl_shield_break", 6, heroSized, [](cairo_t* cr, int, double t) {
    // The stars go before the scale, so they aren't stretched. At t = 1 the bubble has grown by 15
    // percent and reaches about 2.69 by 3.64, still inside the half frame.
    drawTinyStars(cr, 2.6, t, 12, 62, lime.lighter(0.4));
    cairo_scale(cr, 0.85 * (1 + t * 0.15), 1.15 * (1 + t * 0.15));
    drawTinted(cr, white, t, 1 - t, [t](cairo_t* c) { drawBubble(c, 2.75, t, lime); });
  });
}

void addCombatEffects(SpriteSheet& sheet) {
  sheet.addAnimation("explosion", 8, square(3.4),
                     [](cairo_t* cr, int, double t) { drawExplosion(cr, 1.2, t); });
  sheet.addAnimation("hit", 6, square(2.6), [](cairo_t* cr, int, double t) { drawHitStar(cr, 1.2, t); });
  // A page set applies to the sprites added after it until the next call, so the empty one further
  // down is what stops later sprites from joining these pages.
  sheet.pageSet("helix");
  sheet.addAnimation("helix_hit", 5, square(2.4), [](cairo_t* cr, int, double t) {
    drawSparks(cr, 1.1, t, lime);
    drawTinyStars(cr, 1.1, t, 6, 41, teal.lighter(0.4));
  });
  sheet.pageSet({});
  // A chip of a popped ball, drawn white so each ball tints its own.
  sheet.add("debris", square(0.6), [](cairo_t* cr) {
    const double pts[] = {-0.22, -0.12, 0.02, -0.24, 0.24, -0.04, 0.12, 0.2, -0.16, 0.16};
    roundedPolygonPath(cr, pts, 5, 0.05);
    setColor(cr, white);
    cairo_fill_preserve(cr);
    setColor(cr, ink.withAlpha(0.6));
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
    gloss(cr, -0.05, -0.08, 0.08, 0.04, -0.5, 0.7);
  });
  sheet.pageSet("siege");  // off his armour
  sheet.addAnimation("sparks", 5, square(1.8),
                     [](cairo_t* cr, int, double t) { drawSparks(cr, 0.85, t, gold); });
  sheet.pageSet({});
  sheet.addAnimation("smoke", 8, square(4), [](cairo_t* cr, int, double t) { drawSmoke(cr, 1.8, t, steel); });
  sheet.addAnimation("powerup_vanish", 6, square(2),
                     [](cairo_t* cr, int, double t) { drawVanish(cr, 0.95, t); });
  sheet.addAnimation("shockwave", 8, FrameSpec{10, 3.2, {0.5, 0.5}, std::nullopt},
                     [](cairo_t* cr, int, double t) { drawShockwave(cr, 4.8, t); });
  sheet.pageSet("stink");
  sheet.addAnimation("burp", 8, square(6),
                     [](cairo_t* cr, int, double t) { drawGas(cr, 2.6, t, lime.mix(green, 0.3)); });
  sheet.pageSet("siege");  // his landing
  // The pivot sits at 0.15 of the height, which gives the puffs 0.39 below the ground line and
  // 2.21 above it.
  sheet.addAnimation("dust", 6, FrameSpec{7, 2.6, {0.5, 0.15}, std::nullopt},
                     [](cairo_t* cr, int, double t) { drawDust(cr, 3.2, t); });
  sheet.pageSet({});
  sheet.addAnimation("time_stop", 8, square(7), [](cairo_t* cr, int, double t) { drawTimeStop(cr, 3.3, t); });
}

// Each on the pages of the boss who throws it.
void addHazards(SpriteSheet& sheet) {
  sheet.pageSet("thorn");
  sheet.add("thorn", FrameSpec{2.2, 0.9, {0.5, 0.5}, std::nullopt}, [](cairo_t* cr) { drawThorn(cr, 2); });
  sheet.addAnimation("thorn_burst", 5, square(2.4), [](cairo_t* cr, int, double t) {
    drawSparks(cr, 1.1, t, steel);
    drawSmoke(cr, 0.7, t, slate);
  });
  sheet.pageSet("siege");
  // The pivot at a quarter of the height leaves 1.05 below the head's centre for a radius of 0.7,
  // and 3.15 above it for the flames.
  sheet.addAnimation("fireball_a", 4, FrameSpec{2.2, 4.2, {0.5, 0.25}, std::nullopt},
                     [](cairo_t* cr, int i, double) { drawFireball(cr, 0.7, i, orange, yellow); });
  sheet.addAnimation("fireball_b", 4, FrameSpec{2.8, 5.2, {0.5, 0.25}, std::nullopt},
                     [](cairo_t* cr, int i, double) { drawFireball(cr, 0.95, i, red, gold); });
  sheet.pageSet("core");
  sheet.addAnimation("core_charge", 8, square(5), [](cairo_t* cr, int, double t) { drawCharge(cr, 2.3, t); });
  sheet.pageSet({});
}

}  // namespace

void drawExplosion(cairo_t* cr, double r, double t) {
  const double grow = easeOut(std::min(1.0, t * 2.2));
  const double fade = 1 - std::max(0.0, (t - 0.35) / 0.65);
  cairo_save(cr);
  softSpot(cr, 0, 0, r * 1.2 * grow, r * 1.2 * grow, yellow.withAlpha(0.7 * fade));
  // From t = 0.75 on the fiery body is left out, and the glow, ring, stars and smoke carry the
  // rest.
  if (t < 0.75) {
    cloudPath(cr, 0, 0, r * grow, 9, 0.3, 0.5);
    shadeRound(cr, orange.withAlpha(fade), 0, 0, r * grow);
    outline(cr, OUTLINE * fade);
    cloudPath(cr, 0, 0, r * 0.68 * grow, 8, 0.3, 1.7);
    setColor(cr, yellow.withAlpha(fade));
    cairo_fill(cr);
    circlePath(cr, 0, 0, r * 0.35 * grow * (1 - t));
    setColor(cr, white.withAlpha(fade));
    cairo_fill(cr);
  }
  ring(cr, r * (0.3 + 0.9 * easeOut(t)), r * (0.3 + 0.9 * easeOut(t)), r * 0.08 * (1 - t),
       white.withAlpha(1 - t));
  drawTinyStars(cr, r * 0.9, t, 8, 11, gold);
  // Rescales the remaining time so the smoke runs through its whole life: t = 0.725 gives it 0.5.
  // It is painted last, over the fire.
  if (t > 0.45) drawSmoke(cr, r * 0.7, (t - 0.45) / 0.55, slate);
  cairo_restore(cr);
}

void drawSmoke(cairo_t* cr, double r, double t, Color c) {
  const double fade = 1 - t;
  for (int i = 0; i < 6; ++i) {
    const double a = 2 * M_PI * i / 6 + 0.4;
    const double d = r * 0.45 * (0.4 + easeOut(t)) * (0.6 + 0.6 * scatter(i, 21));
    const double pr = r * (0.28 + 0.2 * scatter(i, 22)) * (0.6 + 0.7 * t);
    const double x = std::cos(a) * d, y = std::sin(a) * d * 0.7 - t * r * 0.5;
    cloudPath(cr, x, y, pr, 6, 0.3, i);
    shadeRound(cr, c.withAlpha(0.85 * fade), x, y, pr);
    setColor(cr, c.darker(0.45).withAlpha(0.7 * fade));
    cairo_set_line_width(cr, OUTLINE * 0.7);
    cairo_stroke(cr);
  }
}

void drawSparks(cairo_t* cr, double r, double t, Color c) {
  const double fade = 1 - t;
  softSpot(cr, 0, 0, r * 0.6 * fade, r * 0.6 * fade, c.withAlpha(0.7));
  for (int i = 0; i < 9; ++i) {
    const double a = 2 * M_PI * (i + scatter(i, 81) * 0.5) / 9;
    // Each streak flies out while its tail catches up with its tip: it spans 0.1 to 0.45 r at t =
    // 0, 0.625 to 0.8 r at t = 0.5, and has no length at t = 1.
    const double d0 = r * (0.1 + 0.7 * easeOut(t)), d1 = d0 + r * 0.35 * fade;
    cairo_new_path(cr);
    cairo_move_to(cr, std::cos(a) * d0, std::sin(a) * d0);
    cairo_line_to(cr, std::cos(a) * d1, std::sin(a) * d1);
    setColor(cr, c.lighter(0.3).withAlpha(fade));
    cairo_set_line_width(cr, r * 0.1 * (0.4 + fade));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  starPath(cr, 0, 0, 4, r * 0.5 * fade, r * 0.12 * fade, t);
  setColor(cr, white.withAlpha(fade));
  cairo_fill(cr);
}

void drawBubble(cairo_t* cr, double r, double phase, Color c) {
  cairo_save(cr);
  circlePath(cr, 0, 0, r);
  // The gradient starts at half the radius. Inside that, cairo extends the first stop, so the
  // middle stays almost clear and the colour gathers at the rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, r * 0.5, 0, 0, r);
  addStop(p, 0, c.withAlpha(0.05));
  addStop(p, 0.8, c.withAlpha(0.25));
  addStop(p, 1, c.lighter(0.3).withAlpha(0.7));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColor(cr, c.lighter(0.5).withAlpha(0.9));
  cairo_set_line_width(cr, r * 0.03);
  cairo_stroke(cr);
  // Hexagon cells drift around the bubble's rim: it reads as a force field, not a soap bubble.
  for (int i = 0; i < 12; ++i) {
    // The cells drift at only 0.15 of phase while their glow follows it in full. Centred at 0.82 r
    // with a radius of 0.12 r, they reach 0.94 r and stay inside the rim.
    const double a = 2 * M_PI * i / 12 + phase * 0.15;
    const double d = r * 0.82;
    const double glowAmt = 0.5 + 0.5 * std::sin(phase + i * 1.3);
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
      const double ha = k * M_PI / 3 + a;
      cairo_line_to(cr, std::cos(a) * d + std::cos(ha) * r * 0.12, std::sin(a) * d + std::sin(ha) * r * 0.12);
    }
    cairo_close_path(cr);
    setColor(cr, white.withAlpha(0.15 + 0.35 * glowAmt));
    cairo_set_line_width(cr, r * 0.015);
    cairo_stroke(cr);
  }
  gloss(cr, -r * 0.4, -r * 0.55, r * 0.35, r * 0.13, -0.6, 0.55);
  cairo_restore(cr);
}

void addEffectSprites(SpriteSheet& sheet) {
  // This call must leave the default page set behind, because addShieldFamily sets none of its
  // own.
  addCombatEffects(sheet);
  addShieldFamily(sheet);
  addHazards(sheet);
}

void addRaySprites(SpriteSheet& sheet) {
  // The beam hangs from its pivot at the top; the beam object turns its -y towards the target.
  sheet.addAnimation("core_ray", 3, FrameSpec{2.4, 30, {0.5, 1.0}, std::nullopt},
                     [](cairo_t* cr, int i, double) {
                       // Each frame widens the beam: w runs 0.75, 0.87, 0.99. The stops must stay
                       // in rising order; at w = 0.99 the outer pair lies at about 0.25 and 0.75.
                       const double w = 0.75 + 0.12 * i;
                       cairo_rectangle(cr, -1.2, 0, 2.4, 30);
                       cairo_pattern_t* p = cairo_pattern_create_linear(-1.2, 0, 1.2, 0);
                       addStop(p, 0, magenta.withAlpha(0));
                       addStop(p, 0.5 - w * 0.25, magenta.withAlpha(0.5));
                       addStop(p, 0.5 - w * 0.1, pink);
                       addStop(p, 0.5, white);
                       addStop(p, 0.5 + w * 0.1, pink);
                       addStop(p, 0.5 + w * 0.25, magenta.withAlpha(0.5));
                       addStop(p, 1, magenta.withAlpha(0));
                       cairo_set_source(cr, p);
                       cairo_fill(cr);
                       cairo_pattern_destroy(p);
                       for (int k = 0; k < 12; ++k) {
                         // Twelve beads 2.5 apart fill the 30 units. Each frame shifts them by
                         // 0.8, and going from frame 2 back to frame 0 looks like a shift of 2.5 -
                         // 1.6 = 0.9, so the flow seems steady.
                         const double y = std::fmod(k * 2.5 + i * 0.8, 30.0);
                         ellipsePath(cr, std::sin(k + i) * 0.15, y, 0.12, 0.5);
                         setColor(cr, white.withAlpha(0.7));
                         cairo_fill(cr);
                       }
                       softSpot(cr, 0, 0.3, 1.2, 0.9, white.withAlpha(0.9));
                     });
  sheet.addAnimation("core_warning", 2, FrameSpec{2.4, 2.2, {0.5, 0.5}, std::nullopt},
                     [](cairo_t* cr, int i, double) {
                       const double pts[] = {0, -0.95, 1.1, 0.9, -1.1, 0.9};
                       if (i == 0) softSpot(cr, 0, 0.2, 1.2, 1.1, red.withAlpha(0.6));
                       roundedPolygonPath(cr, pts, 3, 0.2);
                       shadedVertical(cr, i == 0 ? yellow : gold, -0.95, 0.9);
                       roundedRectPath(cr, -0.12, -0.45, 0.24, 0.8, 0.1);
                       setColor(cr, ink);
                       cairo_fill(cr);
                       circlePath(cr, 0, 0.6, 0.14);
                       cairo_fill(cr);
                     });
}

}  // namespace assetgen::art
