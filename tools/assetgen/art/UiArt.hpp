#pragma once
// The interface: round icon buttons, text buttons, the stage icons of the arcade screen, the
// joystick, the life and charge bars, the power-up indicator, hearts, panels and captions.
#include "art/SpriteSheet.hpp"

namespace assetgen::art {

void addUiSprites(SpriteSheet& sheet);
// Hearts are drawn denser: the heart objects are shown at six times their size.
void addHeartSprites(SpriteSheet& sheet);
// The siege stage's catapult, its rock and rock launcher, and the blocks of the keyboard levels.
void addPropSprites(SpriteSheet& sheet);

}  // namespace assetgen::art
