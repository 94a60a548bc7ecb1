// The boss of "Final core": the Core itself, a floating eye of a machine in a ring of armour plates.
// The game keys its attack on frame names, so its sequences carry the names the fight expects:
// frame 19 of the hurt animation starts the glide, frames 0 and 22 of the skill start and stop the
// ray, and frame 17 of the death is the one during which the wreck sinks.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/BossKit.hpp"
#include "art/EffectArt.hpp"
#include "art/Palette.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {
using namespace palette;

constexpr double RADIUS = 4.0;
constexpr int PLATES = 8;

const char* const HURT = "Animaciones_Boss_Central0348_5x5";
const char* const SKILL = "Boss_Central_Skill_animacion_00116_5x61";
const char* const DEATH = "Boss_Central_Muerte00074_4x5";
constexpr int HURT_FRAMES = 25;   // a 5 x 5 grid of frames
constexpr int SKILL_FRAMES = 30;  // the ray burns from frame 0 to frame 22, then it cools
constexpr int DEATH_FRAMES = 20;  // a 4 x 5 grid

// The fight's collider sits a little right of and 0.95 below the boss's position, so the frames carry
// the body there: what is seen is what touches. A touch coarser than the other bosses, so the 30
// frames of the skill share one texture.
constexpr double BODY_X = 0.1149092, BODY_Y = 0.95;  // y down
constexpr double FRAME_SIZE = 10;
const FrameSpec CORE_FRAME{
    FRAME_SIZE, FRAME_SIZE, {0.5 - BODY_X / FRAME_SIZE, 0.5 + BODY_Y / FRAME_SIZE}, 33.0};

enum class EyeMood { Calm, Angry, Shut, Dizzy, Blazing, Dead };

struct Look {
  double ringTurn = 0;  // radians
  double spread = 0;    // plates pushed outwards, units
  double loosen = 0;    // plates knocked askew, 0 .. 1
  int lostPlates = 0;   // plates fallen off (death)
  EyeMood eye = EyeMood::Calm;
  double lookX = 0, lookY = 0;
  double lid = 1;     // eye opening
  double charge = 0;  // the magenta aura of a gathering attack, 0 .. 1
  double coreGlow = 0.5;
  bool sparks = false;
  double phase = 0;
};

void plate(cairo_t* cr, double a, double spread, double skew) {
  cairo_save(cr);
  cairo_rotate(cr, a);
  cairo_translate(cr, RADIUS * 0.9 + spread, 0);
  cairo_rotate(cr, skew);
  const double pts[] = {-0.55, -1.45, 0.7, -1.0, 0.7, 1.0, -0.55, 1.45};
  roundedPolygonPath(cr, pts, 4, 0.25);
  shadedRound(cr, royal, -0.2, -0.6, 1.8);
  roundedRectPath(cr, 0.05, -0.55, 0.3, 1.1, 0.15);
  setColor(cr, sky);
  cairo_fill(cr);
  cairo_restore(cr);
}

void eye(cairo_t* cr, const Look& look) {
  const double r = 1.75;
  circlePath(cr, 0, 0, r + 0.35);
  shadedRound(cr, navy.lighter(0.1), 0, 0, r + 0.35);
  if (look.eye == EyeMood::Shut) {
    // Squeezed shut: the armoured lid down, creased where it meets the socket.
    ellipsePath(cr, 0, 0, r, r * 0.92);
    shadeVertical(cr, royal, -r, r);
    outline(cr, 0.22);
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 0.85, 0.1);
    cairo_curve_to(cr, -r * 0.3, r * 0.45, r * 0.3, r * 0.45, r * 0.85, 0.1);
    outline(cr, 0.24);
    return;
  }
  const double open = std::clamp(look.lid, 0.1, 1.0);
  ellipsePath(cr, 0, 0, r, r * open);
  setColor(cr, look.eye == EyeMood::Blazing ? pink.lighter(0.6) : white);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  const double px = look.lookX * r * 0.35, py = look.lookY * r * 0.35 * open;
  if (look.eye == EyeMood::Blazing) {
    // The eye turned into the emitter: rings of pink light round a white-hot slit.
    for (int k = 3; k >= 1; --k) {
      circlePath(cr, 0, 0, r * (0.25 + 0.22 * k + 0.05 * std::sin(look.phase * 40 + k)));
      setColor(cr, (k % 2 ? magenta : pink).withAlpha(0.75));
      cairo_fill(cr);
    }
    starPath(cr, 0, 0, 8, r * 0.9, r * 0.25, look.phase * 12);
    setColor(cr, white.withAlpha(0.85));
    cairo_fill(cr);
    ellipsePath(cr, 0, 0, r * 0.14, r * 0.6);
    setColor(cr, white);
    cairo_fill(cr);
  } else if (look.eye == EyeMood::Dizzy || look.eye == EyeMood::Dead) {
    cairo_new_path(cr);
    for (int k = 0; k <= 60; ++k) {
      const double u = k / 60.0, a = u * 5 * M_PI + look.phase * 6;
      cairo_line_to(cr, std::cos(a) * r * 0.8 * u, std::sin(a) * r * 0.8 * u);
    }
    setColor(cr, look.eye == EyeMood::Dead ? slate : magenta);
    cairo_set_line_width(cr, 0.22);
    cairo_stroke(cr);
  } else {
    circlePath(cr, px, py, r * 0.6);
    setColor(cr, look.eye == EyeMood::Angry ? red : magenta);
    cairo_fill(cr);
    circlePath(cr, px, py, r * 0.32);
    setColor(cr, ink);
    cairo_fill(cr);
    circlePath(cr, px - r * 0.2, py - r * 0.22, r * 0.13);
    setColor(cr, white);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  outline(cr, 0.22);
  if (look.eye == EyeMood::Angry || look.eye == EyeMood::Blazing) {
    // The brow plate slants down over the eye when the Core means it.
    const double pts[] = {-2.3, -2.2, 2.3, -2.2, 1.6, -1.1, -1.6, -1.1};
    cairo_save(cr);
    cairo_translate(cr, 0, 0.1);
    roundedPolygonPath(cr, pts, 4, 0.2);
    shadedVertical(cr, royal.darker(0.2), -2.2, -1.1);
    cairo_restore(cr);
  }
}

