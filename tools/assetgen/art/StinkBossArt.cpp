// The boss of "Stinky palace": Baron Phew, a pompous green blob king who floats to the top of the
// hall to burp at the hero. Flies follow him everywhere.
#include <algorithm>
#include <cmath>

#include "art/BossKit.hpp"
#include "art/EffectArt.hpp"
#include "art/Palette.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {
using namespace palette;

// Body radius in drawing units. The crown, flies and vapour take their heights from it, and y
// grows downward, so -RADIUS is the top of the head.
constexpr double RADIUS = 3.6;
const Color SKIN = lime.mix(green, 0.45);

// Works in its own moved, turned and enlarged space, so the points below are relative to the crown
// itself. Both arguments add to a resting pose: a lean of 0.18 radians, set 0.25 below the top of
// the head.
void crown(cairo_t* cr, double tilt, double drop) {
  cairo_save(cr);
  cairo_translate(cr, 0.3, -RADIUS + 0.25 + drop);
  cairo_rotate(cr, 0.18 + tilt);
  cairo_scale(cr, 1.3, 1.3);
  const double pts[] = {-1.4, 0.3, -1.6, -1.2, -0.75, -0.45, 0, -1.5, 0.75, -0.45, 1.6, -1.2, 1.4, 0.3};
  roundedPolygonPath(cr, pts, 7, 0.12);
  shadedRound(cr, gold, -0.4, -0.6, 1.6);
  for (int i = -1; i <= 1; ++i) {
    circlePath(cr, i * 0.75, -0.1, 0.2);
    shadedRound(cr, i == 0 ? red : magenta, i * 0.75, -0.1, 0.2, 0.05);
  }
  cairo_restore(cr);
}

void warts(cairo_t* cr) {
  // x, y and radius of each wart. The highlight's place and size derive from the radius, so a new
  // row needs nothing else.
  static constexpr double SPOTS[][3] = {
      {-2.4, 1.2, 0.35}, {2.1, 1.8, 0.28}, {-1.2, 2.5, 0.22}, {2.6, -0.6, 0.2}};
  for (const auto& s : SPOTS) {
    circlePath(cr, s[0], s[1], s[2]);
    setColor(cr, SKIN.darker(0.25));
    cairo_fill(cr);
    circlePath(cr, s[0] - s[2] * 0.3, s[1] - s[2] * 0.3, s[2] * 0.35);
    setColor(cr, SKIN.lighter(0.3));
    cairo_fill(cr);
  }
}

// x goes round once and y twice per cycle, so each fly traces a figure of eight and is back where
// it began when t reaches 1. The step of 2.1 radians is about a third of a turn and spreads the
// three apart.
void flies(cairo_t* cr, double t) {
  for (int i = 0; i < 3; ++i) {
    const double a = t * 2 * M_PI + i * 2.1;
    const double x = std::cos(a) * (RADIUS + 0.8), y = -RADIUS * 0.6 + std::sin(a * 2) * 0.6;
    ellipsePath(cr, x - 0.2, y - 0.24, 0.22, 0.14);
    ellipsePath(cr, x + 0.2, y - 0.24, 0.22, 0.14);
    setColor(cr, white.withAlpha(0.85));
    cairo_fill_preserve(cr);
    outline(cr, 0.04);
    circlePath(cr, x, y, 0.2);
    setColor(cr, ink);
    cairo_fill(cr);
  }
}

