// The boss of "pipe Valley": a huge living bomb with a riveted cap, a hazard band and a fuse that
// never quite burns down.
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

constexpr double RADIUS = 3.7;
const Color SHELL = navy.mix(iron, 0.35);

// burn lowers the tip and the spark together, keeping the spark 0.1 above the tip. At 1.25, on the
// last swelling frame of the death, the spark sits at y -4.15, below the cap's top edge at -4.45.
void fuse(cairo_t* cr, int frame, double burn) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -RADIUS - 0.55);
  cairo_curve_to(cr, 0.2, -RADIUS - 1.3, 1.2, -RADIUS - 0.9, 1.3, -RADIUS - 1.6 + burn);
  setColor(cr, ink);
  cairo_set_line_width(cr, 0.42);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Keeping the path lets the narrower tan stroke run over the ink one, leaving an ink edge of
  // (0.42 - 0.22) / 2 = 0.1 on each side.
  cairo_stroke_preserve(cr);
  setColor(cr, tan);
  cairo_set_line_width(cr, 0.22);
  cairo_stroke(cr);
  const double sx = 1.3, sy = -RADIUS - 1.7 + burn;
  softSpot(cr, sx, sy, 1.1, 1.1, orange.withAlpha(0.75));
  starPath(cr, sx, sy, 7, 0.6 + 0.15 * (frame % 3), 0.22, frame * 0.7);
  setColor(cr, yellow);
  cairo_fill_preserve(cr);
  outline(cr, 0.06);
  circlePath(cr, sx, sy, 0.18);
  setColor(cr, white);
  cairo_fill(cr);
}

void cap(cairo_t* cr) {
  // The top edge is 0.2 above the fuse's foot, so drawing the cap after the fuse hides where it
  // starts.
  roundedRectPath(cr, -1.25, -RADIUS - 0.75, 2.5, 1.1, 0.25);
  shadedVertical(cr, slate, -RADIUS - 0.75, -RADIUS + 0.35);
  for (int i = 0; i < 4; ++i) {
    circlePath(cr, -0.85 + i * 0.57, -RADIUS - 0.2, 0.1);
    setColor(cr, steel.lighter(0.3));
    cairo_fill_preserve(cr);
    outline(cr, 0.04);
  }
}

void hazardBand(cairo_t* cr) {
  // A yellow and black band round the belly, clipped to the shell so it follows its curve.
  cairo_save(cr);
  circlePath(cr, 0, 0, RADIUS);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, -RADIUS, RADIUS * 0.38, RADIUS * 2, RADIUS * 0.3);
  setColor(cr, gold);
  cairo_fill(cr);
  // Stripes start every 0.7 from -5.6 to 4.9 and overshoot the shell on both sides; the clip trims
  // them. They share one path and one fill.
  for (int i = -8; i < 8; ++i) {
    const double x = i * 0.7;
    cairo_move_to(cr, x, RADIUS * 0.38);
    cairo_line_to(cr, x + 0.35, RADIUS * 0.38);
    cairo_line_to(cr, x + 0.35 + 0.35, RADIUS * 0.68);
    cairo_line_to(cr, x + 0.35, RADIUS * 0.68);
    cairo_close_path(cr);
  }
  setColor(cr, ink.withAlpha(0.85));
  cairo_fill(cr);
  cairo_rectangle(cr, -RADIUS, RADIUS * 0.38, RADIUS * 2, RADIUS * 0.3);
  setColor(cr, ink);
  cairo_set_line_width(cr, OUTLINE);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Paints back to front: the shell covers the lower edge of the cap, the band covers the shell, and
// the face and cracks go on last.
void bomb(cairo_t* cr, const BossPose& p, int frame, double cracks, double burn) {
  drawBoss(cr, p, RADIUS, [&](cairo_t* c) {
    fuse(c, frame, burn);
    cap(c);
    circlePath(c, 0, 0, RADIUS);
    shadedRound(c, SHELL, 0, 0, RADIUS, OUTLINE * 1.3);
    hazardBand(c);
    gloss(c, -RADIUS * 0.45, -RADIUS * 0.5, RADIUS * 0.3, RADIUS * 0.15, -0.7, 0.6);
    drawFace(c, 0, -0.35, RADIUS * 1.55, p.face);
    drawCracks(c, RADIUS * 0.98, cracks, 17);
  });
}

// t sweeps the gaze once from side to side and ends where it began, so the idle loop closes. At t
// = 0 the eyes look straight ahead, which gives the other animations a steady base to override.
FaceStyle grumpy(double t) {
  FaceStyle f;
  f.iris = orange;
  f.brow = 0.8;
  f.mouth = Mouth::Teeth;
  f.mouthOpen = 0.35;
  f.lookX = std::sin(t * 2 * M_PI) * 0.7;
  f.eyeSize = 0.2;
  return f;
}

void addIdle(SpriteSheet& sheet) {
  sheet.addAnimation("boss_bomb_idle", 8, TALL_BOSS_FRAME,
                     [](cairo_t* cr, int, double t) { drawBombBoss(cr, t); });
}

