/*
 * Draws one cartoon figure with cairo from a HeroPose and registers its animations as named runs
 * of frames on a SpriteSheet. Each animation's callback starts from heroStanding, changes a few
 * pose fields for its frame and hands the pose to drawHero. That function sets up the lean, lift
 * and bob about the feet, then paints the parts back to front, so the order of its calls decides
 * what hides what. The parts share one frame, with the collider's centre at the origin and y
 * growing downward.
 */
#include "art/HeroArt.hpp"

#include <algorithm>
#include <cmath>

#include "art/Palette.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {

using namespace palette;

const Color SKIN = violet.mix(pink, 0.3).lighter(0.35);
const Color SUIT = orange;
const Color SCARF = red;
const Color BOOT = umber;

constexpr double FEET_Y = 2.5;
constexpr double HEAD_Y = -1.3;
constexpr double HEAD_RADIUS = 1.12;

// A limb: an ink stroke with the limb's colour inside it, so it reads as an outlined shape.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Color c) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The coloured pass loses OUTLINE on either side, so width includes the ink and has to stay
    // above 2 * OUTLINE for any colour to show.
    cairo_set_line_width(cr, pass == 0 ? width : width - 2 * OUTLINE);
    setColor(cr, pass == 0 ? ink : c);
    cairo_stroke(cr);
  }
}

// The radius is half the 0.34 width that arms gives its limbs, so the hand covers the round end of
// the arm.
void hand(cairo_t* cr, double x, double y) {
  circlePath(cr, x, y, 0.17);
  shadedRound(cr, SKIN, x, y, 0.17);
}

// The blaster in its own frame: grip at the origin, barrel along +x, muzzle at x = 1.3.
void blaster(cairo_t* cr, double x, double y, double angle, bool flash) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // Grip and barrel go first because the body overlaps both: it spans x from -0.3 to 0.78, hiding
  // the barrel's start at 0.7.
  roundedRectPath(cr, -0.1, 0.02, 0.24, 0.42, 0.08);
  shadedRound(cr, iron, 0, 0.2, 0.3);
  roundedRectPath(cr, 0.7, -0.13, 0.55, 0.26, 0.06);
  shadedVertical(cr, iron, -0.13, 0.13);
  roundedRectPath(cr, -0.3, -0.22, 1.08, 0.44, 0.18);
  shadedVertical(cr, steel, -0.22, 0.22);
  roundedRectPath(cr, 0.05, -0.1, 0.45, 0.14, 0.06);
  setColor(cr, teal.lighter(0.3));
  cairo_fill(cr);
  softSpot(cr, 1.28, 0, 0.3, 0.3, sky.withAlpha(0.8));
  circlePath(cr, 1.27, 0, 0.14);
  shadedRound(cr, sky, 1.27, 0, 0.14);
  if (flash) {
    softSpot(cr, 1.55, 0, 0.8, 0.6, yellow.withAlpha(0.9));
    starPath(cr, 1.6, 0, 8, 0.6, 0.22, M_PI / 2);
    setColor(cr, white.withAlpha(0.95));
    cairo_fill_preserve(cr);
    outline(cr, 0.05);
  }
  cairo_restore(cr);
}

void scarfTail(cairo_t* cr, double dir, double wave) {
  // The tail trails away from where Quorl faces and ripples with the walk.
  cairo_new_path(cr);
  const double x0 = dir * 0.35, y0 = -0.05;
  cairo_move_to(cr, x0, y0 - 0.16);
  for (int i = 1; i <= 10; ++i) {
    const double t = i / 10.0;
    // The ripple is scaled by t, so the tail stays pinned at the neck (t = 0) and swings up to
    // 0.12 units at its tip.
    cairo_line_to(cr, x0 + dir * t * 1.25, y0 - 0.16 + t * 0.45 + std::sin(wave + t * 5) * 0.12 * t);
  }
  // The lower edge runs back with the same sine, so both edges move together; the gap between them
  // grows from 0.32 at the neck to 0.42 at the tip.
  for (int i = 10; i >= 0; --i) {
    const double t = i / 10.0;
    cairo_line_to(cr, x0 + dir * t * 1.15, y0 + 0.16 + t * 0.55 + std::sin(wave + t * 5) * 0.12 * t);
  }
  cairo_close_path(cr);
  shadedVertical(cr, SCARF, y0 - 0.2, y0 + 0.7);
}