// Wavy lines that rise from 0.6 to 1.8 above the head. A whole turn of phase per cycle makes the
// loop join up, and adding i keeps the three from swaying in step.
void stinkLines(cairo_t* cr, double t) {
  for (int i = 0; i < 3; ++i) {
    const double x = -1.8 + i * 1.8;
    cairo_new_path(cr);
    for (int k = 0; k <= 14; ++k) {
      const double u = k / 14.0;
      // With the path just cleared, the first cairo_line_to acts as a move, so no stray line leads
      // in.
      cairo_line_to(cr, x + std::sin(u * 7 + t * 2 * M_PI + i) * 0.25, -RADIUS - 0.6 - u * 1.2);
    }
    setColor(cr, green.darker(0.2).withAlpha(0.8));
    cairo_set_line_width(cr, 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// What varies between the Baron's animations besides the pose. Callers fill it by position, as in
// {0.3, 0.2, 0, true, t}, so the order of the fields matters.
struct Look {
  double crownTilt = 0, crownDrop = 0;
  double burp = 0;  // gas from the mouth, 0 .. 1
  bool dizzy = false;
  // Place in the cycle, 0 to 1, shared by the vapour, flies and dizzy stars.
  double phase = 0;
};

void baron(cairo_t* cr, const BossPose& p, const Look& look) {
  drawBoss(cr, p, RADIUS, [&](cairo_t* c) {
    stinkLines(c, look.phase);
    // A pear of a body, wider at the bottom, the way royalty sits.
    cairo_new_path(c);
    cairo_move_to(c, 0, -RADIUS);
    // The control point level with the top lets the two sides meet there without a corner. The
    // side ends 1.05 radii out, at 0.6 of a radius below the centre.
    cairo_curve_to(c, RADIUS * 0.75, -RADIUS, RADIUS * 1.12, RADIUS * 0.2, RADIUS * 1.05, RADIUS * 0.6);
    cairo_curve_to(c, RADIUS * 0.95, RADIUS * 1.02, -RADIUS * 0.95, RADIUS * 1.02, -RADIUS * 1.05,
                   RADIUS * 0.6);
    cairo_curve_to(c, -RADIUS * 1.12, RADIUS * 0.2, -RADIUS * 0.75, -RADIUS, 0, -RADIUS);
    cairo_close_path(c);
    shadedRound(c, SKIN, 0, 0.2, RADIUS, OUTLINE * 1.3);
    warts(c);
    gloss(c, -RADIUS * 0.45, -RADIUS * 0.45, RADIUS * 0.28, RADIUS * 0.14, -0.7, 0.5);
    drawFace(c, 0, -0.2, RADIUS * 1.55, p.face);
    // The gas has a base size of 0.4, so a zero burp must skip it altogether. A burp of 0.25 gives
    // 0.8 and a full one 2.0.
    if (look.burp > 0) {
      cairo_save(c);
      cairo_translate(c, 0, RADIUS * 0.55);
      drawGas(c, 1.6 * look.burp + 0.4, 0.2 + 0.5 * look.burp, lime);
      cairo_restore(c);
    }
    crown(c, look.crownTilt, look.crownDrop);
    if (look.dizzy) drawDizzyStars(c, 0, -RADIUS - 0.4, 2.2, look.phase * 2 * M_PI);
    flies(c, look.phase);
  });
}

// Base face of the Baron, returned by value, so a caller can override fields without affecting the
// others.
FaceStyle smug() {
  FaceStyle f;
  f.iris = plum;
  f.eyeOpen = 0.55;
  f.mouth = Mouth::Smile;
  f.mouthOpen = 0.5;
  f.blush = true;
  f.eyeSize = 0.19;
  return f;
}

void addMoods(SpriteSheet& sheet) {
  sheet.addAnimation("boss_stink_idle", 8, TALL_BOSS_FRAME,
                     [](cairo_t* cr, int, double t) { drawStinkBoss(cr, t); });
  sheet.addAnimation("boss_stink_asesino", 6, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    p.heat = 0.4;
    // Odd and even frames lean opposite ways; the even frame count keeps that going when the loop
    // restarts.
    p.shakeX = i % 2 ? 0.07 : -0.07;
    p.face = smug();
    p.face.eyeOpen = 0.9;
    p.face.brow = 1;
    p.face.mouth = Mouth::Teeth;
    p.face.blush = false;
    baron(cr, p, {-0.1, 0, 0, false, t});
  });
  sheet.addAnimation("boss_stink_stun", 6, TALL_BOSS_FRAME, [](cairo_t* cr, int, double t) {
    BossPose p;
    p.tilt = std::sin(t * 2 * M_PI) * 0.12;
    p.face = smug();
    p.face.eyes = Eyes::Spiral;
    p.face.mouth = Mouth::Wobble;
    baron(cr, p, {0.3, 0.2, 0, true, t});
  });
}

void addBurp(SpriteSheet& sheet) {
  // Puffs up, holds, then lets it out.
  sheet.addAnimation("boss_stink_burp", 8, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    const bool out = i >= 4;
    // Over frames 0 to 3 squash goes from 0 to -0.12 and scale from 1 to 1.09; frame 4 snaps to
    // 0.08 and 1.
    p.squash = out ? 0.08 : -0.04 * i;
    p.scale = out ? 1.0 : 1 + 0.03 * i;
    p.face = smug();
    p.face.eyes = out ? Eyes::Closed : Eyes::Open;
    p.face.eyeOpen = 1;
    p.face.mouth = out ? Mouth::Open : Mouth::Ooh;
    p.face.mouthOpen = out ? 1 : 0.2;
    // Counts from 3, not 4, so the first open-mouthed frame already has gas: 0.25, then 0.5, 0.75
    // and 1.
    baron(cr, p, {0, 0, out ? (i - 3) / 4.0 : 0, false, t});
  });
}

void addDeath(SpriteSheet& sheet) {
  sheet.addAnimation("boss_stink_premuerte", 6, TALL_BOSS_FRAME, [](cairo_t* cr, int, double t) {
    BossPose p;
    p.tilt = std::sin(t * 4 * M_PI) * 0.1;
    p.squash = -0.06;
    p.face = smug();
    p.face.eyeOpen = 0.8;
    p.face.brow = -1;
    p.face.mouth = Mouth::Wobble;
    p.face.tears = true;
    p.face.tearPhase = t;
    p.face.blush = false;
    baron(cr, p, {0.5, 0.3, 0, false, t});
  });
  // The death object: the Baron's crown tumbles down through the last of his stink.
  sheet.addAnimation("boss_stink_death", 10, BOSS_FRAME, [](cairo_t* cr, int, double t) {
    drawSmoke(cr, 3.4, t, lime.mix(green, 0.4));
    cairo_save(cr);
    cairo_translate(cr, std::sin(t * 6) * 0.8, -2 + t * 5);
    cairo_rotate(cr, t * 5);
    // Cancels the offset crown() applies itself: 3.4 against -3.35 leaves it 0.05 from the pivot.
    // Without this the crown would swing in a wide circle instead of spinning about itself.
    cairo_translate(cr, -0.3, RADIUS - 0.2);
    crown(cr, 0, 0);
    cairo_restore(cr);
  });
}

}  // namespace

void drawStinkBoss(cairo_t* cr, double t) {
  BossPose p;
  // Breathing and glance follow the same sine, which is zero at both ends of the cycle, so the
  // idle loops without a jump.
  p.squash = 0.05 * std::sin(t * 2 * M_PI);
  p.face = smug();
  p.face.lookX = std::sin(t * 2 * M_PI) * 0.5;
  if (blinkFrame(t) == 3) p.face.eyeOpen = 0.1;
  baron(cr, p, {0, 0, 0, false, t});
}

void addStinkBossSprites(SpriteSheet& sheet) {
  addMoods(sheet);
  addBurp(sheet);
  addDeath(sheet);
}

}  // namespace assetgen::art
