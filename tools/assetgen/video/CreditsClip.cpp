/*
 * Rolls a column of names over a still sky, then swaps it for a farewell card. The constructor
 * renders the sky and each entry to its own image surface; after that a frame of the roll only
 * pastes those images at positions worked out from t. The farewell is drawn afresh on each of its
 * frames, since its figures move. The class owns the surfaces and frees them in its destructor.
 */
#include "video/CreditsClip.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/BackgroundArt.hpp"
#include "art/BallArt.hpp"
#include "art/BossKit.hpp"
#include "art/HeroArt.hpp"
#include "art/Lettering.hpp"
#include "art/Palette.hpp"
#include "art/ScreenArt.hpp"
#include "video/ClipKit.hpp"

namespace assetgen::video {

namespace {
using namespace art::palette;

// Title and Studio are drawn as logos and ignore the entry's text; Gap draws nothing and only
// takes up height.
enum class Kind { Title, Studio, Heading, Line, Gap };

struct Entry {
  Kind kind;
  std::string text;
};

const std::vector<Entry>& rollEntries() {
  static const std::vector<Entry> entries = {
      {Kind::Title, ""},
      {Kind::Gap, ""},
      {Kind::Heading, "A game by"},
      {Kind::Studio, ""},
      {Kind::Gap, ""},
      {Kind::Heading, "Starring"},
      {Kind::Line, "Quorl"},
      {Kind::Gap, ""},
      {Kind::Heading, "Facing"},
      {Kind::Line, "the Bomb King of pipe Valley"},
      {Kind::Line, "Baron Phew of the Stinky palace"},
      {Kind::Line, "Sir Bulwark of the battlefield"},
      {Kind::Line, "the Grillhog of the oven factor"},
      {Kind::Line, "and the Final core"},
      {Kind::Gap, ""},
      {Kind::Heading, "Art, sound, music and video"},
      {Kind::Line, "drawn and played by the game's own generator"},
      {Kind::Gap, ""},
      {Kind::Heading, "Built on open source"},
      {Kind::Line, "SDL2"},
      {Kind::Line, "Box2D"},
      {Kind::Line, "FFmpeg"},
      {Kind::Line, "cairo"},
      {Kind::Line, "FluidSynth"},
      {Kind::Line, "libsndfile"},
      {Kind::Line, "nlohmann-json"},
      {Kind::Line, "glm"},
      {Kind::Line, "GoogleTest"},
      {Kind::Line, "DejaVu fonts"},
      {Kind::Line, "TimGM6mb sound font"},
      {Kind::Gap, ""},
      {Kind::Line, "Thank you to everyone who makes them."},
  };
  return entries;
}

// Heights in view units. They also size each entry's image, so what drawEntry paints beyond them
// is cut off. The present list adds up to 69 units: 9 + 4.5 + 5 headings of 2 + 19 lines of 1.7 +
// 6 gaps of 2.2.
double entryHeight(Kind kind) {
  switch (kind) {
    case Kind::Title:
      return 9;
    case Kind::Studio:
      return 4.5;
    case Kind::Heading:
      return 2.0;
    case Kind::Line:
      return 1.7;
    case Kind::Gap:
      return 2.2;
  }
  return 0;
}

constexpr double ROLL_END = 22.0;  // then the farewell card

void drawEntry(cairo_t* cr, const Entry& e, double y) {
  switch (e.kind) {
    case Kind::Title:
      cairo_save(cr);
      cairo_translate(cr, 0, y + 4);
      art::drawTitleLogo(cr, 24, 0);
      cairo_restore(cr);
      break;
    case Kind::Studio:
      cairo_save(cr);
      cairo_translate(cr, 0, y + 2);
      art::drawStudioLogo(cr, 16);
      cairo_restore(cr);
      break;
    case Kind::Heading:
      art::drawText(cr, e.text, 0, y + 1.4, {1.25, art::Weight::Bold, art::Align::Center, gold, ink, 0.12});
      break;
    case Kind::Line:
      art::drawText(cr, e.text, 0, y + 1.2, {1.1, art::Weight::Regular, art::Align::Center, white, ink, 0.1});
      break;
    case Kind::Gap:
      break;
  }
}

void farewell(cairo_t* cr, double t) {
  const double u = t - ROLL_END;
  const double in = easeOutBack(u / 0.8);
  cairo_save(cr);
  // The text starts at y = -24, above the view's top edge at -13.5, dips to about -2 on the
  // overshoot and settles at -4.
  cairo_translate(cr, 0, -4 + (1 - in) * -20);
  art::drawText(cr, "Thanks for playing!", 0, 0,
                {3.0, art::Weight::Bold, art::Align::Center, gold, ink, 0.25});
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, VIEW_HEIGHT / 2 - 4.5 + (1 - smoothStep(u / 0.6)) * 8);
  art::HeroPose hero = art::heroStanding();
  hero.arms = art::HeroArms::Cheer;
  hero.bob = -0.5 * std::fabs(std::sin(u * M_PI * 1.5));
  hero.scarfWave = u * 6;
  hero.face.eyes = art::Eyes::Closed;
  hero.face.mouthOpen = 0.9;
  hero.face.blush = true;
  art::drawHero(cr, hero);
  cairo_restore(cr);
  for (int i = 0; i < art::STAGE_COUNT; ++i) {
    // Indices 0 to 4 stand at x = -5, -8.5, 12, 5 and 8.5, leaving the middle to the hero.
    const double x = (i < 2 ? -1 : 1) * (5 + (i % 3) * 3.5);
    const double hop = std::fabs(std::sin(u * 3 + i));
    cairo_save(cr);
    // Each ball rises 0.2 s after the one before; smoothStep clamps the negative time, so a
    // waiting ball stays 10 units low.
    cairo_translate(cr, x, VIEW_HEIGHT / 2 - 3.4 - hop * 2 + (1 - smoothStep((u - 0.2 * i) / 0.6)) * 10);
    cairo_scale(cr, 0.9, 0.9);
    art::drawBall(cr, art::stageWorld(i + 1).ball, art::ballHappyFace(static_cast<int>(u * 6) % 6), 0);
    cairo_restore(cr);
  }
}

// Draws once into a new transparent image whose origin is the middle of its top edge, in view
// units. Rounding up keeps a fractional last pixel. The caller owns the surface.
cairo_surface_t* paintOnce(double pixelsPerUnit, double w, double h,
                           const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(w * pixelsPerUnit)),
                                 static_cast<int>(std::ceil(h * pixelsPerUnit)));
  cairo_t* cr = cairo_create(image);
  cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
  cairo_translate(cr, w / 2, 0);
  draw(cr);
  cairo_destroy(cr);
  return image;
}

}  // namespace