void legs(cairo_t* cr, const HeroPose& p) {
  for (double side : {-1.0, 1.0}) {
    const double hipX = side * 0.4, hipY = 1.4;
    double footX = side * 0.45, footY = FEET_Y - 0.2;
    if (p.walk >= 0) {
      const double phase = p.walk + (side > 0 ? 0 : M_PI);
      // A facing of 0 would cancel the stride, so a front view walks as if facing right.
      const double dir = p.facing == 0 ? 1 : p.facing;
      footX = side * 0.22 + dir * 0.5 * std::sin(phase);
      footY -= std::max(0.0, -std::cos(phase)) * 0.35;
    }
    // The hip at y = 1.4 lies inside the torso, which ends at 1.6 and is painted later, so the
    // leg's round top stays hidden.
    limb(cr, hipX, hipY, footX, footY - 0.1, 0.44, SUIT.darker(0.25));
    ellipsePath(cr, footX + p.facing * 0.12, footY, 0.38, 0.23);
    shadedRound(cr, BOOT, footX, footY, 0.38);
  }
}

void body(cairo_t* cr, const HeroPose& p) {
  roundedRectPath(cr, -0.82, -0.2, 1.64, 1.8, 0.78);
  shadedRound(cr, SUIT, -0.1, 0.6, 1.1);
  ellipsePath(cr, p.facing * 0.15, 0.85, 0.5, 0.55);
  shadeRound(cr, cream, p.facing * 0.15, 0.85, 0.55);
  outline(cr, 0.04);
  // The lightning badge of the Zapt squad.
  const double bx = p.facing * 0.15, by = 0.85;
  const double bolt[] = {bx + 0.08, by - 0.38, bx - 0.2, by + 0.06, bx - 0.02, by + 0.06,
                         bx - 0.1,  by + 0.38, bx + 0.2, by - 0.08, bx + 0.02, by - 0.08};
  roundedPolygonPath(cr, bolt, 6, 0.02);
  setColor(cr, gold);
  cairo_fill_preserve(cr);
  outline(cr, 0.04);
  ellipsePath(cr, 0, -0.12, 0.72, 0.24);
  shadedRound(cr, SCARF, 0, -0.12, 0.72);
}

void head(cairo_t* cr, const HeroPose& p) {
  const double hx = p.facing * 0.12, hy = HEAD_Y;
  // Ears and antennae are painted before the skull so that its circle hides their roots.
  for (double side : {-1.0, 1.0}) {
    // For facing = 1 the left ear gets 1 - 0.35 = 0.65, pulling its tip in from 1.8 to 1.17 units;
    // the right ear's term is clamped to 0, so it keeps its full length.
    const double turn = 1 - 0.35 * std::max(0.0, -side * p.facing);  // the far ear hides a little
    const double ear[] = {hx + side * 0.8, hy - 0.45,       hx + side * 1.8 * turn,
                          hy - 0.95,       hx + side * 1.0, hy + 0.15};
    roundedPolygonPath(cr, ear, 3, 0.12);
    shadedRound(cr, SKIN, hx + side * 1.2, hy - 0.4, 0.8);
    const double inner[] = {hx + side * 0.95, hy - 0.35,        hx + side * 1.5 * turn,
                            hy - 0.75,        hx + side * 1.05, hy + 0.0};
    roundedPolygonPath(cr, inner, 3, 0.08);
    setColor(cr, pink);
    cairo_fill(cr);
    cairo_new_path(cr);
    const double ax = hx + side * 0.35, ay = hy - 1.0;
    cairo_move_to(cr, ax, ay);
    cairo_curve_to(cr, ax + side * 0.05, ay - 0.3, ax + side * 0.25, ay - 0.45, ax + side * 0.3, ay - 0.55);
    setColor(cr, ink);
    cairo_set_line_width(cr, 0.1);
    cairo_stroke(cr);
    softSpot(cr, ax + side * 0.3, ay - 0.6, 0.35, 0.35, gold.withAlpha(0.6));
    circlePath(cr, ax + side * 0.3, ay - 0.6, 0.15);
    shadedRound(cr, gold, ax + side * 0.3, ay - 0.6, 0.15, 0.06);
  }
  circlePath(cr, hx, hy, HEAD_RADIUS);
  shadedRound(cr, SKIN, hx, hy, HEAD_RADIUS);
  gloss(cr, hx - 0.45, hy - 0.65, 0.35, 0.18, -0.6, 0.55);
  // A copy, so the pose stays untouched; eye size and spacing set by a caller are overridden here.
  FaceStyle face = p.face;
  face.eyeSize = 0.21;
  face.eyeSpacing = 0.3;
  // The face moves 0.28 on top of the head's 0.12, so at full turn the features sit 0.4 units off
  // centre and the head seems to rotate.
  drawFace(cr, hx + p.facing * 0.28, hy + 0.02, 1.7, face);
}

