#pragma once
// The stage backgrounds: one per stage, themed on its name, plus the infinite mode and the menu.
// Each fills the 48 x 27 unit playfield; the floor line sits 2 units above the bottom edge.
#include <cairo.h>

#include "art/SpriteSheet.hpp"

namespace assetgen::art {

inline constexpr double FIELD_WIDTH = 48;
inline constexpr double FIELD_HEIGHT = 27;

enum class Scenery { Infinite = 0, PipeValley, StinkyPalace, Battlefield, OvenFactor, FinalCore, Menu };

// Draws the scenery centred on the origin over a w x h area; `time` (seconds) moves clouds,
// steam and lights, so the videos can animate the same places.
void drawScenery(cairo_t* cr, Scenery scenery, double w, double h, double time);
void addBackgroundSprites(SpriteSheet& sheet);

}  // namespace assetgen::art
