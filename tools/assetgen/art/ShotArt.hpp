#pragma once
// The hero's shots (one look per weapon, all rising from his blaster) and the power-up pick-ups.
#include "art/SpriteSheet.hpp"

namespace assetgen::art {

void addShotSprites(SpriteSheet& sheet);
void addPickupSprites(SpriteSheet& sheet);

}  // namespace assetgen::art
