#pragma once
// Faces: the same big-eyed face language on the hero, the balls, the minions and the bosses, so a
// player reads a mood the same way everywhere (angry brows slope in, sad ones droop out).
#include <cairo.h>

#include "art/Color.hpp"

namespace assetgen::art {

enum class Mouth { Smile, Grin, Frown, Open, Wobble, Flat, Teeth, Ooh };
enum class Eyes { Open, Closed, Squint, Crossed, Spiral };

struct FaceStyle {
  Eyes eyes = Eyes::Open;
  double eyeOpen = 1.0;         // lid opening, 0 closed .. 1 wide
  double lookX = 0, lookY = 0;  // pupil offset, -1 .. 1
  double brow = 0;              // +1 furious .. -1 miserable; 0 draws no brows
  Mouth mouth = Mouth::Smile;
  double mouthOpen = 0.5;  // 0 .. 1
  bool tears = false;
  double tearPhase = 0;  // 0 .. 1: how far the tear has run down
  bool blush = false;
  Color iris;                // colour of the iris ring
  double eyeSpacing = 0.36;  // of the face size
  double eyeSize = 0.22;     // radius, of the face size
};

// Draws the face centred at (cx, cy); `size` is the width of the face it fills.
void drawFace(cairo_t* cr, double cx, double cy, double size, const FaceStyle& face);

}  // namespace assetgen::art