// Arms and blaster for each pose; `front` draws the parts in front of the body.
void arms(cairo_t* cr, const HeroPose& p, bool front) {
  const double kick = p.recoil * 0.2;
  const double swing = p.walk >= 0 ? std::sin(p.walk) * 0.25 : 0;
  switch (p.arms) {
    case HeroArms::Hold:
      // The front call draws the arm with the blaster; the other call draws the free arm, which
      // the torso then partly covers.
      if (front) {
        limb(cr, 0.72, 0.25, 0.98, 0.8, 0.34, SUIT);
        // The blaster goes between limb and hand, so the hand lies over the grip. With y pointing
        // down, -1.2 radians aims it about 69 degrees upward.
        blaster(cr, 0.98, 0.8, -1.2, false);
        hand(cr, 0.98, 0.8);
      } else {
        limb(cr, -0.72, 0.25, -1.0 - swing * 0.3, 0.95, 0.34, SUIT);
        hand(cr, -1.0 - swing * 0.3, 0.95);
      }
      break;
    case HeroArms::AimUp:
      // Held high at arm's length, so the shot leaves above Quorl's head.
      if (front) {
        // The kick is added to limb, blaster and hand alike to keep the grip in the hand: recoil 1
        // lowers them from y = -1.3 to -1.1.
        limb(cr, 0.72, 0.2, 1.15, -1.3 + kick, 0.34, SUIT);
        blaster(cr, 1.15, -1.3 + kick, -M_PI / 2, p.muzzleFlash);
        hand(cr, 1.15, -1.3 + kick);
      } else {
        limb(cr, -0.72, 0.25, -1.05, 0.85, 0.34, SUIT);
        hand(cr, -1.05, 0.85);
      }
      break;
    case HeroArms::Cheer:
      if (front) {
        limb(cr, 0.72, 0.2, 1.15, -1.0, 0.34, SUIT);
        blaster(cr, 1.15, -1.0, -M_PI / 2 + 0.35, false);
        hand(cr, 1.15, -1.0);
      } else {
        limb(cr, -0.72, 0.2, -1.25, -1.4, 0.34, SUIT);
        circlePath(cr, -1.25, -1.45, 0.22);
        shadedRound(cr, SKIN, -1.25, -1.45, 0.22);
      }
      break;
    case HeroArms::Flail:
      if (front) {
        limb(cr, 0.72, 0.2, 1.45, -0.45, 0.34, SUIT);
        blaster(cr, 1.45, -0.45, -0.4, false);
        hand(cr, 1.45, -0.45);
      } else {
        limb(cr, -0.72, 0.2, -1.45, -0.55, 0.34, SUIT);
        hand(cr, -1.45, -0.55);
      }
      break;
  }
}

}  // namespace

HeroPose heroStanding() {
  HeroPose p;
  p.face.iris = teal;
  p.face.mouth = Mouth::Smile;
  p.face.mouthOpen = 0.2;
  return p;
}

void drawHero(cairo_t* cr, const HeroPose& p) {
  drawTinted(cr, red.lighter(0.2).withAlpha(0.6), p.hurt, p.fade, [&p](cairo_t* c) {
    // Cairo applies these to a point in reverse: bob first, along the body's own axis, then the
    // lean about the feet, then the move back to the floor, raised by rise. Another order would
    // lean the figure about the wrong point.
    cairo_translate(c, 0, FEET_Y - p.rise);
    cairo_rotate(c, p.tilt);
    cairo_translate(c, 0, -FEET_Y + p.bob);
    // Taking bob out again keeps the shadow at the pivot: with bob = -0.45 it is drawn at y =
    // 2.95, which the transform brings back to 2.5.
    softSpot(c, 0, FEET_Y - p.bob, 1.2, 0.25, ink.withAlpha(0.35));
    const double dir = p.facing > 0 ? -1 : 1;
    scarfTail(c, dir, p.scarfWave);
    arms(c, p, false);
    legs(c, p);
    body(c, p);
    head(c, p);
    arms(c, p, true);
  });
}

