// The boss of "oven factor": the Grillhog, a cast-iron furnace bristling with thorns, that glows
// hotter as it readies a volley.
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

constexpr double RADIUS = 3.4;
constexpr int THORNS = 12;
// Cool steel blue, so the furnace stands out against the factory's warm glow.
const Color IRON = slate.mix(royal, 0.3).darker(0.15);

// Spaces the thorns evenly round the rim; phase is a fixed turn of the whole ring in radians, not
// a time. Draw it before the body, which covers the thorns' feet.
void thorns(cairo_t* cr, double length, double phase) {
  for (int i = 0; i < THORNS; ++i) {
    const double a = 2 * M_PI * i / THORNS + phase;
    // y grows downward, so a negative sine is the upper side. With the phase of 0.1 used here this
    // drops thorns 8, 9 and 10 and leaves nine.
    if (std::sin(a) < -0.75) continue;  // the chimney stands where the top thorn would be
    // Varies the length by up to a tenth. It depends on the index alone, so a thorn keeps its
    // share from frame to frame.
    const double len = length * (1 + 0.1 * std::sin(i * 1.7));
    const double c = std::cos(a), s = std::sin(a), w = 0.55;
    // A triangle with its tip on the ray at angle a and its base corners 0.55 to either side. The
    // base is sunk 0.2 below the rim, so even a zero length ends level with the body's edge.
    const double pts[] = {c * (RADIUS - 0.2) - s * w, s * (RADIUS - 0.2) + c * w, c * (RADIUS + len),
                          s * (RADIUS + len),         c * (RADIUS - 0.2) + s * w, s * (RADIUS - 0.2) - c * w};
    roundedPolygonPath(cr, pts, 3, 0.06);
    shadedRound(cr, steel, c * RADIUS, s * RADIUS, len + 0.5);
  }
}

// Smoke comes first, so the stack covers its foot. The stack reaches down to 0.5 inside the
// radius, where the body drawn later hides its end.
void chimney(cairo_t* cr, double smoke, double t) {
  if (smoke > 0) {
    cairo_save(cr);
    cairo_translate(cr, 1.0, -RADIUS - 2.0);
    // Wraps the time, so a t of exactly 1 starts the puff again at 0.
    drawSmoke(cr, 1.3 * smoke, std::fmod(t, 1.0), steel);
    cairo_restore(cr);
  }
  roundedRectPath(cr, 0.45, -RADIUS - 1.3, 1.1, 1.8, 0.15);
  shadedVertical(cr, IRON.darker(0.2), -RADIUS - 1.3, -RADIUS + 0.5);
  roundedRectPath(cr, 0.3, -RADIUS - 1.5, 1.4, 0.45, 0.12);
  shadedVertical(cr, slate, -RADIUS - 1.5, -RADIUS - 1.05);
}

void grill(cairo_t* cr, double glow, double open) {
  // The furnace mouth: a grate with the fire behind it.
  const double w = 3.0, h = 1.0 + open * 0.9, y = 0.9;
  roundedRectPath(cr, -w / 2, y, w, h, 0.4);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(p, 0, orange.mix(red, 0.3).darker(0.3 * (1 - glow)));
  addStop(p, 1, yellow.mix(orange, 1 - glow));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the source, so ours can go here; keeping it would leak
  // a pattern per drawing.
  cairo_pattern_destroy(p);
  outline(cr, OUTLINE * 1.2);
  for (int i = 1; i < 6; ++i) {
    // Five bars, at -1, -0.5, 0, 0.5 and 1, gathered into one path and stroked together.
    const double x = -w / 2 + w * i / 6;
    cairo_move_to(cr, x, y + 0.05);
    cairo_line_to(cr, x, y + h - 0.05);
  }
  setColor(cr, ink);
  cairo_set_line_width(cr, 0.14);
  cairo_stroke(cr);
  softSpot(cr, 0, y + h / 2, w * 0.7, h, yellow.withAlpha(0.35 * glow));
}

