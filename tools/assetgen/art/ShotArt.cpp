/*
 * Draws the shots and the pick-ups with cairo and registers them on a sprite sheet. Registering
 * paints nothing: the sheet keeps each drawing function and runs it when its pages are written,
 * giving animated ones a frame index and a time t of index / count, which stops short of 1.
 * Drawings are in world units around the frame's pivot with y pointing down, so the parts that
 * lead a rising shot have negative y. A page set applies to the frames added after it, so the
 * straight shots must be registered before the helix.
 */
#include "art/ShotArt.hpp"

#include <cmath>
#include <string>

#include "art/EffectArt.hpp"
#include "art/Icons.hpp"
#include "art/Palette.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {
using namespace palette;

// A glowing capsule pointing up: the energy shots share it, in their weapon's colour.
void bolt(cairo_t* cr, double w, double h, Color c, double flicker) {
  // Callers pass the frame index, 0 or 1, as the flicker, so the glow's alpha alternates between
  // 0.5 and 0.7.
  softSpot(cr, 0, 0, w * 1.1, h * 0.6, c.withAlpha(0.5 + 0.2 * flicker));
  roundedRectPath(cr, -w / 2, -h / 2, w, h, w / 2);
  cairo_pattern_t* p = cairo_pattern_create_linear(-w / 2, 0, w / 2, 0);
  addStop(p, 0, c.darker(0.1));
  addStop(p, 0.5, c.lighter(0.6));
  addStop(p, 1, c.darker(0.1));
  cairo_set_source(cr, p);
  // The fill keeps the path so that the outline follows the same capsule. The context holds its
  // own reference to the gradient, so ours can go right after.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline(cr, OUTLINE * 0.8);
  // The white core runs from -0.42h to 0.18h, which puts it towards the upper end: for h = 1.6,
  // from -0.67 to 0.29.
  roundedRectPath(cr, -w * 0.18, -h * 0.42, w * 0.36, h * 0.6, w * 0.18);
  setColor(cr, white.withAlpha(0.9));
  cairo_fill(cr);
}

void arrow(cairo_t* cr) {
  roundedRectPath(cr, -0.07, -1.1, 0.14, 2.5, 0.05);
  shadedVertical(cr, tan, -1.1, 1.4, OUTLINE * 0.8);
  // Multiplying each x by the side mirrors one fin into the other.
  for (double side : {-1.0, 1.0}) {
    const double fin[] = {side * 0.06, 0.9, side * 0.3, 1.35, side * 0.3, 1.6, side * 0.06, 1.25};
    roundedPolygonPath(cr, fin, 4, 0.03);
    shadedVertical(cr, red, 0.9, 1.6, OUTLINE * 0.7);
  }
  // Painted after the shaft; the notch at -1.12 meets the shaft's top at -1.1.
  const double head[] = {0, -1.6, 0.26, -1.0, 0, -1.12, -0.26, -1.0};
  softSpot(cr, 0, -1.3, 0.5, 0.6, sky.withAlpha(0.6));
  roundedPolygonPath(cr, head, 4, 0.03);
  shadedVertical(cr, steel, -1.6, -1.0, OUTLINE * 0.8);
}

void harpoon(cairo_t* cr) {
  // Drawn a quarter as wide as it is tall: the harpoon object stretches it 4.7 x 9.6, which
  // brings the head back to its proper shape.
  const double w = 0.03;
  // With the path empty, the first cairo_line_to acts as a move. A leftover point would be joined
  // to the zigzag.
  cairo_new_path(cr);
  // Thirty steps of 0.05 climb from 0.85 to -0.65, the foot of the head's neck, swinging 0.015 to
  // either side.
  for (int k = 0; k <= 30; ++k) cairo_line_to(cr, (k % 2 ? w : -w) * 0.5, 0.85 - k * 1.5 / 30);
  setColor(cr, ink);
  cairo_set_line_width(cr, 0.012);
  // The path is kept for the thinner tan stroke, which leaves an ink edge of 0.003 on both sides.
  cairo_stroke_preserve(cr);
  setColor(cr, tan);
  cairo_set_line_width(cr, 0.006);
  cairo_stroke(cr);
  const double head[] = {0,     -0.85,    w,     -0.75,    w * 0.3, -0.76, w * 0.3,
                         -0.65, -w * 0.3, -0.65, -w * 0.3, -0.76,   -w,    -0.75};
  roundedPolygonPath(cr, head, 7, 0.002);
  setColor(cr, steel);
  cairo_fill_preserve(cr);
  setColor(cr, ink);
  cairo_set_line_width(cr, 0.005);
  cairo_stroke(cr);
}

