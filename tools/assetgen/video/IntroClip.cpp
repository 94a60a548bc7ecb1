// The intro, in two acts. Act one (0 - 5.6 s), pipe Valley: balls tumble in, Quorl walks on,
// looks up and pops one. A white flash, then act two: the title lands on the arcade's sunburst,
// with Quorl cheering and the balls of all five stages bouncing below.
#include "video/IntroClip.hpp"

#include <cmath>

#include "art/BackgroundArt.hpp"
#include "art/BallArt.hpp"
#include "art/EffectArt.hpp"
#include "art/HeroArt.hpp"
#include "art/Lettering.hpp"
#include "art/Palette.hpp"
#include "art/ScreenArt.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"
#include "video/ClipKit.hpp"

namespace assetgen::video {

namespace {
using namespace art::palette;

constexpr double FLOOR = VIEW_HEIGHT / 2 - 2;
constexpr double HERO_Y = FLOOR - 2.5;  // the hero's centre, feet on the floor
constexpr double FLASH = 5.6;
constexpr double SHOT = 4.7, POP = 5.05;
constexpr double TARGET_X = 3.0, TARGET_Y = -1.5;
// Act one is seen closer, as through a camera one and a half times nearer, framed on the floor.
constexpr double ZOOM = 1.5, LOOK_Y = 4.0;

void fallingBall(cairo_t* cr, double t, double start, double x, double size, int colour, double settleY) {
  // Drops in from above the view, lands with a squash and sits bobbing.
  const double u = t - start;
  if (u < 0) return;
  const double fall = std::min(1.0, u / 0.7);
  const double y = -18 + (settleY + 18) * fall * fall;
  const double bounce = u > 0.7 ? std::fabs(std::sin((u - 0.7) * 3.2)) * std::exp(-(u - 0.7) * 1.5) * 2.5 : 0;
  cairo_save(cr);
  cairo_translate(cr, x, y - bounce);
  cairo_scale(cr, size, size);
  art::drawBall(cr, art::stageWorld(colour).ball, art::ballHappyFace(static_cast<int>(u * 6) % 6),
                u > 0.66 && u < 0.78 ? 0.15 : 0);
  cairo_restore(cr);
}

art::HeroPose heroAt(double t, double& x) {
  art::HeroPose p = art::heroStanding();
  const double walkEnd = 3.8;
  if (t < walkEnd) {
    x = -20 + (t - 1.2) / (walkEnd - 1.2) * 16;
    p.walk = t * 2 * M_PI * 1.6;
    p.facing = 1;
    p.bob = -0.1 * std::fabs(std::sin(p.walk));
    p.scarfWave = p.walk * 2;
    p.face.lookX = 0.8;
  } else {
    x = -4;
    p.bob = 0.05 * std::sin(t * 2 * M_PI);
    p.scarfWave = t * 4;
    p.face.lookY = -1;
    p.face.lookX = 0.6;
    if (t > 4.3) {
      p.arms = art::HeroArms::AimUp;
      p.face.brow = 0.6;
      p.face.mouth = art::Mouth::Grin;
      const double kick = t - SHOT;
      p.recoil = kick > 0 ? std::max(0.0, 1 - kick * 4) : 0;
      p.muzzleFlash = kick > 0 && kick < 0.12;
    }
  }
  return p;
}

void actOne(cairo_t* cr, double t) {
  cairo_save(cr);
  cairo_scale(cr, ZOOM, ZOOM);
  cairo_translate(cr, 0, -LOOK_Y);
  art::drawScenery(cr, art::Scenery::PipeValley, VIEW_WIDTH, VIEW_HEIGHT, t);
  // The balls arrive from the sky.
  fallingBall(cr, t, 0.3, 11, 1.3, 1, 3.0);
  fallingBall(cr, t, 0.8, -10, 0.9, 1, 5.0);
  fallingBall(cr, t, 1.3, 14, 0.7, 1, 8.0);
  if (t < POP) fallingBall(cr, t, 0.0, TARGET_X, 1.0, 1, TARGET_Y);
  double heroX = 0;
  const art::HeroPose hero = heroAt(t, heroX);
  if (t > 1.2) {
    cairo_save(cr);
    cairo_translate(cr, heroX, HERO_Y);
    art::drawHero(cr, hero);
    cairo_restore(cr);
  }
  // The shot climbs from the blaster to the ball, which pops into two little ones.
  if (t > SHOT && t < POP) {
    const double u = (t - SHOT) / (POP - SHOT);
    const double y0 = HERO_Y - 3.0, y1 = TARGET_Y + 1;
    const double x = heroX + 1.15 + (TARGET_X - heroX - 1.15) * u;
    cairo_save(cr);
    cairo_translate(cr, x, y0 + (y1 - y0) * u);
    cairo_rotate(cr, std::atan2(TARGET_X - heroX - 1.15, -(y1 - y0)));
    art::softSpot(cr, 0, 0, 0.6, 1.2, sky.withAlpha(0.7));
    art::roundedRectPath(cr, -0.22, -0.8, 0.44, 1.6, 0.22);
    art::setColor(cr, white);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  if (t >= POP) {
    const double u = t - POP;
    cairo_save(cr);
    cairo_translate(cr, TARGET_X, TARGET_Y);
    cairo_scale(cr, 2.2, 2.2);
    if (u < 0.55) art::drawExplosion(cr, 1.2, u / 0.55);
    cairo_restore(cr);
    for (double side : {-1.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, TARGET_X + side * (0.8 + u * 4), TARGET_Y - u * 5 + u * u * 9);
      cairo_scale(cr, 0.7, 0.7);
      art::drawBall(cr, art::stageWorld(1).ball, art::ballSadFace(static_cast<int>(u * 8) % 6, u), 0);
      cairo_restore(cr);
    }
  }
  cairo_restore(cr);
}

void actTwo(cairo_t* cr, double t) {
  const double u = t - FLASH;
  constexpr double ZOOM_TWO = 1.25;
  cairo_save(cr);
  cairo_scale(cr, ZOOM_TWO, ZOOM_TWO);
  cairo_translate(cr, 0, -2);
  art::drawScenery(cr, art::Scenery::Menu, VIEW_WIDTH, VIEW_HEIGHT, u);
  static const Bouncer CAST[] = {{-16, 5, 7, 1.1, 0.8, 1},
                                 {-6, -4, 5, 0.9, 0.6, 2},
                                 {4, 6, 8, 1.25, 1.0, 3},
                                 {12, -5, 6, 1.0, 0.7, 4},
                                 {16, 3.5, 9, 1.4, 1.1, 5}};
  for (const Bouncer& b : CAST) drawBouncer(cr, b, u, FLOOR, VIEW_WIDTH / 2 / ZOOM_TWO);
  cairo_save(cr);
  cairo_translate(cr, -15, HERO_Y);
  art::HeroPose hero = art::heroStanding();
  hero.arms = art::HeroArms::Cheer;
  hero.facing = 0.4;
  hero.bob = -0.6 * std::fabs(std::sin(u * M_PI * 1.6));
  hero.scarfWave = u * 6;
  hero.face.eyes = art::Eyes::Closed;
  hero.face.mouth = art::Mouth::Smile;
  hero.face.mouthOpen = 0.9;
  hero.face.blush = true;
  art::drawHero(cr, hero);
  cairo_restore(cr);
  // The title falls from above, overshoots and settles; a shine crosses it every two seconds.
  const double land = easeOutBack(u / 0.8);
  cairo_save(cr);
  cairo_translate(cr, 0, -20 + (20 - 4.5) * land);
  const double pulse = 1 + 0.02 * std::sin(u * 4);
  cairo_scale(cr, pulse, pulse);
  art::drawTitleLogo(cr, 26, std::fmod(u / 2, 1.0) * 1.4 - 0.2);
  cairo_restore(cr);
  if (u > 1.6) {
    const double blink = 0.5 + 0.5 * std::sin(u * 5);
    art::drawText(
        cr, "Pop every ball!", 0, 1.8,
        {1.6, art::Weight::Bold, art::Align::Center, white.withAlpha(0.6 + 0.4 * blink), ink, 0.16});
  }
  cairo_restore(cr);
}

}  // namespace

void IntroClip::drawFrame(cairo_t* cr, double t) {
  if (t < FLASH) {
    actOne(cr, t);
    fadeView(cr, 0, 0, 0, 1 - t / 0.6);  // in from black
    fadeView(cr, 1, 1, 1, (t - (FLASH - 0.25)) / 0.25);
  } else {
    actTwo(cr, t);
    fadeView(cr, 1, 1, 1, 1 - (t - FLASH) / 0.4);
  }
}

}  // namespace assetgen::video