void core(cairo_t* cr, const BossPose& p, const Look& look) {
  drawBoss(cr, p, RADIUS, [&](cairo_t* c) {
    if (look.charge > 0) softSpot(c, 0, 0, RADIUS * 1.3, RADIUS * 1.3, magenta.withAlpha(0.55 * look.charge));
    // Cables hanging under the machine sway with its hover.
    for (int i = -1; i <= 1; ++i) {
      cairo_new_path(c);
      cairo_move_to(c, i * 1.2, RADIUS * 0.6);
      cairo_curve_to(c, i * 1.4 + std::sin(look.phase * 2 * M_PI + i) * 0.4, RADIUS + 0.4, i * 1.0,
                     RADIUS + 0.6, i * 1.1 + std::sin(look.phase * 2 * M_PI + i + 1) * 0.3, RADIUS + 0.9);
      setColor(c, ink);
      cairo_set_line_width(c, 0.3);
      cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
      cairo_stroke_preserve(c);
      setColor(c, iron);
      cairo_set_line_width(c, 0.14);
      cairo_stroke(c);
    }
    circlePath(c, 0, 0, RADIUS * 0.88);
    shadedRound(c, navy.mix(plum, 0.4), 0, 0, RADIUS * 0.88, OUTLINE * 1.3);
    softSpot(c, 0, 0, RADIUS * 0.85, RADIUS * 0.85, magenta.withAlpha(0.3 + 0.5 * look.coreGlow));
    for (int i = look.lostPlates; i < PLATES; ++i) {
      const double a = 2 * M_PI * i / PLATES + look.ringTurn;
      const double skew = look.loosen * (std::sin(i * 2.1) * 0.5);
      plate(c, a, look.spread + look.loosen * 0.4 * std::fabs(std::sin(i * 1.3)), skew);
    }
    eye(c, look);
    if (look.sparks) {
      for (int k = 0; k < 3; ++k) {
        cairo_save(c);
        const double a = look.phase * 7 + k * 2.1;
        cairo_translate(c, std::cos(a) * RADIUS * 0.8, std::sin(a) * RADIUS * 0.8);
        drawSparks(c, 0.8, std::fmod(look.phase * 3 + k * 0.33, 1.0), sky);
        cairo_restore(c);
      }
    }
  });
}

void addCoreAnimation(SpriteSheet& sheet, const std::string& name, int count, const DrawFrame& draw) {
  sheet.addAnimation(name, count, CORE_FRAME, [draw](cairo_t* cr, int i, double t) {
    cairo_save(cr);
    cairo_translate(cr, BODY_X, BODY_Y);
    draw(cr, i, t);
    cairo_restore(cr);
  });
}

void addIdle(SpriteSheet& sheet) {
  addCoreAnimation(sheet, "Boss_Central_idle", 8, [](cairo_t* cr, int, double t) { drawCoreBoss(cr, t); });
  addCoreAnimation(sheet, "Boss_Central_asesino", 6, [](cairo_t* cr, int i, double t) {
    BossPose p;
    p.heat = 0.3;
    p.shakeX = i % 2 ? 0.06 : -0.06;
    Look look;
    look.eye = EyeMood::Angry;
    look.ringTurn = t * 2 * M_PI / PLATES * 2;
    look.spread = 0.15;
    look.lookY = 0.6;
    look.coreGlow = 0.8;
    look.phase = t;
    core(cr, p, look);
  });
}

