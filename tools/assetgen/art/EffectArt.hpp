#pragma once
// One-shot and looping effects: pops, hits, smoke, gas, dust, sparks, shields, the siege stage's
// fireballs and the core boss's ray. The drawing functions are shared with the boss deaths and the
// videos; each takes the effect's progress t from 0 (start) to 1 (gone).
#include <cairo.h>

#include "art/Color.hpp"
#include "art/SpriteSheet.hpp"

namespace assetgen::art {

// A cartoon explosion of radius about r at its peak.
void drawExplosion(cairo_t* cr, double r, double t);
// A cluster of puffs drifting up and thinning out.
void drawSmoke(cairo_t* cr, double r, double t, Color c);
void drawSparks(cairo_t* cr, double r, double t, Color c);
// Burps and stinks: puffs that swell, swirl and fade, with stink lines curling up.
void drawGas(cairo_t* cr, double r, double t, Color c);
// Dust kicked up along the ground (y = 0) by a landing.
void drawDust(cairo_t* cr, double r, double t);
// An energy bubble of radius r; `phase` turns its shimmer.
void drawBubble(cairo_t* cr, double r, double phase, Color c);
void addEffectSprites(SpriteSheet& sheet);
// The core boss's beam and warning sign, on their own sheet: the beam is long.
void addRaySprites(SpriteSheet& sheet);

}  // namespace assetgen::art