void addAngry(SpriteSheet& sheet) {
  sheet.addAnimation("boss_bomb_asesino", 6, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    p.heat = 0.45 + 0.25 * std::sin(t * 4 * M_PI);
    p.shakeX = (i % 2 ? 0.08 : -0.08);
    p.face = grumpy(0);
    p.face.brow = 1;
    p.face.mouthOpen = 0.9;
    p.face.lookX = 0;
    p.face.lookY = 0.5;
    bomb(cr, p, i, 0, 0.2);
  });
}

void addHurt(SpriteSheet& sheet) {
  sheet.addAnimation("boss_bomb_hurt", 6, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double t) {
    BossPose p;
    // The flash is gone at t = 0.625; max stops it going negative for the rest of the animation.
    p.flash = std::max(0.0, 1 - t * 1.6);
    p.squash = 0.12 * (1 - t);
    p.face = grumpy(0);
    p.face.eyes = i < 4 ? Eyes::Squint : Eyes::Open;
    p.face.brow = -0.5;
    p.face.mouth = Mouth::Open;
    p.face.mouthOpen = 0.8;
    bomb(cr, p, i, 0.3, 0);
  });
}

void addDeath(SpriteSheet& sheet) {
  // Swells and flashes, then goes off; the last frames are the smoke clearing.
  sheet.addAnimation("boss_bomb_death", 12, TALL_BOSS_FRAME, [](cairo_t* cr, int i, double) {
    // Over six frames the scale climbs from 1 to 1.225, the cracks from 0.3 to 0.9 and the fuse
    // drop from 0 to 1.25, with the flash on even frames and the strong heat on odd ones.
    if (i < 6) {
      BossPose p;
      p.scale = 1 + i * 0.045;
      p.flash = i % 2 == 0 ? 0.65 : 0;
      p.heat = i % 2 == 1 ? 0.7 : 0.2;
      p.shakeX = (i % 2 ? 0.12 : -0.12);
      p.face = grumpy(0);
      p.face.eyes = Eyes::Spiral;
      p.face.brow = -0.8;
      p.face.mouth = Mouth::Ooh;
      p.face.mouthOpen = 0.8;
      bomb(cr, p, i, 0.3 + i * 0.12, i * 0.25);
      return;
    }
    // A fresh clock for frames 6 to 11, running from 0 to 5/6. On the last one the explosion would
    // reach 0.967, so it is held at 0.95.
    const double t = (i - 6) / 6.0;
    drawDebris(cr, 4.5, t + 0.1, 10, SHELL, 23);
    drawExplosion(cr, 4.4, std::min(0.95, t * 1.1 + 0.05));
  });
}

void addRemains(SpriteSheet& sheet) {
  // What is left: the scorched bottom half of the shell, its band still on, smoking.
  sheet.addAnimation(
      "boss_bomb_remains", 4, FrameSpec{7, 5, {0.5, 0.2}, std::nullopt}, [](cairo_t* cr, int, double t) {
        cairo_save(cr);
        cairo_translate(cr, 0, -1.2);
        drawSmoke(cr, 1.6, 0.25 + t * 0.5, slate);
        cairo_restore(cr);
        const double r = 2.2;
        cairo_new_path(cr);
        cairo_move_to(cr, -r, -r * 0.55);
        const double jagged[] = {-0.2, 0.15, -0.35, 0.1, -0.05, 0.2, -0.3, 0.05};
        // Eight points carry the broken rim to x = r; the arc from 0 to pi then runs through the
        // bottom, as y points down, back to the left end.
        for (int k = 1; k <= 8; ++k) cairo_line_to(cr, -r + 2 * r * k / 8, -r * 0.55 + jagged[k - 1] * r);
        cairo_arc(cr, 0, -r * 0.55, r, 0, M_PI);
        cairo_close_path(cr);
        shadedRound(cr, SHELL.darker(0.25), 0, -r * 0.2, r);
        cairo_save(cr);
        // The clip can leave out the jagged rim: its deepest notch is at y -0.77 and the band
        // starts lower, at -0.11.
        cairo_new_path(cr);
        cairo_arc(cr, 0, -r * 0.55, r, 0, M_PI);
        cairo_close_path(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, -r, -r * 0.05, 2 * r, r * 0.3);
        setColor(cr, gold.darker(0.3));
        cairo_fill(cr);
        cairo_restore(cr);
        softSpot(cr, 0, -r * 0.4, r * 0.6, r * 0.2, orange.withAlpha(0.6 + 0.3 * std::sin(t * 2 * M_PI)));
      });
}

}  // namespace

void drawBombBoss(cairo_t* cr, double t) {
  BossPose p;
  p.squash = 0.03 * std::sin(t * 2 * M_PI);
  p.face = grumpy(t);
  if (blinkFrame(t) == 6) p.face.eyeOpen = 0.15;
  bomb(cr, p, blinkFrame(t), 0, 0);
}

void addBombBossSprites(SpriteSheet& sheet) {
  addIdle(sheet);
  addAngry(sheet);
  addHurt(sheet);
  addDeath(sheet);
  addRemains(sheet);
}

}  // namespace assetgen::art
