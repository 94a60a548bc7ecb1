/*
 * Paints the full-screen pictures, tutorial cards and logos, and registers them as sprites.
 * Coordinates are in units with the origin at the picture's centre and y growing downwards. The
 * painters work back to front: scenery or card first, then figures, then ribbons and text, so the
 * order of calls decides what covers what. Figures that are drawn at the origin are placed by a
 * translate and scale inside a save and restore, which keeps one figure's transform from reaching
 * the next. addScreenSprites ties each painter to a frame whose size matches the units it paints
 * in.
 */
#include "art/ScreenArt.hpp"

#include <cmath>
#include <string>

#include "art/BackgroundArt.hpp"
#include "art/BallArt.hpp"
#include "art/BossKit.hpp"
#include "art/HeroArt.hpp"
#include "art/Icons.hpp"
#include "art/Lettering.hpp"
#include "art/Palette.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {
using namespace palette;

// Loading pictures are 16:9 like the screen, 32 x 18 units at the sheet's 40 pixels per unit.
constexpr double SCREEN_W = 32, SCREEN_H = 18;

// Paints a word in three layers, each rebuilding the letter path: an offset ink shadow, an ink
// outline, then the gradient fill. The fill covers the inner half of the outline stroke, so at
// size 4.6 the 0.644 wide stroke shows about 0.32 around each letter.
void gradientWord(cairo_t* cr, const std::string& word, double x, double y, double size, Color top,
                  Color bottom) {
  const TextStyle style{size, Weight::Bold, Align::Center, white, ink, 0};
  for (int pass = 0; pass < 3; ++pass) {
    cairo_new_path(cr);
    cairo_save(cr);
    // The shift is needed only while the path is built. Cairo keeps the path across a restore, so
    // the shadow stays offset when it is stroked below.
    if (pass == 0) cairo_translate(cr, size * 0.04, size * 0.07);  // the drop shadow
    textPath(cr, word, x, y, style);
    cairo_restore(cr);
    if (pass == 0) {
      setColor(cr, ink);
      cairo_set_line_width(cr, size * 0.2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
    } else if (pass == 1) {
      setColor(cr, ink);
      cairo_set_line_width(cr, size * 0.14);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    } else {
      // The ramp runs from 0.75 of the size above y down to y itself, so it follows the word
      // wherever it is set.
      cairo_pattern_t* p = cairo_pattern_create_linear(0, y - size * 0.75, 0, y);
      addStop(p, 0, top.lighter(0.5));
      addStop(p, 0.45, top);
      addStop(p, 1, bottom);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  }
}

// Six corners of a zigzag centred on (x, y), reaching s above and below it and about 0.73 s wide.
void lightningBolt(cairo_t* cr, double x, double y, double s) {
  const double pts[] = {x + 0.15 * s, y - s, x - 0.35 * s, y + 0.1 * s, x - 0.02 * s, y + 0.1 * s,
                        x - 0.2 * s,  y + s, x + 0.38 * s, y - 0.2 * s, x + 0.05 * s, y - 0.2 * s};
  roundedPolygonPath(cr, pts, 6, s * 0.03);
  shadeVertical(cr, yellow, y - s, y + s);
  outline(cr, s * 0.08);
}

// Fills the whole picture with scenery and darkens its edges. It comes first in each screen, as it
// would cover anything already drawn.
void screenFrame(cairo_t* cr, Scenery scenery, double time) {
  cairo_save(cr);
  // The scenery is painted in field units, so each axis is scaled to fit the screen exactly,
  // independently of the other.
  cairo_scale(cr, SCREEN_W / FIELD_WIDTH, SCREEN_H / FIELD_HEIGHT);
  drawScenery(cr, scenery, FIELD_WIDTH, FIELD_HEIGHT, time);
  cairo_restore(cr);
  // A soft vignette pulls the eye to the middle.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, SCREEN_H * 0.35, 0, 0, SCREEN_W * 0.62);
  // Clear within 18 * 0.35 = 6.3 units of the centre, then darker towards 19.84 units. The corners
  // lie about 18.4 units out, so they reach an ink alpha near 0.49.
  addStop(p, 0, ink.withAlpha(0));
  addStop(p, 1, ink.withAlpha(0.55));
  cairo_rectangle(cr, -SCREEN_W / 2, -SCREEN_H / 2, SCREEN_W, SCREEN_H);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Two layers: a darker band with notched tails, set 0.3 lower, and the flat front band over it. At
// w = 15 the front ends at 7.5 on either side, the notches at 7.9 and the tail tips at 8.5.
void ribbon(cairo_t* cr, double y, double w, double h, Color c) {
  const double pts[] = {-w / 2 - 1.0, y - h / 2 + 0.3, w / 2 + 1.0,  y - h / 2 + 0.3, w / 2 + 0.4,  y + 0.3,
                        w / 2 + 1.0,  y + h / 2 + 0.3, -w / 2 - 1.0, y + h / 2 + 0.3, -w / 2 - 0.4, y + 0.3};
  roundedPolygonPath(cr, pts, 6, 0.1);
  shadeVertical(cr, c.darker(0.3), y - h / 2, y + h / 2);
  outline(cr, 0.1);
  roundedRectPath(cr, -w / 2, y - h / 2, w, h, 0.25);
  shadeVertical(cr, c, y - h / 2, y + h / 2);
  outline(cr, 0.12);
}

void stageScreen(cairo_t* cr, int stage) {
  // Looked up before any painting, so a stage number out of range throws with the context
  // untouched.
  const StageWorld& world = stageWorld(stage);
  // The stage number doubles as the Scenery value, so that enum has to keep the stages at 1 to 5.
  screenFrame(cr, static_cast<Scenery>(stage), 0);
  cairo_save(cr);
  cairo_translate(cr, 7.5, 0.8);
  cairo_scale(cr, 1.2, 1.2);
  drawStageBoss(cr, stage, 0.25);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, -9.5, 3.8);
  cairo_scale(cr, 1.3, 1.3);
  HeroPose hero = heroStanding();
  hero.arms = HeroArms::AimUp;
  hero.face.brow = 0.5;
  hero.face.mouth = Mouth::Grin;
  hero.face.lookX = 0.8;
  drawHero(cr, hero);
  cairo_restore(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // The balls step to the right and grow: x is -3.5, -0.3 and 2.9, the middle one sits 1.6
    // lower, and the scales are 0.55, 0.70 and 0.85.
    cairo_translate(cr, -3.5 + i * 3.2, -4.6 + (i % 2) * 1.6);
    cairo_scale(cr, 0.55 + 0.15 * i, 0.55 + 0.15 * i);
    drawBall(cr, world.ball, ballHappyFace(i), 0);
    cairo_restore(cr);
  }
  // Painted after the balls and the boss, so the title stays readable where they reach into it.
  ribbon(cr, -6.6, 15, 2.6, world.ball.darker(0.1));
  drawText(cr, "STAGE " + std::to_string(stage), 0, -5.75,
           {2.0, Weight::Bold, Align::Center, white, ink, 0.18});
  drawText(cr, world.name, 0, 7.6, {1.6, Weight::Bold, Align::Center, white, ink, 0.16});
}

void infiniteScreen(cairo_t* cr) {
  screenFrame(cr, Scenery::Infinite, 0);
  for (int i = 0; i < 9; ++i) {
    cairo_save(cr);
    // Nine balls stand 40 degrees apart on an ellipse around the icon, its centre 0.6 below the
    // middle of the picture.
    const double a = i * 2 * M_PI / 9;
    cairo_translate(cr, std::cos(a) * 10.5, std::sin(a) * 5.4 + 0.6);
    cairo_scale(cr, 0.6, 0.6);
    // The colours cycle through stages 1 to 5 and then 1 to 4. The last ball therefore takes stage
    // 4 next to the first ball's stage 1, and no two neighbours share a stage.
    drawBall(cr, stageWorld(1 + i % STAGE_COUNT).ball, ballHappyFace(i), 0);
    cairo_restore(cr);
  }
  drawIcon(cr, Icon::Infinite, 4.0, gold);
  ribbon(cr, -6.6, 15, 2.6, plum);
  drawText(cr, "INFINITE", 0, -5.75, {2.0, Weight::Bold, Align::Center, white, ink, 0.18});
  drawText(cr, "How long can you last?", 0, 7.4, {1.2, Weight::Bold, Align::Center, white, ink, 0.14});
}

void genericScreen(cairo_t* cr) {
  screenFrame(cr, Scenery::Menu, 0);
  cairo_save(cr);
  cairo_translate(cr, 0, -1);
  drawTitleLogo(cr, 22, 0.3);
  cairo_restore(cr);
}

// The three tutorial pictures: 16 x 9 cards that sit over the tutorial stage.
constexpr double CARD_W = 16, CARD_H = 9;

// Moves the origin to (x, y) for one icon, because drawIcon takes a radius but no position.
void iconAt(cairo_t* cr, Icon icon, double x, double y, double r, Color fill) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  drawIcon(cr, icon, r, fill);
  cairo_restore(cr);
}

void card(cairo_t* cr) {
  // The 0.15 inset leaves room for the outline, half of whose 0.15 width falls outside the path.
  // Without it the frame edge would cut the line.
  roundedRectPath(cr, -CARD_W / 2 + 0.15, -CARD_H / 2 + 0.15, CARD_W - 0.3, CARD_H - 0.3, 0.8);
  shadeVertical(cr, cream, -CARD_H / 2, CARD_H / 2);
  outline(cr, 0.15);
}

void tutoMove(cairo_t* cr) {
  card(cr);
  drawText(cr, "Move Quorl!", 0, -3.1, {1.05, Weight::Bold, Align::Center, green, ink, 0.08});
  cairo_save(cr);
  cairo_translate(cr, 0, 0.9);
  cairo_scale(cr, 0.55, 0.55);
  HeroPose hero = heroStanding();
  hero.facing = 1;
  hero.walk = 0.8;
  hero.face.mouth = Mouth::Grin;
  drawHero(cr, hero);
  cairo_restore(cr);
  // The arrows on either side of him, and the stick under a thumb on the left.
  iconAt(cr, Icon::ArrowLeft, -2.6, 0.9, 0.8, gold);
  iconAt(cr, Icon::ArrowRight, 2.6, 0.9, 0.8, gold);
  circlePath(cr, -5.6, 1.0, 1.3);
  shadedRound(cr, slate, -5.6, 1.0, 1.3, 0.08);
  // The knob sits 0.5 to the right of its base's centre, which makes the stick look pushed to the
  // right.
  circlePath(cr, -5.1, 1.0, 0.6);
  shadedRound(cr, steel, -5.1, 1.0, 0.6, 0.06);
  ellipsePath(cr, -4.6, 2.2, 0.55, 0.75);
  shadedRound(cr, pink.mix(cream, 0.5), -4.6, 2.2, 0.75, 0.08);
  drawText(cr, "Drag on the left  (or Left and Right)", 0, 3.7,
           {0.62, Weight::Bold, Align::Center, ink, {}, 0});
}

void tutoShoot(cairo_t* cr) {
  card(cr);
  drawText(cr, "Shoot the balls!", 0, -3.1, {1.05, Weight::Bold, Align::Center, red, ink, 0.08});
  cairo_save(cr);
  cairo_translate(cr, -3.6, 1.6);
  cairo_scale(cr, 0.55, 0.55);
  HeroPose hero = heroStanding();
  hero.arms = HeroArms::AimUp;
  hero.muzzleFlash = true;
  hero.face.lookY = -1;
  hero.face.mouth = Mouth::Grin;
  drawHero(cr, hero);
  cairo_restore(cr);
  // The shot is 0.2 wide from x = -3.06, so its centre is at -2.96, the same x as the ball above
  // it. Moving one means moving the other.
  roundedRectPath(cr, -3.06, -1.9, 0.2, 0.9, 0.1);
  setColor(cr, sky);
  cairo_fill_preserve(cr);
  outline(cr, 0.05);
  cairo_save(cr);
  cairo_translate(cr, -2.96, -2.5);
  cairo_scale(cr, 0.42, 0.42);
  drawBall(cr, stageWorld(1).ball, ballSadFace(0, 0.3), 0);
  cairo_restore(cr);
  // The fire button with a finger on it.
  circlePath(cr, 3.6, 0.9, 1.5);
  shadedRound(cr, red, 3.6, 0.9, 1.5, 0.1);
  iconAt(cr, Icon::Fire, 3.6, 0.9, 1.1, yellow);
  ellipsePath(cr, 4.6, 2.2, 0.55, 0.75);
  shadedRound(cr, pink.mix(cream, 0.5), 4.6, 2.2, 0.75, 0.08);
  drawText(cr, "Tap FIRE  (or press Space)", 0, 3.7, {0.62, Weight::Bold, Align::Center, ink, {}, 0});
}

void tutoHub(cairo_t* cr) {
  card(cr);
  drawText(cr, "Your screen", 0, -3.2, {0.95, Weight::Bold, Align::Center, royal, ink, 0.07});
  const TextStyle label{0.5, Weight::Bold, Align::Center, ink, {}, 0};
  for (int i = 0; i < 3; ++i) {
    // Hearts stand at x = -6.2, -5.45 and -4.7, so the label below is centred on the middle one.
    heartPath(cr, -6.2 + i * 0.75, -1.6, 0.6);
    shadedRound(cr, red, -6.2 + i * 0.75, -1.6, 0.35, 0.05);
  }
  drawText(cr, "Lives", -5.45, -0.3, label);
  circlePath(cr, -1.9, -1.6, 0.55);
  shadedRound(cr, iconColor(Icon::MachineGun), -1.9, -1.6, 0.55, 0.06);
  iconAt(cr, Icon::MachineGun, -1.9, -1.6, 0.5, white);
  drawText(cr, "Power-up", -1.9, -0.3, label);
  drawText(cr, "00120", 2.0, -1.35, {0.7, Weight::Bold, Align::Center, gold, ink, 0.06});
  drawText(cr, "Score", 2.0, -0.3, label);
  circlePath(cr, 5.9, -1.6, 0.55);
  shadedRound(cr, blue, 5.9, -1.6, 0.55, 0.06);
  iconAt(cr, Icon::Pause, 5.9, -1.6, 0.5, white);
  drawText(cr, "Pause", 5.9, -0.3, label);
  // Controls along the bottom: the stick on the left, fire on the right.
  circlePath(cr, -5.6, 2.2, 1.1);
  shadedRound(cr, slate, -5.6, 2.2, 1.1, 0.07);
  circlePath(cr, -5.3, 2.2, 0.5);
  shadedRound(cr, steel, -5.3, 2.2, 0.5, 0.06);
  drawText(cr, "Move", -5.6, 3.9, label);
  circlePath(cr, 5.6, 2.2, 1.0);
  shadedRound(cr, red, 5.6, 2.2, 1.0, 0.07);
  iconAt(cr, Icon::Fire, 5.6, 2.2, 0.75, yellow);
  drawText(cr, "Fire", 5.6, 3.9, label);
  drawText(cr, "Clear the balls until the music ends,", 0, 1.9,
           {0.5, Weight::Regular, Align::Center, ink, {}, 0});
  drawText(cr, "then beat the boss!", 0, 2.6, {0.5, Weight::Regular, Align::Center, ink, {}, 0});
}

}  // namespace

