// The boss of "battlefield": Sir Bulwark, a round knight in a helmet two sizes too big, with a
// moustache to match. Shots only spark off his armour; the catapult's rocks are what hurt him.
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

// In world units. The body, helmet, breastplate and face scale with it, but the moustache, the
// dent and the helmet's rim use fixed numbers and have to be moved by hand if it changes.
constexpr double RADIUS = 3.7;
const Color BODY = tan.mix(brown, 0.3);
const Color ARMOUR = steel;

// Sway pushes the tip sideways while the root stays put. Flatten lowers the plume: the tip is at y
// = -5.0 for 0 and -3.5 for 1, and a negative value lifts it above its normal height.
void plume(cairo_t* cr, double sway, double flatten) {
  cairo_new_path(cr);
  const double bx = 0, by = -RADIUS - 0.4;
  cairo_move_to(cr, bx - 0.3, by);
  cairo_curve_to(cr, bx - 0.4 + sway, by - 1.6 * (1 - flatten), bx + 1.4 + sway, by - 2.0 * (1 - flatten),
                 bx + 2.4 + sway * 1.5, by - 0.9 * (1 - flatten) + flatten * 0.6);
  cairo_curve_to(cr, bx + 1.5 + sway, by - 1.0 * (1 - flatten), bx + 0.6, by - 0.7, bx + 0.35, by);
  cairo_close_path(cr);
  shadedRound(cr, red, bx + 0.8, by - 1, 1.4);
}

void helmet(cairo_t* cr, double dent, double askew) {
  // An elliptic dome down to the brows, with a ridge and rivets: made for a much bigger knight.
  constexpr double RIM = -1.15, TOP = -RADIUS - 0.45;
  cairo_save(cr);
  // Turns about the body's centre, not the helmet's own, so a crooked helmet slides round the
  // head.
  cairo_rotate(cr, askew);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, RIM);
  // Stretches a unit half circle into a dome 3.85 to either side and 3.0 high. The scale is
  // restored before painting, so the outline keeps an even width.
  cairo_scale(cr, RADIUS * 1.04, RIM - TOP);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  shadedRound(cr, ARMOUR, -0.6, -2.4, RADIUS);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, TOP);
  cairo_line_to(cr, 0, RIM - 0.2);
  outline(cr, 0.12);
  for (int i = 0; i < 7; ++i) {
    // Splits the half circle into seven equal parts with a rivet in the middle of each; the
    // fourth, i = 3, lands on the ridge.
    const double a = M_PI + (i + 0.5) * M_PI / 7;
    circlePath(cr, std::cos(a) * RADIUS * 0.88, RIM + std::sin(a) * (RIM - TOP) * 0.82, 0.11);
    setColor(cr, white.withAlpha(0.8));
    cairo_fill_preserve(cr);
    outline(cr, 0.035);
  }
  if (dent > 0) {
    ellipsePath(cr, -1.4, -2.7, 0.55 * dent, 0.35 * dent);
    setColor(cr, slate.darker(0.2));
    cairo_fill_preserve(cr);
    outline(cr, 0.05);
  }
  // Painted last so that the band covers the dome's straight lower edge and the foot of the ridge.
  roundedRectPath(cr, -RADIUS * 1.12, RIM - 0.35, RADIUS * 2.24, 0.7, 0.3);
  shadedVertical(cr, slate, RIM - 0.35, RIM + 0.35);
  cairo_restore(cr);
}

// Two mirrored halves meeting at the centre line. Bristle moves the tips one and a half times its
// value: 0.3 raises them from y = 0.45 to 0, -0.3 drops them to 0.9.
void moustache(cairo_t* cr, double bristle) {
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 1.2);
    cairo_curve_to(cr, side * 0.7, 0.75 - bristle, side * 1.6, 0.9, side * 2.1, 0.45 - bristle * 1.5);
    cairo_curve_to(cr, side * 1.9, 1.35, side * 0.9, 1.65, 0, 1.45);
    cairo_close_path(cr);
    shadedRound(cr, umber, side * 0.9, 1.0, 1.2);
  }
}

// What the knight has beyond a BossPose. Callers fill it by position, as {sway, flat, dent, askew,
// bristle, dizzy, phase}, so a field added or moved here shifts the meaning of their numbers.
struct Look {
  double plumeSway = 0, plumeFlat = 0;
  double dent = 0, askew = 0, bristle = 0;
  bool dizzy = false;
  double phase = 0;
};