void addHurt(SpriteSheet& sheet) {
  // Struck (0-4), reeling (5-12), pulling itself together (13-18), then gathering power with a glare:
  // from frame 19 on it glides to the middle of the screen to charge.
  addCoreAnimation(sheet, HURT, HURT_FRAMES, [](cairo_t* cr, int i, double t) {
    BossPose p;
    Look look;
    look.phase = t;
    if (i <= 4) {
      p.flash = std::max(0.0, 1 - i * 0.25);
      p.tilt = 0.15 * (4 - i) / 4;
      look.eye = EyeMood::Shut;
      look.loosen = i / 4.0;
    } else if (i <= 12) {
      look.eye = EyeMood::Dizzy;
      look.loosen = 1;
      look.sparks = true;
      p.tilt = std::sin(i * 1.3) * 0.1;
    } else if (i <= 18) {
      const double u = (i - 13) / 5.0;
      look.eye = EyeMood::Calm;
      look.lid = 0.4 + 0.6 * u;
      look.loosen = 1 - u;
    } else {
      const double u = (i - 19) / 5.0;
      look.eye = EyeMood::Angry;
      look.charge = 0.3 + 0.7 * u;
      look.spread = 0.3 * u;
      look.ringTurn = u * 0.5;
      look.coreGlow = 0.6 + 0.4 * u;
    }
    core(cr, p, look);
  });
}

void addSkill(SpriteSheet& sheet) {
  addCoreAnimation(sheet, SKILL, SKILL_FRAMES, [](cairo_t* cr, int i, double t) {
    BossPose p;
    Look look;
    look.phase = t;
    if (i <= 22) {
      look.eye = EyeMood::Blazing;
      look.spread = 0.45;
      look.charge = 0.8 + 0.2 * std::sin(i * 1.7);
      look.coreGlow = 1;
      look.ringTurn = i * 0.12;
      p.shakeX = i % 2 ? 0.05 : -0.05;
    } else {
      const double u = (i - 23) / 6.0;
      look.eye = EyeMood::Calm;
      look.lid = 0.35 + 0.5 * u;
      look.spread = 0.45 * (1 - u);
      look.charge = 0.5 * (1 - u);
      look.ringTurn = 22 * 0.12 + u * 0.3;
    }
    core(cr, p, look);
  });
}

void addThrow(SpriteSheet& sheet) {
  // Winds back, then flings a bolt of energy forward; the fight flips it to throw to the left.
  addCoreAnimation(sheet, "Boss_Central_Lanza", 10, [](cairo_t* cr, int i, double t) {
    BossPose p;
    Look look;
    look.eye = EyeMood::Angry;
    look.phase = t;
    look.ringTurn = t * 3;
    const double wind = i < 5 ? i / 4.0 : std::max(0.0, 1 - (i - 5) / 2.0);
    p.tilt = i < 5 ? 0.25 * wind : -0.2 * (1 - (i - 5) / 5.0);
    p.shakeX = i < 5 ? 0.4 * wind : -0.5 * (1 - (i - 5) / 5.0);
    look.charge = wind;
    core(cr, p, look);
    if (i >= 5 && i <= 8) {
      const double x = 2.5 + (i - 5) * 0.6;
      softSpot(cr, x, -0.5, 1.4, 1.4, magenta.withAlpha(0.7));
      circlePath(cr, x, -0.5, 0.6);
      setColor(cr, white);
      cairo_fill(cr);
    }
  });
}

void addDeath(SpriteSheet& sheet) {
  addCoreAnimation(sheet, DEATH, DEATH_FRAMES, [](cairo_t* cr, int i, double t) {
    BossPose p;
    Look look;
    look.phase = t;
    look.sparks = i < 17;
    look.eye = i < 9 ? EyeMood::Dizzy : EyeMood::Dead;
    look.loosen = std::min(1.0, i / 8.0);
    look.lostPlates = std::clamp(i - 8, 0, PLATES);
    look.coreGlow = i % 2 == 0 ? 0.9 : 0.1;
    p.shakeX = i < 17 ? (i % 2 ? 0.15 : -0.15) : 0;
    p.flash = (i < 9 && i % 3 == 0) ? 0.6 : 0;
    if (i >= 17) look.coreGlow = 0;
    core(cr, p, look);
    if (i >= 17) {
      // The wreck drops: it sinks while this frame shows, trailing smoke above it.
      cairo_save(cr);
      cairo_translate(cr, 0, -3.2);
      drawSmoke(cr, 1.8, 0.15 + (i - 17) * 0.2, slate);
      cairo_restore(cr);
    }
    if (i >= 9 && i < 17) drawDebris(cr, 4, (i - 9) / 8.0 + 0.1, 6, royal, 47);
  });
}

}  // namespace

void drawCoreBoss(cairo_t* cr, double t) {
  BossPose p;
  p.bob = 0.12 * std::sin(t * 2 * M_PI);
  Look look;
  look.ringTurn = t * 2 * M_PI / PLATES;
  look.lookX = std::sin(t * 2 * M_PI) * 0.7;
  look.lookY = std::cos(t * 2 * M_PI) * 0.3;
  look.lid = blinkFrame(t) == 6 ? 0.15 : 1;
  look.coreGlow = 0.4 + 0.3 * std::sin(t * 2 * M_PI);
  look.phase = t;
  core(cr, p, look);
}

void addCoreBossSprites(SpriteSheet& sheet) {
  addIdle(sheet);
  addHurt(sheet);
  addSkill(sheet);
  addThrow(sheet);
  addDeath(sheet);
}

}  // namespace assetgen::art
