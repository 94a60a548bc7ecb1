/*
 * Draws the game's interface sprites, hearts and props with cairo and registers them on a sprite
 * sheet by name. Small painters draw shapes around the origin, and the add functions wrap them in
 * lambdas, each paired with a frame that sets its size and anchor. The sheet's current page set is
 * shared state: it applies to what is added after it, so the order of the pageSet and add calls
 * decides where a sprite lands. addUiSprites runs the groups in such an order, while the heart and
 * prop functions add to whichever page set is current.
 */
#include "art/UiArt.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/BackgroundArt.hpp"
#include "art/BossKit.hpp"
#include "art/Face.hpp"
#include "art/Icons.hpp"
#include "art/Lettering.hpp"
#include "art/Palette.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {
using namespace palette;

// UI units: the sheet has 100 pixels per unit, so a 1.4 unit button is 140 pixels.
constexpr double LINE = 0.06;

// Anchored at the centre, so a painter has from -size / 2 to size / 2 to draw in.
FrameSpec squareFrame(double size) { return {size, size, {0.5, 0.5}, std::nullopt}; }

// The stroke straddles r: a radius of 0.62 and a width of 0.2 cover 0.52 to 0.72. Allow for half
// the width when fitting a ring in a frame.
void ring(cairo_t* cr, double r, double width, Color c) {
  cairo_new_path(cr);
  circlePath(cr, 0, 0, r);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The round base shared by buttons, bar ends and the joystick knob. Its parts are fractions of r,
// so it keeps its look at other sizes; the disc stops at 0.94 r to leave room for outline and
// shadow.
void badge(cairo_t* cr, double r, Color c) {
  softSpot(cr, 0, r * 0.12, r * 1.02, r * 1.02, ink.withAlpha(0.35));
  circlePath(cr, 0, 0, r * 0.94);
  shadedRound(cr, c, 0, 0, r * 0.94, LINE);
  circlePath(cr, 0, 0, r * 0.78);
  setColor(cr, white.withAlpha(0.25));
  cairo_set_line_width(cr, r * 0.05);
  cairo_stroke(cr);
  gloss(cr, -r * 0.3, -r * 0.5, r * 0.38, r * 0.16, -0.35, 0.45);
}

// size is the full width of the button, so pass the same number as its frame.
void iconButton(cairo_t* cr, Icon icon, double size, Color c) {
  const double r = size / 2;
  badge(cr, r, c);
  drawIcon(cr, icon, r * 0.72, white);
}

void wideButton(cairo_t* cr, double w, double h, Color c) {
  softSpot(cr, 0, h * 0.12, w * 0.52, h * 0.55, ink.withAlpha(0.3));
  // The body is 0.12 less than h and sits slightly high, which leaves the shadow a strip below. At
  // h = 1.2 it is 1.08 tall with corners of 0.54, so the ends are half circles.
  roundedRectPath(cr, -w / 2 + 0.04, -h / 2 + 0.04, w - 0.08, h - 0.12, h * 0.45);
  shadedVertical(cr, c, -h / 2, h / 2, LINE);
  roundedRectPath(cr, -w / 2 + 0.2, -h / 2 + 0.14, w - 0.4, h * 0.32, h * 0.16);
  setColor(cr, white.withAlpha(0.3));
  cairo_fill(cr);
}

void bar(cairo_t* cr, double w, double h, Color c) {
  roundedRectPath(cr, -w / 2, -h / 2, w, h, h / 2);
  // Zero outline: the bar's frame is a separate sprite drawn over this one and brings the rim.
  shadedVertical(cr, c, -h / 2, h / 2, 0);
  cairo_new_path(cr);
  roundedRectPath(cr, -w / 2 + h * 0.2, -h / 2 + h * 0.12, w - h * 0.4, h * 0.28, h * 0.14);
  setColor(cr, white.withAlpha(0.35));
  cairo_fill(cr);
}

// A rim with an open middle and a badge on its left end: drawn over its bar's fill, which shows
// through.
void barFrame(cairo_t* cr, double w, double h, Color badgeColor, Icon icon) {
  // Starts at the badge's centre, so the badge hides the rounded left end. It is stroked and not
  // filled, which keeps the middle transparent.
  roundedRectPath(cr, -w / 2 + h * 0.5, -h * 0.32, w - h * 0.6, h * 0.64, h * 0.32);
  setColor(cr, iron.darker(0.3));
  cairo_set_line_width(cr, h * 0.12);
  cairo_stroke_preserve(cr);
  outline(cr, LINE);
  cairo_save(cr);
  cairo_translate(cr, -w / 2 + h / 2, 0);
  badge(cr, h / 2, badgeColor);
  drawIcon(cr, icon, h * 0.34, white);
  cairo_restore(cr);
}

// The dome and jaw are filled as one white shape, then both eye sockets as one dark path on top.
void skull(cairo_t* cr, double r) {
  circlePath(cr, 0, -r * 0.1, r * 0.55);
  roundedRectPath(cr, -r * 0.3, r * 0.15, r * 0.6, r * 0.45, r * 0.1);
  setColor(cr, white);
  cairo_fill(cr);
  for (double side : {-1.0, 1.0}) {
    circlePath(cr, side * r * 0.22, -r * 0.12, r * 0.15);
  }
  setColor(cr, ink);
  cairo_fill(cr);
}

// A small picture of the stage: its scenery and boss inside a rounded tile, with the stage number
// in the corner. stage counts from 1 and must also be a valid Scenery value, since it is cast to
// one.
void stageIcon(cairo_t* cr, int stage, bool locked) {
  const double s = 2.56, r = 0.36;
  softSpot(cr, 0, 0.12, s * 0.52, s * 0.52, ink.withAlpha(0.35));
  roundedRectPath(cr, -s / 2 + 0.06, -s / 2 + 0.06, s - 0.12, s - 0.12, r);
  // Keeps the unclipped state. The scenery and boss are larger than the tile and need the clip;
  // the matching restore lifts it before the padlock and number are drawn.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_save(cr);
  // The scenery is asked for as a square of FIELD_HEIGHT, so this factor makes it exactly as wide
  // as the tile.
  cairo_scale(cr, s / FIELD_HEIGHT, s / FIELD_HEIGHT);
  drawScenery(cr, static_cast<Scenery>(stage), FIELD_HEIGHT, FIELD_HEIGHT, 0);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, 0.05);
  // Bosses are drawn in level units: at this scale a body of radius 3.6 becomes 0.72, a little
  // over half the tile's half width.
  cairo_scale(cr, 0.2, 0.2);
  drawStageBoss(cr, stage, 0.25);
  cairo_restore(cr);
  if (locked) {
    // Locked stages are the same picture, dimmed, behind a padlock.
    cairo_rectangle(cr, -s, -s, 2 * s, 2 * s);
    setColor(cr, night.withAlpha(0.68));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  setColor(cr, locked ? slate : gold);
  cairo_set_line_width(cr, 0.12);
  cairo_stroke_preserve(cr);
  outline(cr, 0.05);
  if (locked) drawIcon(cr, Icon::Lock, 0.8, slate.lighter(0.2));
  // The number's disc is centred 0.9 right and 0.9 up and reaches 1.24, inside the tile's half
  // width of 1.28. The text is placed 0.15 lower than the disc's centre.
  circlePath(cr, s / 2 - 0.38, -s / 2 + 0.38, 0.34);
  shadedRound(cr, locked ? iron : stageWorld(stage).ball, s / 2 - 0.38, -s / 2 + 0.38, 0.34, 0.05);
  drawText(cr, std::to_string(stage), s / 2 - 0.38, -s / 2 + 0.53,
           {0.44, Weight::Bold, Align::Center, white, ink, 0.04});
}

// The outline colour and the size are fixed, so captions differ just in words and colour. The text
// is sized for frames 2 units tall; a longer one must still fit their width of 9.
void caption(cairo_t* cr, const std::string& text, Color c) {
  drawText(cr, text, 0, 0.45, {1.3, Weight::Bold, Align::Center, c, ink, 0.14});
}

// w and h are those of the whole frame: the body is inset by 0.1 on each side and a faint inner
// line by 0.35. At 8.4 by 6.4 that gives 8.2 by 6.2 and 7.7 by 5.7.
void panel(cairo_t* cr, double w, double h, Color c) {
  softSpot(cr, 0, 0.2, w * 0.52, h * 0.52, ink.withAlpha(0.4));
  roundedRectPath(cr, -w / 2 + 0.1, -h / 2 + 0.1, w - 0.2, h - 0.2, 0.5);
  shadeVertical(cr, c, -h / 2, h / 2);
  outline(cr, 0.1);
  roundedRectPath(cr, -w / 2 + 0.35, -h / 2 + 0.35, w - 0.7, h - 0.7, 0.35);
  setColor(cr, white.withAlpha(0.18));
  cairo_set_line_width(cr, 0.08);
  cairo_stroke(cr);
}

void transitionWipe(cairo_t* cr, double t) {
  // Diagonal bands sweep across and then away; frame 5 is the screen fully covered.
  const double cover = t < 0.5 ? t * 2 : (1 - t) * 2;
  const bool entering = t < 0.5;
  for (int i = 0; i < 8; ++i) {
    // Band i starts once cover passes 0.05 * i, so the bands follow one another. The factor 1.6
    // lets the last one finish too: at full cover, 1.6 - 0.56 is 1.04, clamped to 1.
    const double reach = std::clamp(cover * 1.6 - i * 0.08, 0.0, 1.0);
    if (reach <= 0) continue;
    cairo_save(cr);
    cairo_rotate(cr, -0.35);
    const double y = -12 + i * 3;
    const double len = 44 * reach;
    // Growing bands are fixed at the left end and shrinking ones at the right, so the movement
    // runs left to right throughout. At half reach a band spans -22 to 0 on the way in and 0 to 22
    // on the way out.
    const double x0 = entering ? -22 : 22 - len;
    // Bands are 3 apart and 3.05 tall; the small overlap hides the seams between them.
    cairo_rectangle(cr, x0, y, len, 3.05);
    setColor(cr, i % 2 ? violet : plum);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void addButtons(SpriteSheet& sheet) {
  struct Round {
    const char* name;
    Icon icon;
    Color color;
  };
  // The buttons of a level and its board; then those of the menus, on pages of their own.
  const Round levelRounds[] = {{"pause", Icon::Pause, blue},       {"play", Icon::Play, green},
                               {"button_home", Icon::Home, blue},  {"button_retry", Icon::Retry, orange},
                               {"button_next", Icon::Next, green}, {"button_share", Icon::Share, teal}};
  const Round menuRounds[] = {{"sound", Icon::Sound, teal},
                              {"mute", Icon::Mute, slate},
                              {"button_settings", Icon::Settings, slate},
                              {"button_back", Icon::Back, blue},
                              {"button_quit", Icon::Quit, red},
                              {"button_credits", Icon::Credits, gold},
                              {"button_tutorial", Icon::Tutorial, violet},
                              {"button_infinite", Icon::Infinite, plum},
                              {"button_web", Icon::Web, royal},
                              {"button_play", Icon::Play, green},
                              {"button_social_friends", Icon::Friends, blue},
                              {"button_social_chat", Icon::Chat, sky},
                              {"button_social_photo", Icon::Photo, magenta}};
  // A generic lambda, because the two arrays differ in length and so in type. It is used right
  // here, so holding the sheet by reference is enough.
  const auto addRounds = [&sheet](const auto& rounds) {
    for (const Round& r : rounds) {
      // Copies for the painter to capture by value; the arrays end with this function, and a
      // painter holding references would depend on them.
      const Icon icon = r.icon;
      const Color c = r.color;
      sheet.add(r.name, squareFrame(1.4), [icon, c](cairo_t* cr) { iconButton(cr, icon, 1.4, c); });
    }
  };
  addRounds(levelRounds);
  // Sprites added from here go to the menu's pages until the page set is cleared again below.
  sheet.pageSet("menu");
  addRounds(menuRounds);
  sheet.pageSet({});
  sheet.add("button_fire", squareFrame(2.2), [](cairo_t* cr) {
    badge(cr, 1.1, red);
    drawIcon(cr, Icon::Fire, 0.75, yellow);
  });
  sheet.add("arrow_left", squareFrame(1.4), [](cairo_t* cr) { iconButton(cr, Icon::ArrowLeft, 1.4, gold); });
  sheet.add("arrow_right", squareFrame(1.4),
            [](cairo_t* cr) { iconButton(cr, Icon::ArrowRight, 1.4, gold); });
  const std::pair<const char*, Color> wides[] = {{"button_wide_green", green},
                                                 {"button_wide_blue", blue},
                                                 {"button_wide_red", red},
                                                 {"button_wide_gold", gold}};
  sheet.pageSet("menu");
  for (const auto& [name, color] : wides) {
    // A structured binding cannot be captured by a lambda before C++20, hence the named copy.
    const Color c = color;
    // The frame is 0.1 larger than the button both ways, a margin of 0.05 on each side.
    sheet.add(name, FrameSpec{4.2, 1.3, {0.5, 0.5}, std::nullopt},
              [c](cairo_t* cr) { wideButton(cr, 4.1, 1.2, c); });
  }
  sheet.pageSet({});
}

void addHud(SpriteSheet& sheet) {
  // The power-up indicator shows the held weapon's icon, its image filled by the shots left.
  const std::pair<const char*, Icon> weapons[] = {{"rapid", Icon::MachineGun},
                                                  {"shotgun", Icon::ShotGun},
                                                  {"triple", Icon::TripleGun},
                                                  {"helix", Icon::Helix}};
  for (const auto& [name, icon] : weapons) {
    const Icon i = icon;
    // The colour comes from iconColor, so it is decided by the icon and not in the table above.
    sheet.add(name, squareFrame(1.28), [i](cairo_t* cr) { iconButton(cr, i, 1.28, iconColor(i)); });
  }
  sheet.add("powerup_indicator_frame", squareFrame(1.6), [](cairo_t* cr) {
    // One circle serves for the fill, the gold rim and the thin line on it, which is why the path
    // is preserved twice. With half the rim it reaches 0.79, just inside the frame's 0.8.
    circlePath(cr, 0, 0, 0.74);
    setColor(cr, ink.withAlpha(0.45));
    cairo_fill_preserve(cr);
    setColor(cr, gold);
    cairo_set_line_width(cr, 0.1);
    cairo_stroke_preserve(cr);
    outline(cr, 0.035);
  });
  // The hero's hit: the screen's edges glow, its middle stays clear; white, tinted by the HUD.
  sheet.add("hit_vignette", squareFrame(4), [](cairo_t* cr) {
    cairo_rectangle(cr, -2, -2, 4, 4);
    // The outer radius is the distance to a corner, 2 * sqrt(2) or about 2.83, so the corners just
    // reach full white. Inside the inner radius of 0.9 the first stop applies and the picture
    // stays clear.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.9, 0, 0, 2.83);
    addStop(p, 0, white.withAlpha(0));
    addStop(p, 0.45, white.withAlpha(0.35));
    addStop(p, 1, white);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  });
  // The time stop's countdown: a sky-blue band the HUD empties round its clock, over a dim track.
  sheet.add("stoptime_track", squareFrame(1.6), [](cairo_t* cr) {
    // The disc of 0.5 ends just inside the band, which starts at 0.52. Track and ring use the same
    // radius, width and frame, so they line up when stacked; change them together.
    circlePath(cr, 0, 0, 0.5);
    setColor(cr, ink.withAlpha(0.45));
    cairo_fill(cr);
    ring(cr, 0.62, 0.2, sky.withAlpha(0.3));
  });
  sheet.add("stoptime_ring", squareFrame(1.6), [](cairo_t* cr) {
    // The dark band is wider than the blue one over it, 0.2 against 0.13, and so leaves an edge of
    // 0.035 on both sides.
    ring(cr, 0.62, 0.2, ink);
    ring(cr, 0.62, 0.13, sky);
    ring(cr, 0.66, 0.03, highlight.withAlpha(0.8));
  });
  sheet.add("joystick_base", squareFrame(3.0), [](cairo_t* cr) {
    circlePath(cr, 0, 0, 1.42);
    setColor(cr, ink.withAlpha(0.35));
    cairo_fill_preserve(cr);
    setColor(cr, white.withAlpha(0.7));
    cairo_set_line_width(cr, 0.07);
    cairo_stroke(cr);
    for (double side : {-1.0, 1.0}) {
      // An arrowhead pointing outward; side mirrors x for the left one. Its tip at 1.2 stays
      // within the base's 1.42.
      const double pts[] = {side * 1.2, 0, side * 0.95, -0.22, side * 0.95, 0.22};
      roundedPolygonPath(cr, pts, 3, 0.03);
      setColor(cr, white.withAlpha(0.8));
      cairo_fill(cr);
    }
  });
  sheet.add("joystick_knob", squareFrame(1.4), [](cairo_t* cr) {
    badge(cr, 0.7, steel);
    circlePath(cr, 0, 0, 0.32);
    setColor(cr, slate.withAlpha(0.6));
    cairo_fill(cr);
  });
  sheet.add("lifebar_frame", FrameSpec{8.2, 1.2, {0.5, 0.5}, std::nullopt}, [](cairo_t* cr) {
    // A rim with an open middle: the frame is drawn over the fill, which must show through.
    roundedRectPath(cr, -3.5, -0.38, 7.55, 0.76, 0.38);
    setColor(cr, iron.darker(0.3));
    cairo_set_line_width(cr, 0.14);
    cairo_stroke_preserve(cr);
    outline(cr, LINE);
    cairo_save(cr);
    // Moves to the left end of the rim, so the badge and skull cover it.
    cairo_translate(cr, -3.5, 0);
    badge(cr, 0.58, plum);
    skull(cr, 0.5);
    cairo_restore(cr);
  });
  sheet.add("lifebar_fill", FrameSpec{6.8, 0.56, {0.0, 0.5}, std::nullopt}, [](cairo_t* cr) {
    // The frame is anchored at its left end but bar() draws around its centre, so half the length,
    // 3.4, brings the left end to the anchor. Scaled in width, the fill then shrinks toward the
    // left.
    cairo_translate(cr, 3.4, 0);
    bar(cr, 6.8, 0.5, red);
  });
  sheet.add("charge_bar_frame", FrameSpec{6.4, 1.0, {0.5, 0.5}, std::nullopt},
            [](cairo_t* cr) { barFrame(cr, 6.3, 0.95, brown, Icon::Star); });
  sheet.add("charge_bar_fill", FrameSpec{5.4, 0.5, {0.0, 0.5}, std::nullopt}, [](cairo_t* cr) {
    // Half of 5.4, for the same reason as in the life bar's fill.
    cairo_translate(cr, 2.7, 0);
    bar(cr, 5.4, 0.44, gold);
  });
}

void addPanels(SpriteSheet& sheet) {
  // The panel and the ready caption belong to the menu's pages. The result board and its two
  // captions are added after the page set is cleared.
  sheet.pageSet("menu");
  sheet.add("panel", FrameSpec{8.4, 6.4, {0.5, 0.5}, std::nullopt},
            [](cairo_t* cr) { panel(cr, 8.4, 6.4, plum); });
  sheet.add("caption_ready", FrameSpec{9, 2, {0.5, 0.5}, std::nullopt},
            [](cairo_t* cr) { caption(cr, "READY?", sky); });
  sheet.pageSet({});
  // Plain: the board's captions take its top.
  sheet.add("result_board", FrameSpec{10.4, 8.4, {0.5, 0.5}, std::nullopt},
            [](cairo_t* cr) { panel(cr, 10.4, 8.4, royal); });
  sheet.add("caption_victory", FrameSpec{9, 2, {0.5, 0.5}, std::nullopt},
            [](cairo_t* cr) { caption(cr, "YOU WIN!", gold); });
  sheet.add("caption_defeat", FrameSpec{9, 2, {0.5, 0.5}, std::nullopt},
            [](cairo_t* cr) { caption(cr, "GAME OVER", red); });
}

// The glory behind a won board: soft gold rays that the board's animation turns slowly.
void boardRays(cairo_t* cr, double r) {
  constexpr int RAYS = 16;
  for (int i = 0; i < RAYS; ++i) {
    const double a0 = 2 * M_PI * i / RAYS;
    // Each ray takes 9 degrees of its 22.5 degree share and leaves 13.5 open. The pattern repeats
    // after one share, so a turn of 22.5 degrees looks the same as none.
    const double a1 = a0 + M_PI / RAYS * 0.8;
    // Starts a new wedge at the centre; without it the next arc would be joined to the previous
    // ray.
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, r, a0, a1);
    cairo_close_path(cr);
  }
  // A single gradient for all the rays, filled as one path. It falls to zero alpha at r, so the
  // rays fade out instead of ending in a hard edge.
  cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, r * 0.1, 0, 0, r);
  cairo_pattern_add_color_stop_rgba(fade, 0, yellow.r, yellow.g, yellow.b, 0.95);
  cairo_pattern_add_color_stop_rgba(fade, 0.55, gold.r, gold.g, gold.b, 0.55);
  cairo_pattern_add_color_stop_rgba(fade, 1, gold.r, gold.g, gold.b, 0);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  // Covers the middle, where the wedges run together into a point.
  softSpot(cr, 0, 0, r * 0.55, r * 0.55, highlight.withAlpha(0.6));
}

// The grumpy rain cloud that hangs over a lost board.
void boardGloom(cairo_t* cr) {
  softSpot(cr, 0, 0.25, 3.2, 1.3, ink.withAlpha(0.3));
  cairo_save(cr);
  // Stretches the path alone: cairo fixes points as they are added, and the restore comes before
  // the painting, so shading and outline are not stretched with it.
  cairo_scale(cr, 1.7, 1);
  cloudPath(cr, 0, 0, 1.2, 9, 0.3, 0.6);
  cairo_restore(cr);
  shadedRound(cr, slate.mix(iron, 0.5), -0.5, -0.4, 2.2);
  FaceStyle face;
  face.eyes = Eyes::Squint;
  face.eyeOpen = 0.5;
  face.brow = -0.8;
  face.mouth = Mouth::Frown;
  face.mouthOpen = 0.3;
  face.iris = steel;
  drawFace(cr, 0, 0.15, 1.6, face);
}

// Rain under the cloud; four frames that fall one streak length each, so they loop.
void boardRain(cairo_t* cr, double t) {
  constexpr double STREAK = 0.42, GAP = 0.9;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 0.07);
  for (int column = 0; column < 9; ++column) {
    const double x = -2.4 + column * 0.6;
    // The first term gives each column its own fixed start, so the streaks do not line up in rows.
    // The second moves 0.225 per frame; after four frames that is one whole GAP and the picture
    // repeats.
    const double offset = std::fmod(column * 0.37, 1.0) * GAP + t * GAP;
    // Starts a GAP early, because a large offset would leave a hole at the top: column 8 at t =
    // 0.75 has an offset of 1.539 and begins at -0.961 instead of -0.061.
    for (double y = -1.6 + offset - GAP; y < 1.6; y += GAP) {
      if (y < -1.6) continue;
      // The lower end is 0.072 further right than the upper, a slight slant.
      cairo_move_to(cr, x - 0.06, y);
      cairo_line_to(cr, x + 0.06 * 0.2, y + STREAK);
    }
  }
  setColor(cr, sky.withAlpha(0.75));
  cairo_stroke(cr);
}

