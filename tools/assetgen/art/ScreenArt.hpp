#pragma once
// Full pictures: the title and studio logos, the loading picture of each stage and of the
// infinite mode, and the two tutorial pictures. The logos are shared with the videos.
#include <cairo.h>

#include "art/SpriteSheet.hpp"

namespace assetgen::art {

// "Quorl Zapt" centred on the origin, `width` units wide; `shine` (0 .. 1) sweeps a highlight.
void drawTitleLogo(cairo_t* cr, double width, double shine);
// The studio's mark and name, "VelmoroGames", centred on the origin, `width` units wide, for a
// dark background.
void drawStudioLogo(cairo_t* cr, double width);
void addScreenSprites(SpriteSheet& sheet);

}  // namespace assetgen::art