void knight(cairo_t* cr, const BossPose& p, const Look& look) {
  // Layers go from back to front: the plume comes before the helmet, which hides its root, and the
  // face before the moustache and the helmet's rim.
  drawBoss(cr, p, RADIUS, [&](cairo_t* c) {
    plume(c, look.plumeSway, look.plumeFlat);
    circlePath(c, 0, 0, RADIUS);
    shadedRound(c, BODY, 0, 0, RADIUS, OUTLINE * 1.3);
    // A breastplate over the lower half.
    cairo_save(c);
    circlePath(c, 0, 0, RADIUS);
    // The plate's lower corners lie outside the round body, so the clip trims them to it. It has
    // to be lifted before the helmet, which is wider than the body.
    cairo_clip(c);
    cairo_new_path(c);
    // The arc's centre is below the body, at y = 5.92, so only its top shows, curving up to y =
    // 1.3.
    cairo_arc(c, 0, RADIUS * 1.6, RADIUS * 1.25, M_PI * 1.2, M_PI * 1.8);
    cairo_line_to(c, RADIUS, RADIUS);
    cairo_line_to(c, -RADIUS, RADIUS);
    cairo_close_path(c);
    shadedRound(c, ARMOUR, 0, RADIUS * 0.7, RADIUS);
    cairo_restore(c);
    FaceStyle face = p.face;
    drawFace(c, 0, 0.1, RADIUS * 1.4, face);
    moustache(c, look.bristle);
    helmet(c, look.dent, look.askew);
    if (look.dizzy) drawDizzyStars(c, 0, -RADIUS - 0.5, 2.4, look.phase * 2 * M_PI);
  });
}

// The face each pose starts from. It comes back by value, so a pose can change its copy without
// touching the others.
FaceStyle stern() {
  FaceStyle f;
  f.iris = royal;
  f.brow = 0.7;
  f.mouth = Mouth::Flat;
  f.eyeOpen = 0.75;
  f.eyeSize = 0.19;
  f.eyeSpacing = 0.3;
  return f;
}

void addMoves(SpriteSheet& sheet) {
  sheet.addAnimation("boss_siege_idle", 8, TALL_BOSS_FRAME,
                     [](cairo_t* cr, int, double t) { drawSiegeBoss(cr, t); });
  sheet.addAnimation("boss_siege_presalto", 4, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    // Squash grows 0.08, 0.14, 0.20, 0.26 over the four frames, and the eyes narrow from the
    // third.
    p.squash = 0.08 + 0.06 * i;
    p.face = stern();
    p.face.brow = 1;
    p.face.eyes = i >= 2 ? Eyes::Squint : Eyes::Open;
    p.face.lookY = -1;
    // The bristle climbs to 0.3 in the last frame, the value boss_siege_salto holds throughout.
    knight(cr, p, {-0.3 * i, 0, 0, 0, 0.1 * i, false, t});
  });
  sheet.addAnimation("boss_siege_salto", 4, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    // Negative where the crouch was positive, easing from -0.18 to -0.09.
    p.squash = -0.18 + 0.03 * i;
    p.bob = -0.4;
    p.face = stern();
    p.face.brow = 1;
    p.face.mouth = Mouth::Open;
    p.face.mouthOpen = 1;
    p.face.lookY = -1;
    knight(cr, p, {0.3, 0.6, 0, 0, 0.3, false, t});
  });
  sheet.addAnimation("boss_siege_baja", 4, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    p.squash = -0.15;
    p.face = stern();
    p.face.brow = 1;
    p.face.mouth = Mouth::Teeth;
    p.face.mouthOpen = 0.6;
    p.face.lookY = 1;
    // The negative flatten, from -0.4 to -0.1, makes the plume stand above its resting height and
    // settle frame by frame.
    knight(cr, p, {-0.3, -0.4 + 0.1 * i, 0, 0, 0.2, false, t});
  });
}