void addBoardEffects(SpriteSheet& sheet) {
  sheet.add("board_rays", squareFrame(9), [](cairo_t* cr) { boardRays(cr, 4.5); });
  sheet.add("board_gloom", FrameSpec{6.4, 3.6, {0.5, 0.5}, std::nullopt},
            [](cairo_t* cr) { boardGloom(cr); });
  // Uses the frame number and not the time it is handed, so the steps are exact quarters, as the
  // loop needs.
  sheet.addAnimation("board_rain", 4, FrameSpec{5.6, 3.2, {0.5, 0.5}, std::nullopt},
                     [](cairo_t* cr, int i, double) { boardRain(cr, i / 4.0); });
}

void addStageIcons(SpriteSheet& sheet) {
  // Stages count from 1. The first gets no locked picture, so asking for IconLvl1Block finds
  // nothing among these; the rest have both, such as IconLvl2 and IconLvl2Block.
  for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
    sheet.add("IconLvl" + std::to_string(stage), squareFrame(2.6),
              [stage](cairo_t* cr) { stageIcon(cr, stage, false); });
    if (stage > 1) {
      sheet.add("IconLvl" + std::to_string(stage) + "Block", squareFrame(2.6),
                [stage](cairo_t* cr) { stageIcon(cr, stage, true); });
    }
  }
}

}  // namespace

