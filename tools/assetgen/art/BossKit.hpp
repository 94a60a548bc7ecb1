#pragma once
// What the five bosses share: the pose every boss frame is drawn under (squash, bob, tilt, the white
// flash of a hit, the red heat of anger) and the comic extras of their animations.
#include <cairo.h>

#include <functional>

#include "art/Color.hpp"
#include "art/Face.hpp"
#include "art/SpriteSheet.hpp"

namespace assetgen::art {

// Boss frames are 10 x 10 units around a body of radius 3.5 to 4 (the core boss's collider has
// radius 4.15), drawn at 36 pixels per unit.
inline constexpr double BOSS_PIXELS_PER_UNIT = 36;
inline const FrameSpec BOSS_FRAME{10, 10, {0.5, 0.5}, std::nullopt};
// Taller, for bosses with something on top (fuse, crown, chimney): the body centre stays the pivot.
inline const FrameSpec TALL_BOSS_FRAME{10, 11.5, {0.5, 4.75 / 11.5}, std::nullopt};

struct BossPose {
  double squash = 0;  // > 0 flattens onto the ground, < 0 stretches
  double bob = 0;     // vertical offset, units, down positive
  double shakeX = 0;
  double tilt = 0;  // radians
  double scale = 1;
  double flash = 0;  // white hit flash, 0 .. 1
  double heat = 0;   // red anger glow, 0 .. 1
  double fade = 1;
  FaceStyle face;
};

// Draws `body` (centred on the origin, resting on y = radius) under the pose.
void drawBoss(cairo_t* cr, const BossPose& pose, double radius, const std::function<void(cairo_t*)>& body);
// The idle loops have eight frames; this is the frame a phase falls on.
int blinkFrame(double t);
void drawDizzyStars(cairo_t* cr, double cx, double cy, double rx, double phase);
void drawCracks(cairo_t* cr, double r, double amount, int salt);
void drawDebris(cairo_t* cr, double r, double t, int count, Color c, int salt);

// Each boss in its idle pose at phase t (0 .. 1), for the loading pictures and the videos.
void drawBombBoss(cairo_t* cr, double t);
void drawStinkBoss(cairo_t* cr, double t);
void drawSiegeBoss(cairo_t* cr, double t);
void drawThornBoss(cairo_t* cr, double t);
void drawCoreBoss(cairo_t* cr, double t);
void drawStageBoss(cairo_t* cr, int stage, double t);

void addBombBossSprites(SpriteSheet& sheet);
void addStinkBossSprites(SpriteSheet& sheet);
void addSiegeBossSprites(SpriteSheet& sheet);
void addThornBossSprites(SpriteSheet& sheet);
void addCoreBossSprites(SpriteSheet& sheet);

}  // namespace assetgen::art
