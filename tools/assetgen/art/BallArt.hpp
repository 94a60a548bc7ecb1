#pragma once
// The bouncing balls (one colour per stage, plus the light bulb and the shooting ball) and the minions of the
// boss stages. A ball of scale 1 is 2.4 units across; its face turns sad when it sinks low.
#include <cairo.h>

#include "art/Color.hpp"
#include "art/Face.hpp"
#include "art/SpriteSheet.hpp"

namespace assetgen::art {

inline constexpr double BALL_RADIUS = 1.2;

// A ball centred at the origin; `squash` > 0 flattens it as on landing.
void drawBall(cairo_t* cr, Color base, const FaceStyle& face, double squash);
FaceStyle ballHappyFace(int frame);
FaceStyle ballSadFace(int frame, double t);
// The stage balls and the two special ones: the light bulb and the shooting ball.
void addBallSprites(SpriteSheet& sheet);
void addSpecialBallSprites(SpriteSheet& sheet);
void addMinionSprites(SpriteSheet& sheet);

}  // namespace assetgen::art