CreditsClip::CreditsClip(double pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit) {
  sky_ = paintOnce(pixelsPerUnit, VIEW_WIDTH, VIEW_HEIGHT, [](cairo_t* cr) {
    cairo_translate(cr, 0, VIEW_HEIGHT / 2);
    art::drawScenery(cr, art::Scenery::Infinite, VIEW_WIDTH, VIEW_HEIGHT, 0);
    fadeView(cr, 0.08, 0.06, 0.12, 0.35);  // dim the sky so the names read
  });
  for (const Entry& e : rollEntries()) {
    const double h = entryHeight(e.kind);
    lines_.push_back(
        {paintOnce(pixelsPerUnit, VIEW_WIDTH, h, [&e](cairo_t* cr) { drawEntry(cr, e, 0); }), h});
    rollHeight_ += h;
  }
}

CreditsClip::~CreditsClip() {
  cairo_surface_destroy(sky_);
  for (const Line& line : lines_) cairo_surface_destroy(line.image);
}

void CreditsClip::paintImage(cairo_t* cr, cairo_surface_t* image, double x, double y) const {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Undoes the scale used in paintOnce: at 20 pixels per unit the image shrinks to 1/20, and a
  // view drawn at that same scale shows it pixel for pixel.
  cairo_scale(cr, 1 / pixelsPerUnit_, 1 / pixelsPerUnit_);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void CreditsClip::drawRoll(cairo_t* cr, double t) const {
  // The column enters from the bottom edge and has fully left the top when the roll ends.
  const double travel = VIEW_HEIGHT + rollHeight_;
  // With 69 units of entries the travel is 96: the column's top starts at 13.5 and ends at -82.5,
  // which puts its foot at -13.5. A longer list rolls faster, as ROLL_END is fixed.
  double y = VIEW_HEIGHT / 2 - travel * (t / ROLL_END);
  for (const Line& line : lines_) {
    if (y + line.height > -VIEW_HEIGHT / 2 && y < VIEW_HEIGHT / 2)
      paintImage(cr, line.image, -VIEW_WIDTH / 2, y);
    y += line.height;
  }
}

void CreditsClip::drawFrame(cairo_t* cr, double t) {
  paintImage(cr, sky_, -VIEW_WIDTH / 2, -VIEW_HEIGHT / 2);
  if (t < ROLL_END) {
    drawRoll(cr, t);
  } else {
    farewell(cr, t);
  }
  // The fades come last so that they cover the scene. Both ramps are below zero for most of the
  // clip, where fadeView draws nothing; the second starts to darken at 27.2 s.
  fadeView(cr, 0, 0, 0, 1 - t / 0.8);
  fadeView(cr, 0, 0, 0, (t - (seconds() - 0.8)) / 0.8);
}

}  // namespace assetgen::video