void shotgunBlast(cairo_t* cr, double t) {
  // Pellets fanning up and out from the muzzle at the bottom centre.
  const double reach = 1.2 + 7.0 * (1 - (1 - t) * (1 - t));
  softSpot(cr, 0, -reach * 0.3, 1.2 + reach * 0.3, reach * 0.45, orange.withAlpha(0.35 * (1 - t)));
  for (int i = 0; i < 9; ++i) {
    // Angles run from -0.4 to 0.4 radians, with pellet 4 going straight up.
    const double a = (i - 4) * 0.1;
    // Scatters the pellets between 0.64 and 1 of the reach. It depends on i alone, so each pellet
    // keeps its place in the spread from frame to frame.
    const double d = reach * (0.82 + 0.18 * std::cos(i * 2.3));
    const double x = std::sin(a) * d, y = -std::cos(a) * d;
    cairo_new_path(cr);
    cairo_move_to(cr, x * 0.7, y * 0.7);
    cairo_line_to(cr, x, y);
    setColor(cr, yellow.withAlpha(0.7 * (1 - t)));
    cairo_set_line_width(cr, 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circlePath(cr, x, y, 0.17);
    shadedRound(cr, gold, x, y, 0.17, OUTLINE * 0.7);
  }
  // True for t = 0, 1/6 and 2/6, so the muzzle star shows in the first three frames only.
  if (t < 0.4) {
    starPath(cr, 0, -0.4, 8, 0.9 * (1 - t), 0.35, 0);
    setColor(cr, white.withAlpha(0.9));
    cairo_fill(cr);
  }
}

// Two sine waves half a turn apart, each making two full turns from bottom to top. Phase spins
// them; open scales their width, and at 0 both collapse into a straight line.
void helixStrands(cairo_t* cr, double height, double phase, double open) {
  for (int strand = 0; strand < 2; ++strand) {
    // The ink pass is 0.3 wide and the colour pass 0.16, leaving a border of 0.07 on both sides.
    for (int pass = 0; pass < 2; ++pass) {
      cairo_new_path(cr);
      for (int k = 0; k <= 60; ++k) {
        const double u = k / 60.0;
        const double y = height / 2 - u * height;
        cairo_line_to(cr, std::sin(u * 4 * M_PI + phase + strand * M_PI) * 0.7 * open, y);
      }
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      setColor(cr, pass == 0 ? ink : (strand == 0 ? teal.lighter(0.3) : lime));
      cairo_set_line_width(cr, pass == 0 ? 0.3 : 0.16);
      cairo_stroke(cr);
    }
  }
  // Seven beads follow the first strand, using the same formula as its curve; change both
  // together. The two ends get none.
  for (int k = 1; k < 8; ++k) {
    const double u = k / 8.0;
    const double x = std::sin(u * 4 * M_PI + phase) * 0.7 * open;
    circlePath(cr, x, height / 2 - u * height, 0.1);
    setColor(cr, white);
    cairo_fill(cr);
  }
}

void addStraightShots(SpriteSheet& sheet) {
  sheet.addAnimation("shot_basic", 2, FrameSpec{0.9, 2.0, {0.5, 0.5}, std::nullopt},
                     [](cairo_t* cr, int i, double) { bolt(cr, 0.42, 1.6, sky, i); });
  sheet.addAnimation("shot_triple", 2, FrameSpec{0.9, 2.0, {0.5, 0.5}, std::nullopt},
                     [](cairo_t* cr, int i, double) { bolt(cr, 0.42, 1.6, lime, i); });
  sheet.addAnimation("shot_bullet", 2, FrameSpec{1.0, 3.4, {0.5, 0.5}, std::nullopt},
                     [](cairo_t* cr, int i, double) {
                       softSpot(cr, 0, 0.4, 0.5, 1.6, orange.withAlpha(0.4 + 0.2 * i));
                       bolt(cr, 0.38, 2.8, gold, i);
                     });
  // The shooting ball's shot falls, so its hot head is at the bottom.
  sheet.add("bala_enemigo", FrameSpec{1.0, 3.4, {0.5, 0.5}, std::nullopt}, [](cairo_t* cr) {
    softSpot(cr, 0, 0.5, 0.55, 1.6, magenta.withAlpha(0.45));
    bolt(cr, 0.38, 2.6, coral, 1);
    circlePath(cr, 0, 1.1, 0.3);
    shadedRound(cr, red, 0, 1.1, 0.3, OUTLINE * 0.8);
  });
  sheet.add("shot_arrow", FrameSpec{0.8, 3.4, {0.5, 0.5}, std::nullopt}, arrow);
  // At 600 pixels per unit this narrow frame becomes 42 x 1032 pixels.
  sheet.add("shot_harpoon", FrameSpec{0.07, 1.72, {0.5, 0.5}, 600.0}, harpoon);
  // The pivot sits 0.36 units above the frame's bottom edge, leaving the rest of the height for
  // the pellets.
  sheet.addAnimation("shot_shotgun", 6, FrameSpec{5, 9, {0.5, 0.04}, std::nullopt},
                     [](cairo_t* cr, int, double t) { shotgunBlast(cr, t); });
}

void addHelix(SpriteSheet& sheet) {
  const FrameSpec frame{2.2, 4.6, {0.5, 0.5}, std::nullopt};
  // The phase makes one turn while the size grows, so HelixJIddle's first frame, at phase 0 and
  // full size, continues the spin.
  sheet.addAnimation("HelixJ_open", 8, frame, [](cairo_t* cr, int, double t) {
    softSpot(cr, 0, 0, 1.0 * t + 0.2, 2.2 * t + 0.2, teal.withAlpha(0.5));
    helixStrands(cr, 4.0 * (0.3 + 0.7 * t), t * 2 * M_PI, t);
  });
  sheet.addAnimation("HelixJIddle", 6, frame, [](cairo_t* cr, int, double t) {
    softSpot(cr, 0, 0, 1.1, 2.3, teal.withAlpha(0.5));
    helixStrands(cr, 4.0, t * 2 * M_PI, 1);
  });
}

struct PickupKind {
  const char* name;
  Icon icon;
};

constexpr PickupKind PICKUPS[] = {{"pickup_machinegun", Icon::MachineGun},
                                  {"pickup_shotgun", Icon::ShotGun},
                                  {"pickup_triple", Icon::TripleGun},
                                  {"pickup_time", Icon::StopTime},
                                  {"pickup_shield", Icon::Shield},
                                  {"pickup_helix", Icon::Helix},
                                  {"pickup_life", Icon::Life},
                                  {"pickup_harpoon", Icon::Harpoon},
                                  {"pickup_extrashot", Icon::ExtraShot}};

void pickup(cairo_t* cr, Icon icon, int frame, double t) {
  const Color c = iconColor(icon);
  const double r = 0.82;
  // Moves everything drawn below by up to 0.06. It needs no undoing here, as the sheet saves and
  // restores the context around each frame.
  cairo_translate(cr, 0, 0.06 * std::sin(t * 2 * M_PI));
  softSpot(cr, 0, 0, r * 1.25, r * 1.25, c.lighter(0.3).withAlpha(0.55));
  circlePath(cr, 0, 0, r);
  shadedRound(cr, c, 0, 0, r, OUTLINE);
  circlePath(cr, 0, 0, r * 0.8);
  setColor(cr, white.withAlpha(0.9));
  cairo_fill(cr);
  drawIcon(cr, icon, r * 0.8, c);
  // A glint sweeps across the bubble once per loop.
  cairo_save(cr);
  circlePath(cr, 0, 0, r);
  // Holds the glint inside the bubble. The restore below must come before the sparkle, which
  // reaches past the bubble's edge and would be cut.
  cairo_clip(cr);
  // At t = 0, x is -1.31 and the slanted band lies wholly left of the bubble, so the loop starts
  // with no glint.
  const double x = -r * 1.6 + t * r * 3.2;
  cairo_new_path(cr);
  cairo_move_to(cr, x - 0.15, -r);
  cairo_line_to(cr, x + 0.1, -r);
  cairo_line_to(cr, x - 0.3, r);
  cairo_line_to(cr, x - 0.55, r);
  cairo_close_path(cr);
  setColor(cr, white.withAlpha(0.55));
  cairo_fill(cr);
  cairo_restore(cr);
  gloss(cr, -r * 0.4, -r * 0.55, r * 0.3, r * 0.12, -0.6, 0.8);
  // Sparkles in frames 0 and 3 of the six.
  if (frame % 3 == 0) {
    starPath(cr, r * 0.75, -r * 0.7, 4, 0.2, 0.06, 0);
    setColor(cr, white);
    cairo_fill(cr);
  }
}

}  // namespace

void addShotSprites(SpriteSheet& sheet) {
  addStraightShots(sheet);
  sheet.pageSet("helix");  // the helix gun's, which stage 1 never hands out
  addHelix(sheet);
}

void addPickupSprites(SpriteSheet& sheet) {
  for (const PickupKind& kind : PICKUPS) {
    // The lambda takes a copy of the icon because it runs later, when the sheet is written.
    const Icon icon = kind.icon;
    sheet.addAnimation(kind.name, 6, FrameSpec{2.0, 2.0, {0.5, 0.5}, std::nullopt},
                       [icon](cairo_t* cr, int i, double t) { pickup(cr, icon, i, t); });
  }
}

}  // namespace assetgen::art