namespace {

const FrameSpec STAND{4.6, 7, {0.5, 0.5}, std::nullopt};
// Room for the fall of the death: lying on his back, Quorl's head comes to rest 5.3 units left of
// his feet.
const FrameSpec WIDE{11.6, 7, {0.5, 0.5}, std::nullopt};
// How far the body on its back rises from the feet's pivot to rest on the floor line.
constexpr double LYING_RISE = 1.21;

void addIdle(SpriteSheet& sheet) {
  sheet.addAnimation("quorl_idle", 8, STAND, [](cairo_t* cr, int i, double t) {
    HeroPose p = heroStanding();
    // Bob and scarf both complete a whole turn as t goes from 0 to 1, so the loop closes without a
    // jump.
    p.bob = 0.06 * std::sin(t * 2 * M_PI);
    p.scarfWave = t * 2 * M_PI;
    if (i == 5) p.face.eyeOpen = 0.1;
    p.face.lookX = i >= 6 ? 0.5 : 0;
    drawHero(cr, p);
  });
}

void addWalks(SpriteSheet& sheet) {
  const auto walk = [](cairo_t* cr, double t, double dir) {
    HeroPose p = heroStanding();
    p.walk = t * 2 * M_PI;
    p.facing = dir;
    p.bob = -0.1 * std::fabs(std::sin(p.walk));
    p.scarfWave = p.walk * 2;
    p.tilt = dir * 0.05;
    p.face.lookX = dir * 0.8;
    p.face.mouthOpen = 0.3;
    drawHero(cr, p);
  };
  sheet.addAnimation("quorl_walk_right", 8, STAND, [walk](cairo_t* cr, int, double t) { walk(cr, t, 1); });
  sheet.addAnimation("quorl_walk_left", 8, STAND, [walk](cairo_t* cr, int, double t) { walk(cr, t, -1); });
}

void addShoot(SpriteSheet& sheet) {
  sheet.addAnimation("quorl_shoot", 4, STAND, [](cairo_t* cr, int i, double) {
    // One entry per frame: the table has to grow with the frame count of 4, or RECOIL[i] reads
    // past its end.
    static constexpr double RECOIL[] = {1.0, 0.6, 0.25, 0.0};
    HeroPose p = heroStanding();
    p.arms = HeroArms::AimUp;
    p.recoil = RECOIL[i];
    p.muzzleFlash = i < 2;
    p.bob = 0.05 * RECOIL[i];
    p.face.lookY = -1;
    p.face.lookX = 0.3;
    p.face.brow = 0.5;
    p.face.mouth = Mouth::Grin;
    drawHero(cr, p);
  });
}

void addHit(SpriteSheet& sheet) {
  sheet.addAnimation("quorl_hit", 4, STAND, [](cairo_t* cr, int i, double) {
    // One strength per frame drives tint, lean and hop together, so they die down in step: frame 0
    // leans 0.12 radians left, frame 3 only 0.018.
    static constexpr double FLASH[] = {1.0, 0.7, 0.4, 0.15};
    HeroPose p = heroStanding();
    p.arms = HeroArms::Flail;
    p.hurt = FLASH[i];
    p.tilt = -0.12 * FLASH[i];
    p.bob = -0.15 * FLASH[i];
    p.face.eyes = i < 2 ? Eyes::Squint : Eyes::Open;
    p.face.brow = -0.6;
    p.face.mouth = Mouth::Open;
    p.face.mouthOpen = 0.8;
    drawHero(cr, p);
  });
}

void addDeath(SpriteSheet& sheet) {
  sheet.addAnimation("quorl_death", 10, WIDE, [](cairo_t* cr, int i, double) {
    HeroPose p = heroStanding();
    p.arms = HeroArms::Flail;
    p.hurt = std::max(0.0, 0.8 - i * 0.2);
    // Knocked back, a small hop, then the fall flat on his back.
    const double fall = std::clamp((i - 1) / 5.0, 0.0, 1.0);
    // fall stays 0 through frame 1 and reaches 1 at frame 6; squaring it makes the drop speed up.
    // Frame 3 has fall = 0.4 and so tilt = -0.232, and from frame 6 on he lies at -1.45 radians,
    // about 83 degrees.
    p.tilt = -fall * fall * 1.45;
    // Until he is well over, his boots are what touch the floor; then his back does.
    p.rise = LYING_RISE * fall * fall * fall;
    p.bob = i == 1 ? -0.4 : (i == 7 ? -0.12 : 0);
    p.face.eyes = i < 2 ? Eyes::Squint : Eyes::Spiral;
    p.face.mouth = i < 2 ? Mouth::Open : Mouth::Wobble;
    p.face.mouthOpen = 0.9;
    drawHero(cr, p);
  });
}

void addVictory(SpriteSheet& sheet) {
  sheet.addAnimation("quorl_victory", 8, STAND, [](cairo_t* cr, int, double t) {
    HeroPose p = heroStanding();
    p.arms = HeroArms::Cheer;
    p.facing = 0.4;
    // Two jumps for each unit of t; drawHero keeps the shadow on the floor meanwhile.
    p.bob = -0.45 * std::fabs(std::sin(t * 2 * M_PI));
    p.scarfWave = t * 4 * M_PI;
    p.face.eyes = Eyes::Closed;
    p.face.mouth = Mouth::Smile;
    p.face.mouthOpen = 0.9;
    p.face.blush = true;
    drawHero(cr, p);
  });
}

}  // namespace

void addHeroSprites(SpriteSheet& sheet) {
  addIdle(sheet);
  addWalks(sheet);
  addShoot(sheet);
  addHit(sheet);
  addDeath(sheet);
  addVictory(sheet);
}

}  // namespace assetgen::art
