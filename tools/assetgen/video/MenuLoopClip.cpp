// The title screen behind the menu. Every motion here has a period that divides the clip's six
// seconds, so the last frame leads straight back into the first.
#include "video/MenuLoopClip.hpp"

#include <cmath>

#include "art/BackgroundArt.hpp"
#include "art/BallArt.hpp"
#include "art/HeroArt.hpp"
#include "art/Palette.hpp"
#include "art/ScreenArt.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"
#include "video/ClipKit.hpp"

namespace assetgen::video {

namespace {
using namespace art::palette;

constexpr double FLOOR = VIEW_HEIGHT / 2 - 2;
constexpr double LOOP = MenuLoopClip::SECONDS;

void sunburst(cairo_t* cr, double t) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -VIEW_HEIGHT / 2, 0, FLOOR);
  art::addStop(p, 0, violet);
  art::addStop(p, 1, coral);
  cairo_rectangle(cr, -VIEW_WIDTH / 2, -VIEW_HEIGHT / 2, VIEW_WIDTH, VIEW_HEIGHT);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Twelve rays: turning one ray pair (30 degrees) per loop looks like an endless turn.
  cairo_save(cr);
  cairo_translate(cr, 0, -3);
  cairo_rotate(cr, t / LOOP * M_PI / 6);
  // Each wedge is 15 degrees wide with an equal gap after it, and the radius of 48 outreaches the
  // farthest corner, about 29 units from the centre.
  for (int i = 0; i < 24; i += 2) {
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, VIEW_WIDTH, i * M_PI / 12, (i + 1) * M_PI / 12);
    cairo_close_path(cr);
  }
  art::setColor(cr, white.withAlpha(0.1));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Star i runs 1 + i % 3 whole twinkles per loop, so its phase closes: star 2 starts at 0.26 and at
// six seconds reaches 3.26, again 0.26. Its size follows a half sine, zero at both ends of the
// phase, which hides the jump from 1 to 0.
void sparkles(cairo_t* cr, double t) {
  for (int i = 0; i < 14; ++i) {
    const double phase = std::fmod(t / LOOP * (1 + i % 3) + i * 0.13, 1.0);
    const double size = 0.35 * std::sin(phase * M_PI);
    if (size <= 0.01) continue;
    // Places depend on i alone, so the stars twinkle without moving: x within -22 .. 22, y within
    // -11 .. 2.
    const double x = -22 + std::fmod(i * 7.3, 44.0), y = -11 + std::fmod(i * 5.1, 13.0);
    art::starPath(cr, x, y, 4, size, size * 0.3, 0);
    art::setColor(cr, white.withAlpha(0.85));
    cairo_fill(cr);
  }
}

// The hill's crest stays between 1.8 and 4.2 units above the floor line; the darker floor strip is
// painted after it and covers its foot.
void ground(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, -VIEW_WIDTH / 2, VIEW_HEIGHT / 2);
  for (int k = 0; k <= 60; ++k) {
    const double u = k / 60.0;
    cairo_line_to(cr, -VIEW_WIDTH / 2 + u * VIEW_WIDTH, FLOOR - 3 - 1.2 * std::sin(u * 2.5 * M_PI + 1));
  }
  cairo_line_to(cr, VIEW_WIDTH / 2, VIEW_HEIGHT / 2);
  cairo_close_path(cr);
  art::shadedVertical(cr, plum, FLOOR - 4.5, VIEW_HEIGHT / 2, 0.08);
  cairo_rectangle(cr, -VIEW_WIDTH / 2, FLOOR, VIEW_WIDTH, 2);
  art::shadedVertical(cr, plum.darker(0.3), FLOOR, VIEW_HEIGHT / 2, 0.08);
}

}  // namespace

void MenuLoopClip::drawFrame(cairo_t* cr, double t) {
  sunburst(cr, t);
  sparkles(cr, t);
  ground(cr);
  // Hop periods divide six seconds; the two travelling balls make one round trip per loop.
  const auto roundTrip = [](double size) { return 2 * (VIEW_WIDTH - 2 * art::BALL_RADIUS * size) / LOOP; };
  // The size given to roundTrip has to match the ball's own size, because drawBouncer repeats its
  // sweep after 2 * (view width - ball diameter). The periods give 6, 8, 5, 7 and 4 hops per loop;
  // a changed one must also fit into six seconds a whole number of times.
  const Bouncer cast[] = {{-18, 0, 6, 1.0, 0.8, 1},
                          {-8, 0, 4, 0.75, 0.6, 2},
                          {8, roundTrip(0.9), 7, 1.2, 0.9, 3},
                          {16, 0, 5, LOOP / 7, 0.7, 4},
                          {0, -roundTrip(1.0), 8, 1.5, 1.0, 5}};
  for (const Bouncer& b : cast) drawBouncer(cr, b, t, FLOOR, VIEW_WIDTH / 2);
  cairo_save(cr);
  cairo_translate(cr, -16, FLOOR - 2.5);
  art::HeroPose hero = art::heroStanding();
  hero.bob = 0.08 * std::sin(t * 2 * M_PI);
  hero.scarfWave = t / LOOP * 6 * M_PI;
  hero.face.lookX = std::sin(t / LOOP * 2 * M_PI) * 0.7;
  // Blinks for 0.12 s at 0 and at 3 seconds, so twice per loop.
  hero.face.eyeOpen = std::fmod(t, 3.0) < 0.12 ? 0.1 : 1.0;
  art::drawHero(cr, hero);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, -8.5);
  const double pulse = 1 + 0.02 * std::sin(t / LOOP * 4 * M_PI);
  cairo_scale(cr, pulse, pulse);
  // The shine value runs from -0.2 to 1.2 once every three seconds, twice per loop.
  art::drawTitleLogo(cr, 26, std::fmod(t / 3, 1.0) * 1.4 - 0.2);
  cairo_restore(cr);
}

}  // namespace assetgen::video