// Reads just the eyes, look and brow of the face style; its mouth fields have no effect on the
// furnace, whose mouth is the grill.
void furnaceEyes(cairo_t* cr, const FaceStyle& f, double glow) {
  // Two porthole windows for eyes, lit from inside, under angry iron brows.
  for (double side : {-1.0, 1.0}) {
    const double x = side * 1.25, y = -0.55;
    circlePath(cr, x, y, 0.85);
    shadedRound(cr, slate, x, y, 0.85);
    circlePath(cr, x, y, 0.62);
    setColor(cr, yellow.mix(white, glow * 0.5));
    cairo_fill_preserve(cr);
    outline(cr, 0.06);
    if (f.eyes == Eyes::Spiral) {
      cairo_new_path(cr);
      for (int k = 0; k <= 40; ++k) {
        // Two turns, with side reversing the direction so the eyes mirror each other. The radius
        // grows to 0.5, within the glass of 0.62.
        const double u = k / 40.0, a = side * u * 4 * M_PI;
        cairo_line_to(cr, x + std::cos(a) * 0.5 * u, y + std::sin(a) * 0.5 * u);
      }
      outline(cr, 0.09);
    } else if (f.eyes == Eyes::Squint) {
      cairo_new_path(cr);
      cairo_move_to(cr, x - 0.4, y);
      cairo_line_to(cr, x + 0.4, y);
      outline(cr, 0.14);
    } else {
      circlePath(cr, x + f.lookX * 0.2, y + f.lookY * 0.2, 0.24);
      setColor(cr, ink);
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The brow value tips the line by moving its ends opposite ways. At 1 the outer end is 1.25
    // above the eye and the inner 0.4, a scowl; at -0.5 they are 0.95 and 1.075, a worried slant.
    cairo_move_to(cr, x + side * 1.05, y - 1.05 - f.brow * 0.2);
    cairo_line_to(cr, x - side * 0.75, y - 0.85 + f.brow * 0.45);
    setColor(cr, ink);
    cairo_set_line_width(cr, 0.36);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// The defaults are the furnace at rest, so an animation names just the fields it changes.
struct Look {
  // How far the thorns reach beyond the rim, before their small variation.
  double thornLength = 1.0;
  // Heat from 0 to 1, which drives the fire and the eye glass together and, above one half, the
  // body too.
  double glow = 0.3;
  double mouthOpen = 0;
  double smoke = 0.7;
  double cracks = 0;
  bool dizzy = false;
  double phase = 0;
};

void furnace(cairo_t* cr, const BossPose& p, const Look& look) {
  // Back to front: chimney and thorns go under the body, the rivets and heat onto it, then the
  // face. Cracks come after the face, so they run across it.
  drawBoss(cr, p, RADIUS, [&](cairo_t* c) {
    chimney(c, look.smoke, look.phase);
    thorns(c, look.thornLength, 0.1);
    circlePath(c, 0, 0, RADIUS);
    shadedRound(c, IRON, 0, 0, RADIUS, OUTLINE * 1.3);
    for (int i = 0; i < 10; ++i) {
      const double a = 2 * M_PI * i / 10;
      circlePath(c, std::cos(a) * RADIUS * 0.86, std::sin(a) * RADIUS * 0.86, 0.12);
      setColor(c, slate.lighter(0.3));
      cairo_fill(c);
    }
    gloss(c, -RADIUS * 0.45, -RADIUS * 0.5, RADIUS * 0.25, RADIUS * 0.12, -0.7, 0.35);
    // Starts from zero alpha at 0.5 and reaches 0.4 at full glow, so the heat fades in without a
    // step. Below 0.5 the alpha would be negative.
    if (look.glow > 0.5) softSpot(c, 0, 0, RADIUS, RADIUS, orange.withAlpha((look.glow - 0.5) * 0.8));
    furnaceEyes(c, p.face, look.glow);
    grill(c, look.glow, look.mouthOpen);
    drawCracks(c, RADIUS * 0.97, look.cracks, 29);
    if (look.dizzy) drawDizzyStars(c, 0, -RADIUS - 0.3, 2.3, look.phase * 2 * M_PI);
  });
}

FaceStyle glare() {
  FaceStyle f;
  f.brow = 0.8;
  return f;
}

void addMoods(SpriteSheet& sheet) {
  sheet.addAnimation("boss_thorn_idle", 8, TALL_BOSS_FRAME,
                     [](cairo_t* cr, int, double t) { drawThornBoss(cr, t); });
  sheet.addAnimation("boss_thorn_asesino", 6, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    p.heat = 0.35;
    p.shakeX = i % 2 ? 0.07 : -0.07;
    p.face = glare();
    p.face.brow = 1;
    Look look;
    look.glow = 0.7;
    look.mouthOpen = 0.3;
    look.phase = t;
    furnace(cr, p, look);
  });
  sheet.addAnimation("boss_thorn_skill", 8, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    // The thorns push out as the fire roars; the volley leaves at the end.
    BossPose p;
    p.shakeX = i % 2 ? 0.1 : -0.1;
    // Half a sine wave: nothing at the start, most in the middle and nothing again at t = 1,
    // shared by squash, thorns, glow and mouth so they swell together.
    p.squash = -0.04 * std::sin(t * M_PI);
    p.face = glare();
    p.face.brow = 1;
    Look look;
    // The peak of 1.45 grows to at most 1.595 with the variation in thorns(), just under that
    // limit, so there is no room to raise it.
    look.thornLength = 1.1 + 0.35 * std::sin(t * M_PI);  // the frame's edge is 1.6 beyond the body
    look.glow = 0.6 + 0.4 * std::sin(t * M_PI);
    look.mouthOpen = std::sin(t * M_PI);
    look.smoke = 1;
    look.phase = t;
    furnace(cr, p, look);
  });
}

void addHurtAndDeath(SpriteSheet& sheet) {
  sheet.addAnimation("boss_thorn_hurt", 6, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    // Fades from full to nothing by t = 0.625; the max keeps it from going negative after that.
    p.flash = std::max(0.0, 1 - t * 1.6);
    p.squash = 0.1 * (1 - t);
    p.face = glare();
    p.face.eyes = i < 4 ? Eyes::Squint : Eyes::Open;
    p.face.brow = -0.5;
    Look look;
    look.cracks = 0.3;
    look.phase = t;
    furnace(cr, p, look);
  });
  sheet.addAnimation("boss_thorn_pre", 6, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    p.shakeX = i % 2 ? 0.12 : -0.12;
    p.face = glare();
    p.face.eyes = Eyes::Spiral;
    p.face.brow = -0.5;
    Look look;
    look.thornLength = 0.8;
    // Flickers between 0.15 and 0.45 on alternate frames, like a fire about to go out.
    look.glow = 0.15 + 0.3 * (i % 2);
    look.cracks = 0.6;
    look.smoke = 1.2;
    look.dizzy = true;
    look.phase = t;
    furnace(cr, p, look);
  });
  // The death object, which stays in the scene: the furnace blows its top and smoulders.
  sheet.addAnimation("boss_thorn_death", 12, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    p.face = glare();
    // Frame 4 is the turning point for the fields below: before it the furnace shakes at full
    // glow, on it comes the flash, and from it on the body sits squashed and nearly dark.
    p.face.eyes = i < 4 ? Eyes::Spiral : Eyes::Squint;
    p.face.brow = -0.8;
    Look look;
    // The thorns shrink to nothing by t = 0.8 and the cracks are complete at t = 0.5; both are
    // then held at their limits.
    look.thornLength = std::max(0.0, 0.8 - t);
    look.glow = i < 4 ? 1 : 0.1;
    look.cracks = std::min(1.0, 0.5 + t);
    look.smoke = 1.4;
    look.phase = t;
    p.shakeX = i < 4 ? (i % 2 ? 0.15 : -0.15) : 0;
    p.squash = i < 4 ? 0 : 0.12;
    p.flash = i == 4 ? 0.8 : 0;
    furnace(cr, p, look);
    if (i >= 4) {
      // Restarts the clock at the blast: 0 at frame 4, 0.875 at frame 11. Debris and explosion are
      // drawn outside furnace(), so the pose does not squash or shake them.
      const double u = (i - 4) / 8.0;
      drawDebris(cr, 4, u + 0.1, 8, steel, 37);
      cairo_save(cr);
      cairo_translate(cr, 0, -1);
      // The cap holds the last two frames at 0.95, so the explosion stays short of its end.
      drawExplosion(cr, 3.6, std::min(0.95, u * 1.2 + 0.1));
      cairo_restore(cr);
    }
  });
}

}  // namespace

void drawThornBoss(cairo_t* cr, double t) {
  BossPose p;
  p.squash = 0.03 * std::sin(t * 2 * M_PI);
  p.face = glare();
  p.face.lookX = std::sin(t * 2 * M_PI);
  Look look;
  // Switches between 0.3 and 0.45 as the blink counter turns odd, so the fire flickers while idle.
  look.glow = 0.3 + 0.15 * (blinkFrame(t) % 2);
  look.phase = t;
  furnace(cr, p, look);
}

void addThornBossSprites(SpriteSheet& sheet) {
  addMoods(sheet);
  addHurtAndDeath(sheet);
}

}  // namespace assetgen::art