// The first groups clear the page set when they finish with it, so the board effects are added
// outside the menu's pages. The stage icons then go to the menu, and the wipe gets pages of its
// own.
void addUiSprites(SpriteSheet& sheet) {
  addButtons(sheet);
  addHud(sheet);
  addPanels(sheet);
  addBoardEffects(sheet);
  sheet.pageSet("menu");
  addStageIcons(sheet);
  sheet.pageSet("transition");  // drawn only between scenes
  sheet.addAnimation("transition_wipe", 12, FrameSpec{32, 18, {0.5, 0.5}, 20.0},
                     [](cairo_t* cr, int, double t) { transitionWipe(cr, t); });
}

void addHeartSprites(SpriteSheet& sheet) {
  // Drawn on a 0.4-unit design and blown up, so the icon reads well at the scale the extra-life
  // heart is given (2.1): about 2.5 units.
  constexpr double BLOW_UP = 3.0;
  // 1.2 units square, shared by the whole heart and its animations, so they can replace one
  // another without a shift.
  const FrameSpec frame{0.4 * BLOW_UP, 0.4 * BLOW_UP, {0.5, 0.5}, std::nullopt};
  // Draws in the 0.4-unit design, so callers scale first. s resizes the heart within it, crack
  // from 0 to 1 lengthens the split, and alpha fades the finished picture.
  const auto heart = [](cairo_t* cr, double s, double crack, double alpha) {
    // The layers are gathered in a group and painted once with alpha. Faded one by one, the
    // overlapping fill, gloss and crack would show through each other.
    cairo_push_group(cr);
    heartPath(cr, 0, 0.01, 0.3 * s);
    shadedRound(cr, red, 0, 0, 0.17 * s, 0.018);
    gloss(cr, -0.06 * s, -0.05 * s, 0.04 * s, 0.02 * s, -0.6, 0.8);
    if (crack > 0) {
      cairo_new_path(cr);
      cairo_move_to(cr, 0, -0.07 * s);
      cairo_line_to(cr, -0.03 * s, -0.01 * s);
      cairo_line_to(cr, 0.02 * s, 0.03 * s);
      // The last point moves down with crack: 0.065 at one half and 0.1 when complete, for s = 1.
      cairo_line_to(cr, 0, 0.07 * s * crack + 0.03 * s);
      outline(cr, 0.016);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  };
  sheet.add("heart", frame, [heart](cairo_t* cr) {
    cairo_scale(cr, BLOW_UP, BLOW_UP);
    heart(cr, 1, 0, 1);
  });
  // The lives of the triple-shot levels: one heart object per life, at scale 6 and 2 units apart.
  sheet.add("heart_row", FrameSpec{0.3, 0.3, {0.5, 0.5}, 400.0}, [heart](cairo_t* cr) {
    // 0.4 * 0.75 is 0.3, so the design fills this smaller frame exactly.
    cairo_scale(cr, 0.75, 0.75);
    heart(cr, 1, 0, 1);
  });
  sheet.addAnimation("heart_idle", 4, frame, [heart](cairo_t* cr, int i, double) {
    // One size per frame, indexed by the frame number: a longer animation needs more entries.
    static constexpr double BEAT[] = {1.0, 1.12, 1.0, 0.96};
    cairo_scale(cr, BLOW_UP, BLOW_UP);
    heart(cr, BEAT[i], 0, 1);
  });
  sheet.addAnimation("heart_perder", 6, frame, [heart](cairo_t* cr, int i, double t) {
    // Cracks, then the two halves fall apart and fade.
    cairo_scale(cr, BLOW_UP, BLOW_UP);
    if (i < 2) {
      // Frame 0 has half a crack at normal size, frame 1 a whole one at 1.1.
      heart(cr, 1.0 + 0.1 * i, 0.5 + 0.5 * i, 1);
      return;
    }
    const double u = (i - 2) / 4.0;
    for (double side : {-1.0, 1.0}) {
      cairo_save(cr);
      // Set before the move, so it stays on its side of the centre line while the heart inside it
      // shifts and turns. The restore below removes it for the other side.
      cairo_rectangle(cr, side < 0 ? -0.2 : 0, -0.2, 0.2, 0.4);
      cairo_clip(cr);
      // Sideways movement is even but the drop grows with the square of u, as in a fall: frame 3
      // drops 0.005 and frame 5 drops 0.045.
      cairo_translate(cr, side * u * 0.06, u * u * 0.08);
      cairo_rotate(cr, side * u * 0.5);
      heart(cr, 1.0, 1, 1 - t * 0.8);
      cairo_restore(cr);
    }
  });
}

namespace {

void wheel(cairo_t* cr, double x, double y, double r, double turn) {
  circlePath(cr, x, y, r);
  shadedRound(cr, brown, x, y, r);
  for (int k = 0; k < 4; ++k) {
    // Four lines through the centre make eight spokes, so the wheel looks the same after each turn
    // of pi / 4, about 0.785.
    const double a = turn + k * M_PI / 4;
    cairo_move_to(cr, x + std::cos(a) * r * 0.85, y + std::sin(a) * r * 0.85);
    cairo_line_to(cr, x - std::cos(a) * r * 0.85, y - std::sin(a) * r * 0.85);
  }
  setColor(cr, umber);
  cairo_set_line_width(cr, 0.1);
  cairo_stroke(cr);
  circlePath(cr, x, y, r * 0.22);
  shadedRound(cr, slate, x, y, r * 0.22, 0.05);
}

void rock(cairo_t* cr, double r) {
  // Seven corners as fractions of r, uneven on purpose so the stone is not a ball; the large
  // rounding softens them.
  const double pts[] = {-r,        -r * 0.2, -r * 0.55, -r * 0.9, r * 0.4, -r * 0.95, r,
                        -r * 0.25, r * 0.8,  r * 0.7,   -r * 0.2, r,       -r * 0.9,  r * 0.6};
  roundedPolygonPath(cr, pts, 7, r * 0.3);
  shadedRound(cr, slate.mix(tan, 0.25), 0, 0, r);
  ellipsePath(cr, r * 0.3, r * 0.25, r * 0.2, r * 0.12);
  setColor(cr, iron.withAlpha(0.6));
  cairo_fill(cr);
}

// The catapult with its arm at `angle` (0 lying back loaded, 1.2 thrown up); the pivot is at the
// middle of the base.
void catapult(cairo_t* cr, double angle, bool loaded, double wheelTurn) {
  // Built from back to front: base, post, arm, the pin over the joint, and the wheels last, in
  // front of the base.
  const double pts[] = {-2.4, 0.9, 2.4, 0.9, 1.6, -0.2, -1.6, -0.2};
  roundedPolygonPath(cr, pts, 4, 0.12);
  shadeVertical(cr, tan.darker(0.1), -0.2, 0.9);
  outline(cr, 0.07);
  const double post[] = {-0.5, -0.1, 0.5, -0.1, 0.2, -1.7, -0.2, -1.7};
  roundedPolygonPath(cr, post, 4, 0.08);
  shadeVertical(cr, brown, -1.7, -0.1);
  outline(cr, 0.07);
  cairo_save(cr);
  // Moves the origin to the pivot near the top of the post, so the arm turns about it. The arm
  // runs from -2.9 to 0.7, with its long end carrying the cup.
  cairo_translate(cr, 0, -1.5);
  cairo_rotate(cr, -0.35 - angle);
  roundedRectPath(cr, -2.9, -0.14, 3.6, 0.28, 0.12);
  shadeVertical(cr, tan, -0.14, 0.14);
  outline(cr, 0.06);
  // Without this the arc would be joined by a line to any point left in the path.
  cairo_new_path(cr);
  cairo_arc(cr, -2.9, -0.3, 0.55, 0, M_PI);
  cairo_close_path(cr);
  shadeRound(cr, brown, -2.9, -0.3, 0.55);
  outline(cr, 0.06);
  if (loaded) {
    cairo_save(cr);
    // Still in the arm's turned space, so the rock stays in the cup at whatever angle.
    cairo_translate(cr, -2.9, -0.6);
    rock(cr, 0.5);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  circlePath(cr, 0, -1.5, 0.16);
  shadedRound(cr, slate, 0, -1.5, 0.16, 0.04);
  wheel(cr, -1.7, 1.0, 0.55, wheelTurn);
  wheel(cr, 1.7, 1.0, 0.55, wheelTurn);
}

// Both kinds share one outline of 1.96 by 0.96. The hard one gets four rivets and returns; what
// follows are the mortar lines of the soft one.
void block(cairo_t* cr, bool hard) {
  roundedRectPath(cr, -0.98, -0.48, 1.96, 0.96, 0.1);
  shadeVertical(cr, hard ? steel : coral.mix(brown, 0.3), -0.48, 0.48);
  outline(cr, 0.05);
  if (hard) {
    for (double x : {-0.8, 0.8}) {
      for (double y : {-0.3, 0.3}) {
        circlePath(cr, x, y, 0.07);
        setColor(cr, slate);
        cairo_fill(cr);
      }
    }
    return;
  }
  // One joint above the middle line and two below, at 0 and at -0.5 and 0.5, so they are staggered
  // like laid bricks.
  cairo_move_to(cr, -0.98, 0);
  cairo_line_to(cr, 0.98, 0);
  cairo_move_to(cr, 0, -0.48);
  cairo_line_to(cr, 0, 0);
  cairo_move_to(cr, -0.5, 0);
  cairo_line_to(cr, -0.5, 0.48);
  cairo_move_to(cr, 0.5, 0);
  cairo_line_to(cr, 0.5, 0.48);
  setColor(cr, ink.withAlpha(0.5));
  cairo_set_line_width(cr, 0.04);
  cairo_stroke(cr);
}

}  // namespace

void addPropSprites(SpriteSheet& sheet) {
  // The plain block the light-bulb ball leaves behind the play: the room lit up. It is stretched over
  // the whole backdrop, so only a warm glow from the middle, no outline.
  sheet.add("Cube", FrameSpec{1, 1, {0.5, 0.5}, 64.0}, [](cairo_t* cr) {
    cairo_rectangle(cr, -0.5, -0.5, 1, 1);
    // The outer radius of 0.75 passes the corners, which lie 0.707 from the centre, so the
    // gradient is still changing there. The inner circle sits 0.1 higher, which lifts the
    // brightest spot.
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, -0.1, 0.05, 0, 0, 0.75);
    addStop(glow, 0, highlight);
    addStop(glow, 0.6, cream.mix(yellow, 0.15));
    addStop(glow, 1, sand.mix(tan, 0.3));
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  });
  // Shared by the four catapult animations, so the machine stays put when one follows another.
  const FrameSpec frame{7, 5, {0.5, 0.4}, std::nullopt};
  // A nod of 0.03 between the two frames, with the cup empty.
  sheet.addAnimation("catapult_idle", 2, frame,
                     [](cairo_t* cr, int i, double) { catapult(cr, 1.2 - i * 0.03, false, 0); });
  // The angle goes from its idle value to 0 as the wheels turn. The rock appears after t = 0.6,
  // when 0.48 of the angle is left.
  sheet.addAnimation("catapult_cargar", 6, frame,
                     [](cairo_t* cr, int, double t) { catapult(cr, 1.2 * (1 - t), t > 0.6, t * 0.8); });
  sheet.addAnimation("catapult_cargada", 2, frame, [](cairo_t* cr, int i, double) {
    // Takes over where loading ends: angle 0, rock in the cup, wheels at 0.8. That is within 0.015
    // of a spoke step, so the wheels also look almost as they do at 0.
    catapult(cr, 0, true, 0.8);
    // The second frame adds a twinkle, the one difference between the two.
    if (i == 1) {
      starPath(cr, -2.6, -2.9, 4, 0.3, 0.08, 0);
      setColor(cr, white);
      cairo_fill(cr);
    }
  });
  sheet.addAnimation("catapult_lanza", 6, frame, [](cairo_t* cr, int i, double t) {
    // Full swing comes at about t = 0.45 and is held. At 1.35 it goes 0.15 past the idle angle, so
    // returning to idle settles the arm.
    const double swing = std::min(1.0, t * 2.2) * 1.35;
    // The rock is in the cup for the first frame alone.
    catapult(cr, swing, i == 0, 0.8);
  });
  sheet.add("rock", FrameSpec{1.7, 1.7, {0.5, 0.5}, std::nullopt}, [](cairo_t* cr) { rock(cr, 0.75); });
  sheet.addAnimation("rock_launcher", 2, FrameSpec{2.4, 2.4, {0.5, 0.5}, std::nullopt},
                     [](cairo_t* cr, int i, double) {
                       // The two frames differ in colour only, orange and then gold, so the pickup
                       // blinks; glow and disc must choose alike.
                       softSpot(cr, 0, 0, 1.2, 1.2, (i ? gold : orange).withAlpha(0.6));
                       circlePath(cr, 0, 0, 0.95);
                       shadedRound(cr, i ? gold : orange, 0, 0, 0.95, 0.07);
                       cairo_save(cr);
                       // Shifts the rock down and left to make room for the white arrowhead at the
                       // upper right.
                       cairo_translate(cr, -0.15, 0.15);
                       rock(cr, 0.45);
                       cairo_restore(cr);
                       const double pts[] = {0.25, -0.35, 0.7, -0.75, 0.55, -0.2};
                       roundedPolygonPath(cr, pts, 3, 0.03);
                       setColor(cr, white);
                       cairo_fill_preserve(cr);
                       outline(cr, 0.04);
                     });
  // Both blocks use the same frame and size, so one can stand in for the other in a wall.
  sheet.add("block_soft", FrameSpec{2.1, 1.1, {0.5, 0.5}, std::nullopt},
            [](cairo_t* cr) { block(cr, false); });
  sheet.add("block_hard", FrameSpec{2.1, 1.1, {0.5, 0.5}, std::nullopt},
            [](cairo_t* cr) { block(cr, true); });
}

}  // namespace assetgen::art
