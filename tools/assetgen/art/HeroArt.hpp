#pragma once
// Quorl, the hero: a lilac alien in an orange flight suit with a blaster he holds up to fire. His
// frames are 4.6 x 7 units around the 2 x 5 collider, whose centre is the sprite's pivot.
#include <cairo.h>

#include "art/Face.hpp"
#include "art/SpriteSheet.hpp"

namespace assetgen::art {

enum class HeroArms { Hold, AimUp, Cheer, Flail };

struct HeroPose {
  double facing = 0;  // -1 left, 0 front, 1 right: how far the head and feet turn
  double bob = 0;     // body offset, units (down is positive)
  double walk = -1;   // walk cycle phase in radians; negative: standing
  HeroArms arms = HeroArms::Hold;
  double recoil = 0;  // 0 .. 1, the kick of a shot
  bool muzzleFlash = false;
  double tilt = 0;  // whole-body lean, radians, about the feet
  double rise = 0;  // lift of the leaning figure, units (up is positive), so a body on its back
                    // lies on the floor line instead of sinking into it
  double hurt = 0;  // red flash, 0 .. 1
  double fade = 1;  // overall opacity
  double scarfWave = 0;
  FaceStyle face;
};

HeroPose heroStanding();
// Draws Quorl with the collider centre at the origin, feet on y = 2.5.
void drawHero(cairo_t* cr, const HeroPose& pose);
void addHeroSprites(SpriteSheet& sheet);

}  // namespace assetgen::art