void addStunAndHurt(SpriteSheet& sheet) {
  sheet.addAnimation("boss_siege_aturdido", 6, TALL_BOSS_FRAME, [](cairo_t* cr, int, double t) {
    BossPose p;
    p.squash = 0.15;
    // A whole sine period over the loop, so the rocking returns to its start without a jump.
    p.tilt = std::sin(t * 2 * M_PI) * 0.08;
    p.face = stern();
    p.face.eyes = Eyes::Spiral;
    p.face.brow = 0;
    p.face.mouth = Mouth::Wobble;
    // The moustache droops, the helmet is dented and tipped by 0.25 radians, and the phase carries
    // the stars round once per loop.
    knight(cr, p, {0, 0.8, 0.6, 0.25, -0.2, true, t});
  });
  sheet.addAnimation("boss_siege_hurt", 6, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    // Gives 1, 0.73, 0.47 and 0.2, then would fall below 0 in frame 4, hence the clamp. The eyes
    // open in that same frame.
    p.flash = std::max(0.0, 1 - t * 1.6);
    p.squash = 0.1 * (1 - t);
    p.face = stern();
    p.face.eyes = i < 4 ? Eyes::Squint : Eyes::Open;
    p.face.brow = -0.6;
    p.face.mouth = Mouth::Open;
    p.face.mouthOpen = 0.9;
    knight(cr, p, {0.4, 0, 1, 0.1, 0.3, false, t});
  });
  // One unit wide: the fight stretches it sideways, from 1.2 units as he leaves the screen to
  // about 9 as he comes down, so it is drawn dense enough to stay smooth at that width.
  sheet.add("boss_siege_shadow", FrameSpec{1, 2.4, {0.5, 0.5}, 288},
            [](cairo_t* cr) { softSpot(cr, 0, 0, 0.48, 1.05, ink.withAlpha(0.6)); });
}

void addCorpse(SpriteSheet& sheet) {
  sheet.addAnimation("boss_siege_corpse_fall", 4, TALL_BOSS_FRAME, [](cairo_t* cr, int, double t) {
    BossPose p;
    // The four frames tilt by 0, a quarter, a half and three quarters of pi; the half turn itself
    // is not reached.
    p.tilt = t * M_PI;
    p.face = stern();
    p.face.eyes = Eyes::Crossed;
    p.face.brow = 0;
    p.face.mouth = Mouth::Open;
    knight(cr, p, {0.6, 0.5, 1, 0.3, -0.3, false, t});
  });
  // Landed for good: flat on the ground, the helmet rolled off beside him.
  sheet.addAnimation("boss_siege_corpse_landed", 4, FrameSpec{12, 8, {0.5, 0.5}, std::nullopt},
                     [](cairo_t* cr, int, double t) {
                       BossPose p;
                       // The pose is the same in all four frames; only the stars move.
                       p.squash = 0.28;
                       p.face = stern();
                       p.face.eyes = Eyes::Crossed;
                       p.face.brow = 0;
                       p.face.mouth = Mouth::Wobble;
                       cairo_save(cr);
                       cairo_translate(cr, -0.8, 0);
                       // Calls drawBoss directly because knight would put the helmet on his head.
                       // The plume and breastplate are left out too.
                       drawBoss(cr, p, RADIUS, [&](cairo_t* c) {
                         circlePath(c, 0, 0, RADIUS);
                         shadedRound(c, BODY, 0, 0, RADIUS, OUTLINE * 1.3);
                         drawFace(c, 0, 0.1, RADIUS * 1.4, p.face);
                         moustache(c, -0.3);
                       });
                       cairo_restore(cr);
                       cairo_save(cr);
                       // These apply to the helmet in reverse order: it is shrunk, turned by about
                       // 149 degrees, then moved to his side. Shrinking also thins its outlines.
                       cairo_translate(cr, 3.7, 2.3);
                       cairo_rotate(cr, 2.6);
                       cairo_scale(cr, 0.55, 0.55);
                       helmet(cr, 1, 0);
                       cairo_restore(cr);
                       // Drawn after the restore, so the body's shift of -0.8 is repeated here to
                       // keep the stars over him.
                       drawDizzyStars(cr, -0.8, -1.6, 2.2, t * 2 * M_PI);
                     });
}

}  // namespace

// The idle pose at time t, also callable from outside the sheet. One sine drives the squash, the
// gaze and the plume, so they move together and t = 1 matches t = 0.
void drawSiegeBoss(cairo_t* cr, double t) {
  BossPose p;
  p.squash = 0.03 * std::sin(t * 2 * M_PI);
  p.face = stern();
  p.face.lookX = std::sin(t * 2 * M_PI) * 0.6;
  // Shuts the eyes to 0.1 from the stern 0.75 for the blink.
  if (blinkFrame(t) == 5) p.face.eyeOpen = 0.1;
  knight(cr, p, {std::sin(t * 2 * M_PI) * 0.25, 0, 0, 0, 0, false, t});
}

// Names no page set, so all his frames may share pages.
void addSiegeBossSprites(SpriteSheet& sheet) {
  addMoves(sheet);
  addStunAndHurt(sheet);
  addCorpse(sheet);
}

}  // namespace assetgen::art