// Lays out both words around a lightning bolt at a fixed size, then scales the whole to the
// requested width. All offsets below are therefore in layout units, not the caller's.
void drawTitleLogo(cairo_t* cr, double width, double shine) {
  // Set at a fixed size, measured, then scaled so the two words and their outlines span `width`.
  constexpr double SIZE = 4.6, GAP = 1.4;
  const TextStyle style{SIZE, Weight::Bold, Align::Left, white, ink, 0};
  const double w1 = textWidth(cr, "Quorl", style), w2 = textWidth(cr, "Zapt", style);
  // The extra 0.3 of SIZE is split into a margin of 0.69 at either end for the outlines.
  const double total = w1 + GAP + w2 + SIZE * 0.3;
  // These are word centres, as the words are drawn centred. With w1 = 10 and w2 = 8 the total is
  // 20.78, x1 is -4.7 and x2 is 5.7, so the second word ends at 9.7, which is 0.69 short of the
  // edge.
  const double x1 = -total / 2 + SIZE * 0.15 + w1 / 2, x2 = x1 + w1 / 2 + GAP + w2 / 2;
  cairo_save(cr);
  cairo_scale(cr, width / total, width / total);
  // Text is set from y = 0, so this moves it down to balance the logo on the origin. The glow's
  // -SIZE * 0.3 cancels the shift exactly.
  cairo_translate(cr, 0, SIZE * 0.3);
  softSpot(cr, 0, -SIZE * 0.3, total * 0.55, SIZE * 0.9, gold.withAlpha(0.35));
  // The bolt is about 2.5 wide in a gap of 1.4, so it goes in before the words and they overlap
  // its sides.
  lightningBolt(cr, x1 + w1 / 2 + GAP / 2, -SIZE * 0.35, SIZE * 0.75);
  gradientWord(cr, "Quorl", x1, 0, SIZE, gold, orange);
  gradientWord(cr, "Zapt", x2, SIZE * 0.12, SIZE, sky, blue);
  // At exactly 0 or 1 no streak is drawn, which gives still pictures a plain logo.
  if (shine > 0 && shine < 1) {
    cairo_save(cr);
    cairo_new_path(cr);
    textPath(cr, "Quorl", x1, 0, {SIZE, Weight::Bold, Align::Center, white, ink, 0});
    textPath(cr, "Zapt", x2, SIZE * 0.12, {SIZE, Weight::Bold, Align::Center, white, ink, 0});
    // Both words form one clip, so the streak shows on the letters only. The restore after the
    // fill lifts the clip again.
    cairo_clip(cr);
    // The streak is a slanted band 1.2 wide that moves with shine from the left edge to the right;
    // at 0.5 its x is 0.
    const double x = -total / 2 + shine * total;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 0.6, -SIZE);
    cairo_line_to(cr, x + 0.6, -SIZE);
    cairo_line_to(cr, x - 0.4, SIZE * 0.5);
    cairo_line_to(cr, x - 1.6, SIZE * 0.5);
    cairo_close_path(cr);
    setColor(cr, white.withAlpha(0.7));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// Lines up the emblem and the two words from left to right, centred as one block, with the total
// width measured from the text so that the scale fits them to the requested width.
void drawStudioLogo(cairo_t* cr, double width) {
  // The emblem, then the name in two weights; measured, then scaled to `width`.
  constexpr double SIZE = 2.3;
  const TextStyle bold{SIZE, Weight::Bold, Align::Left, white, {}, 0};
  const TextStyle regular{SIZE, Weight::Regular, Align::Left, gold, {}, 0};
  const double w1 = textWidth(cr, "Velmoro", bold), w2 = textWidth(cr, "Games", regular);
  const double emblem = 3.6, gap = 0.6;
  const double total = emblem + gap + w1 + w2;
  cairo_save(cr);
  cairo_scale(cr, width * 0.96 / total, width * 0.96 / total);  // room for the emblem's rim
  const double ex = -total / 2 + emblem / 2;
  const double shield[] = {ex - 1.7, -1.9, ex + 1.7, -1.9, ex + 1.5, 0.6, ex, 2.1, ex - 1.5, 0.6};
  roundedPolygonPath(cr, shield, 5, 0.35);
  shadeVertical(cr, violet, -1.9, 2.1);
  // shadeVertical leaves the shield's path in place, so the same path takes the white rim.
  setColor(cr, white);
  cairo_set_line_width(cr, 0.16);
  cairo_stroke(cr);
  // The V is two peaks meeting, with a star above: "velmoro" is the morning peak.
  const double v[] = {ex - 1.05, -1.2, ex - 0.4, -1.2, ex, 0.1, ex + 0.4, -1.2, ex + 1.05, -1.2, ex, 1.3};
  roundedPolygonPath(cr, v, 6, 0.06);
  setColor(cr, white);
  cairo_fill(cr);
  starPath(cr, ex, -1.35, 5, 0.32, 0.14, 0);
  setColor(cr, gold);
  cairo_fill(cr);
  const double tx = -total / 2 + emblem + gap;
  drawText(cr, "Velmoro", tx, 0.8, bold);
  // Starts where the measured first word ends. No gap is added, so the two weights read as one
  // name.
  drawText(cr, "Games", tx + w1, 0.8, regular);
  cairo_restore(cr);
}

// A loading screen shows one picture, so each has pages of its own: the game's first frame, the
// studio's logo on the plain picture, reads only those two.
void addScreenSprites(SpriteSheet& sheet) {
  // The anchor of 0.5, 0.5 goes with the painters' centred coordinates; here and below, a frame's
  // size and its painter's units have to change together.
  const FrameSpec screen{SCREEN_W, SCREEN_H, {0.5, 0.5}, std::nullopt};
  for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
    const std::string name = "LoadLevel" + std::to_string(stage);
    sheet.pageSet(name);
    // The stage is captured by value, so each callback keeps its own number after the loop moves
    // on.
    sheet.add(name, screen, [stage](cairo_t* cr) { stageScreen(cr, stage); });
  }
  sheet.pageSet("LoadInfinite");
  sheet.add("LoadInfinite", screen, infiniteScreen);
  sheet.pageSet("LoadGeneric");
  sheet.add("LoadGeneric", screen, genericScreen);
  sheet.add("VelmoroGames", FrameSpec{16, 4.8, {0.5, 0.5}, std::nullopt},
            [](cairo_t* cr) { drawStudioLogo(cr, 16); });
  sheet.pageSet("tutorial");
  const FrameSpec cardSpec{CARD_W, CARD_H, {0.5, 0.5}, std::nullopt};
  sheet.add("tutomove", cardSpec, tutoMove);
  sheet.add("tutoshoot", cardSpec, tutoShoot);
  sheet.add("tutoHub", cardSpec, tutoHub);
  sheet.pageSet("menu");
  // The logo is 20 wide in a frame of 22 because its glow reaches 0.55 * 20 = 11 units to either
  // side, just filling the frame.
  sheet.add("logo_quorlzapt", FrameSpec{22, 8.4, {0.5, 0.5}, std::nullopt},
            [](cairo_t* cr) { drawTitleLogo(cr, 20, 0); });
}

}  // namespace assetgen::art
