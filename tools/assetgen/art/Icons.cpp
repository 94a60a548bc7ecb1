/*
 * Draws each icon from vector shapes around the origin and gives the colour that goes with it.
 * drawIcon is the way in: it saves the cairo state, picks the drawing for the icon, passing the
 * gun icons on to drawGunIcon, and restores the state. Most shapes are painted through
 * fillOutlined for closed areas or strokeGlyph for thick lines, which both expect the caller to
 * have built the path. Sizes and line widths are multiples of r, so an icon keeps its proportions
 * at any scale. The fill comes from the caller; drawIcon does not consult iconColor.
 */
#include "art/Icons.hpp"

#include <cmath>
#include <utility>

#include "art/Palette.hpp"
#include "art/Shading.hpp"
#include "art/Shapes.hpp"

namespace assetgen::art {

namespace {
using namespace palette;

void fillOutlined(cairo_t* cr, Color fill, double r) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  outline(cr, r * 0.07);
}

void strokeGlyph(cairo_t* cr, Color fill, double r, double width) {
  // A thick line drawn as an outlined shape: ink underneath, colour on top.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, ink);
  // The extra 0.14 r leaves 0.07 r of ink showing on each side of the coloured line. This first
  // stroke has to preserve the path, because the second one reuses it.
  cairo_set_line_width(cr, width + r * 0.14);
  cairo_stroke_preserve(cr);
  setColor(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void bullet(cairo_t* cr, double x, double y, double r, Color fill) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - r * 0.16, y + r * 0.3);
  cairo_line_to(cr, x - r * 0.16, y - r * 0.1);
  // The second control point coincides with the curve's end, so the two sides meet in a pointed
  // nose instead of a round one.
  cairo_curve_to(cr, x - r * 0.16, y - r * 0.35, x, y - r * 0.45, x, y - r * 0.45);
  cairo_curve_to(cr, x, y - r * 0.45, x + r * 0.16, y - r * 0.35, x + r * 0.16, y - r * 0.1);
  cairo_line_to(cr, x + r * 0.16, y + r * 0.3);
  cairo_close_path(cr);
  fillOutlined(cr, fill, r);
}

// Angle 0 points up and positive angles lean right, turning about (x, y). The saved state keeps
// the turn from reaching the next arrow.
void arrowUp(cairo_t* cr, double x, double y, double r, double angle, Color fill) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  const double pts[] = {0,        -r * 0.5,  r * 0.22, -r * 0.2,  r * 0.08, -r * 0.2,  r * 0.08,
                        r * 0.45, -r * 0.08, r * 0.45, -r * 0.08, -r * 0.2, -r * 0.22, -r * 0.2};
  roundedPolygonPath(cr, pts, 7, r * 0.03);
  fillOutlined(cr, fill, r);
  cairo_restore(cr);
}

void speaker(cairo_t* cr, double r, Color fill) {
  const double pts[] = {-r * 0.6, -r * 0.2, -r * 0.3, -r * 0.2, r * 0.05, -r * 0.5,
                        r * 0.05, r * 0.5,  -r * 0.3, r * 0.2,  -r * 0.6, r * 0.2};
  roundedPolygonPath(cr, pts, 6, r * 0.05);
  fillOutlined(cr, fill, r);
}

void chevron(cairo_t* cr, double x, double r, double dir, Color fill) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - dir * r * 0.2, -r * 0.4);
  cairo_line_to(cr, x + dir * r * 0.2, 0);
  cairo_line_to(cr, x - dir * r * 0.2, r * 0.4);
  strokeGlyph(cr, fill, r, r * 0.18);
}

void gear(cairo_t* cr, double r, Color fill) {
  cairo_new_path(cr);
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * M_PI * 2 / (teeth * 4);
    // Each tooth takes four of the 32 points, 11.25 degrees apart: i = 0 and 1 lie on the outer
    // radius, 2 and 3 on the inner one, and i = 4 starts the next tooth at 45 degrees.
    const double rr = (i % 4 < 2) ? r * 0.62 : r * 0.46;
    cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
  }
  cairo_close_path(cr);
  circlePath(cr, 0, 0, r * 0.2);
  // Even-odd counts a point inside both the toothed edge and the hub circle as outside, which
  // leaves the hub open whichever way either is traced.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillOutlined(cr, fill, r);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void stopwatch(cairo_t* cr, double r, Color fill) {
  roundedRectPath(cr, -r * 0.15, -r * 0.72, r * 0.3, r * 0.2, r * 0.05);
  fillOutlined(cr, fill, r);
  circlePath(cr, 0, r * 0.08, r * 0.55);
  fillOutlined(cr, fill, r);
  circlePath(cr, 0, r * 0.08, r * 0.42);
  setColor(cr, white);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, r * 0.08);
  cairo_line_to(cr, 0, -r * 0.22);
  cairo_move_to(cr, 0, r * 0.08);
  cairo_line_to(cr, r * 0.2, r * 0.2);
  setColor(cr, ink);
  cairo_set_line_width(cr, r * 0.09);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void shield(cairo_t* cr, double r, Color fill) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -r * 0.62);
  // The right side runs from the top to the foot and the next two curves return up the left with
  // mirrored points, so a change to one side needs the same change on the other.
  cairo_curve_to(cr, r * 0.25, -r * 0.5, r * 0.45, -r * 0.5, r * 0.55, -r * 0.45);
  cairo_curve_to(cr, r * 0.55, r * 0.1, r * 0.3, r * 0.45, 0, r * 0.65);
  cairo_curve_to(cr, -r * 0.3, r * 0.45, -r * 0.55, r * 0.1, -r * 0.55, -r * 0.45);
  cairo_curve_to(cr, -r * 0.45, -r * 0.5, -r * 0.25, -r * 0.5, 0, -r * 0.62);
  cairo_close_path(cr);
  fillOutlined(cr, fill, r);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -r * 0.45);
  cairo_line_to(cr, 0, r * 0.45);
  cairo_move_to(cr, -r * 0.38, -r * 0.1);
  cairo_line_to(cr, r * 0.38, -r * 0.1);
  // Both bars go into one stroke, so the translucent white is not doubled where they cross.
  setColor(cr, white.withAlpha(0.7));
  cairo_set_line_width(cr, r * 0.08);
  cairo_stroke(cr);
}

void helix(cairo_t* cr, double r, Color fill) {
  for (int strand = 0; strand < 2; ++strand) {
    cairo_new_path(cr);
    for (int k = 0; k <= 40; ++k) {
      const double u = k / 40.0;
      // The strands are half a turn apart and run 1.5 waves from bottom to top, so they meet at x
      // = 0 where u is 0, 1/3, 2/3 and 1. After cairo_new_path the first line_to acts as a
      // move_to.
      cairo_line_to(cr, std::sin(u * 3 * M_PI + strand * M_PI) * r * 0.35, r * 0.6 - u * r * 1.2);
    }
    strokeGlyph(cr, strand == 0 ? fill : fill.lighter(0.5), r, r * 0.12);
  }
}

void lock(cairo_t* cr, double r, Color fill) {
  cairo_new_path(cr);
  // With y pointing down, the angles from pi to 2 pi trace the upper half. The ends at y = -0.12 r
  // disappear behind the body, which starts at -0.15 r and is painted next.
  cairo_arc(cr, 0, -r * 0.12, r * 0.3, M_PI, 2 * M_PI);
  strokeGlyph(cr, slate, r, r * 0.13);
  roundedRectPath(cr, -r * 0.48, -r * 0.15, r * 0.96, r * 0.72, r * 0.12);
  fillOutlined(cr, fill, r);
  circlePath(cr, 0, r * 0.15, r * 0.1);
  roundedRectPath(cr, -r * 0.04, r * 0.15, r * 0.08, r * 0.2, r * 0.03);
  setColor(cr, ink);
  cairo_fill(cr);
}

void drawGunIcon(cairo_t* cr, Icon icon, double r, Color fill) {
  switch (icon) {
    case Icon::MachineGun:
      for (int i = -1; i <= 1; ++i) bullet(cr, i * r * 0.34, i == 0 ? -r * 0.1 : r * 0.05, r, fill);
      break;
    case Icon::ShotGun:
      // Two shotgun shells leaning together: coloured hull, brass head.
      for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * r * 0.22, r * 0.02);
        cairo_rotate(cr, side * 0.3);
        roundedRectPath(cr, -r * 0.17, -r * 0.5, r * 0.34, r * 0.72, r * 0.08);
        fillOutlined(cr, fill, r);
        roundedRectPath(cr, -r * 0.19, r * 0.2, r * 0.38, r * 0.28, r * 0.05);
        fillOutlined(cr, gold, r);
        cairo_restore(cr);
      }
      break;
    case Icon::TripleGun:
      // The arrows fan out: the outer two lean 0.4 radians, about 23 degrees, away from the
      // upright middle one.
      for (int i = -1; i <= 1; ++i) arrowUp(cr, i * r * 0.3, r * 0.05, r * 0.9, i * 0.4, fill);
      break;
    case Icon::Helix:
      helix(cr, r, fill);
      break;
    case Icon::Harpoon:
      cairo_new_path(cr);
      cairo_move_to(cr, 0, r * 0.6);
      // Eight steps of 0.1 r climb from 0.6 r to -0.2 r, swinging right on odd k and left on even
      // k. The arrow is centred at that height and painted afterwards, so it covers the line's
      // upper end.
      for (int k = 1; k <= 8; ++k) cairo_line_to(cr, (k % 2 ? 0.08 : -0.08) * r, r * 0.6 - k * r * 0.1);
      strokeGlyph(cr, tan, r, r * 0.08);
      arrowUp(cr, 0, -r * 0.2, r * 0.9, 0, fill);
      break;
    // drawIcon passes on only the five icons handled above; another value would draw nothing.
    default:
      break;
  }
}

}  // namespace

// Nine icons have a colour of their own; the rest share blue, so a new power-up needs a case here
// to stand out.
Color iconColor(Icon icon) {
  switch (icon) {
    case Icon::MachineGun:
      return orange;
    case Icon::ShotGun:
      return red;
    case Icon::TripleGun:
      return lime;
    case Icon::Helix:
      return teal;
    case Icon::StopTime:
      return sky;
    case Icon::Shield:
      return violet;
    case Icon::Life:
      return pink;
    case Icon::Harpoon:
      return gold;
    case Icon::ExtraShot:
      return yellow;
    default:
      return blue;
  }
}

// The switch has no default label, so a compiler with switch warnings on can point out an Icon
// that was added without a drawing.
void drawIcon(cairo_t* cr, Icon icon, double r, Color fill) {
  // Icons change line width, caps, joins and source colour; the save and restore keep those
  // changes from the caller.
  cairo_save(cr);
  switch (icon) {
    case Icon::MachineGun:
    case Icon::ShotGun:
    case Icon::TripleGun:
    case Icon::Helix:
    case Icon::Harpoon:
      drawGunIcon(cr, icon, r, fill);
      break;
    case Icon::StopTime:
      stopwatch(cr, r, fill);
      break;
    case Icon::Shield:
      shield(cr, r, fill);
      break;
    case Icon::Life:
      heartPath(cr, 0, r * 0.05, r * 1.1);
      fillOutlined(cr, fill, r);
      cairo_new_path(cr);
      cairo_move_to(cr, 0, -r * 0.18);
      cairo_line_to(cr, 0, r * 0.22);
      cairo_move_to(cr, -r * 0.2, r * 0.02);
      cairo_line_to(cr, r * 0.2, r * 0.02);
      strokeGlyph(cr, white, r, r * 0.1);
      break;
    case Icon::ExtraShot:
      bullet(cr, -r * 0.2, 0, r * 1.1, fill);
      cairo_new_path(cr);
      cairo_move_to(cr, r * 0.35, -r * 0.22);
      cairo_line_to(cr, r * 0.35, r * 0.18);
      cairo_move_to(cr, r * 0.15, -r * 0.02);
      cairo_line_to(cr, r * 0.55, -r * 0.02);
      strokeGlyph(cr, white, r, r * 0.1);
      break;
    case Icon::Pause:
      roundedRectPath(cr, -r * 0.38, -r * 0.45, r * 0.26, r * 0.9, r * 0.07);
      fillOutlined(cr, fill, r);
      roundedRectPath(cr, r * 0.12, -r * 0.45, r * 0.26, r * 0.9, r * 0.07);
      fillOutlined(cr, fill, r);
      break;
    case Icon::Play:
    // The braces give pts its own scope; without them the later case labels would jump past its
    // initialisation, which C++ rejects.
    case Icon::Fire: {
      // The triangle reaches further right (0.5 r) than left (0.3 r), which puts its centre of
      // area within about 0.03 r of the origin, so it looks centred.
      const double pts[] = {-r * 0.3, -r * 0.5, r * 0.5, 0, -r * 0.3, r * 0.5};
      if (icon == Icon::Fire) {
        starPath(cr, 0, 0, 8, r * 0.6, r * 0.3, 0);
      } else {
        roundedPolygonPath(cr, pts, 3, r * 0.1);
      }
      fillOutlined(cr, fill, r);
      break;
    }
    case Icon::Sound:
    case Icon::Mute:
      speaker(cr, r, fill);
      cairo_new_path(cr);
      if (icon == Icon::Sound) {
        cairo_arc(cr, r * 0.05, 0, r * 0.3, -0.8, 0.8);
        // cairo_arc joins the current point to the arc's start with a line; a new sub-path keeps
        // the two waves apart.
        cairo_new_sub_path(cr);
        cairo_arc(cr, r * 0.05, 0, r * 0.52, -0.8, 0.8);
      } else {
        cairo_move_to(cr, r * 0.25, -r * 0.2);
        cairo_line_to(cr, r * 0.62, r * 0.2);
        cairo_move_to(cr, r * 0.62, -r * 0.2);
        cairo_line_to(cr, r * 0.25, r * 0.2);
      }
      strokeGlyph(cr, fill, r, r * 0.09);
      break;
    case Icon::Home: {
      const double pts[] = {0,       -r * 0.55, r * 0.55, -r * 0.02, r * 0.38,  -r * 0.02, r * 0.38,
                            r * 0.5, -r * 0.38, r * 0.5,  -r * 0.38, -r * 0.02, -r * 0.55, -r * 0.02};
      roundedPolygonPath(cr, pts, 7, r * 0.05);
      fillOutlined(cr, fill, r);
      roundedRectPath(cr, -r * 0.1, r * 0.18, r * 0.2, r * 0.32, r * 0.04);
      setColor(cr, ink);
      cairo_fill(cr);
      break;
    }
    case Icon::Retry: {
      cairo_new_path(cr);
      // The arc runs clockwise from -63 to 243 degrees, leaving a 54-degree gap centred at the
      // top. The arrowhead below is placed from the same start angle, so the two have to change
      // together.
      cairo_arc(cr, 0, 0, r * 0.4, -M_PI * 0.35, M_PI * 1.35);
      strokeGlyph(cr, fill, r, r * 0.15);
      const double a = -M_PI * 0.35;
      const double tip[] = {std::cos(a) * r * 0.4 + r * 0.28, std::sin(a) * r * 0.4 - r * 0.05,
                            std::cos(a) * r * 0.4 - r * 0.12, std::sin(a) * r * 0.4 - r * 0.3,
                            std::cos(a) * r * 0.4 - r * 0.05, std::sin(a) * r * 0.4 + r * 0.22};
      roundedPolygonPath(cr, tip, 3, r * 0.04);
      fillOutlined(cr, fill, r);
      break;
    }
    case Icon::Next:
      chevron(cr, -r * 0.15, r, 1, fill);
      chevron(cr, r * 0.2, r, 1, fill);
      break;
    case Icon::Back:
    case Icon::ArrowLeft:
      // A lone chevron gets r enlarged by 1.3, which thickens its line and ink by the same factor.
      chevron(cr, 0, r * 1.3, -1, fill);
      break;
    case Icon::ArrowRight:
      chevron(cr, 0, r * 1.3, 1, fill);
      break;
    case Icon::Settings:
      gear(cr, r, fill);
      break;
    case Icon::Share:
      cairo_new_path(cr);
      cairo_move_to(cr, r * 0.32, -r * 0.35);
      cairo_line_to(cr, -r * 0.3, 0);
      cairo_line_to(cr, r * 0.32, r * 0.35);
      strokeGlyph(cr, fill, r, r * 0.08);
      // The dots repeat the three corners of the line above and are painted over it to cover its
      // ends and bend.
      for (const auto& [x, y] : {std::pair{0.32, -0.35}, std::pair{-0.3, 0.0}, std::pair{0.32, 0.35}}) {
        circlePath(cr, x * r, y * r, r * 0.17);
        fillOutlined(cr, fill, r);
      }
      break;
    case Icon::Quit:
      cairo_new_path(cr);
      // From -54 to 234 degrees the ring leaves a 72-degree gap at the top, through which the
      // upright bar passes. The bar is a separate stroke, so its ink is not merged with the
      // ring's.
      cairo_arc(cr, 0, r * 0.05, r * 0.42, -M_PI * 0.3, M_PI * 1.3);
      strokeGlyph(cr, fill, r, r * 0.13);
      cairo_new_path(cr);
      cairo_move_to(cr, 0, -r * 0.55);
      cairo_line_to(cr, 0, -r * 0.05);
      strokeGlyph(cr, fill, r, r * 0.13);
      break;
    case Icon::Credits:
    case Icon::Star:
      starPath(cr, 0, r * 0.04, 5, r * 0.6, r * 0.27, 0);
      fillOutlined(cr, fill, r);
      break;
    case Icon::Tutorial:
      cairo_new_path(cr);
      // The hook starts at the left, passes over the top and ends 54 degrees past the right side;
      // the line_to then carries on from that point to the stem.
      cairo_arc(cr, 0, -r * 0.18, r * 0.26, M_PI, M_PI * 2.3);
      cairo_line_to(cr, 0, r * 0.2);
      strokeGlyph(cr, fill, r, r * 0.15);
      circlePath(cr, 0, r * 0.48, r * 0.1);
      fillOutlined(cr, fill, r);
      break;
    case Icon::Infinite:
      cairo_new_path(cr);
      for (int k = 0; k <= 60; ++k) {
        const double a = k * 2 * M_PI / 60;
        // This is the parametric lemniscate: a = 0 gives x = 0.6 r, and a = pi / 2 and 3 pi / 2 (k
        // = 15 and 45) both pass through the origin, where the loops cross. Closing the path gives
        // a join instead of two line ends.
        const double d = 1 + std::sin(a) * std::sin(a);
        cairo_line_to(cr, r * 0.6 * std::cos(a) / d, r * 0.6 * std::sin(a) * std::cos(a) / d);
      }
      cairo_close_path(cr);
      strokeGlyph(cr, fill, r, r * 0.14);
      break;
    case Icon::Lock:
      lock(cr, r, fill);
      break;
    case Icon::Web:
      circlePath(cr, 0, 0, r * 0.55);
      fillOutlined(cr, fill, r);
      cairo_new_path(cr);
      ellipsePath(cr, 0, 0, r * 0.22, r * 0.55);
      cairo_move_to(cr, -r * 0.55, 0);
      cairo_line_to(cr, r * 0.55, 0);
      setColor(cr, ink);
      cairo_set_line_width(cr, r * 0.06);
      cairo_stroke(cr);
      break;
    case Icon::Friends:
      // Two heads and shoulders, the one behind a little higher.
      for (const double x : {r * 0.2, -r * 0.18}) {
        const double lift = x > 0 ? -r * 0.08 : 0;
        ellipsePath(cr, x, r * 0.36 + lift, r * 0.3, r * 0.2);
        fillOutlined(cr, fill, r);
        circlePath(cr, x, -r * 0.1 + lift, r * 0.2);
        fillOutlined(cr, fill, r);
      }
      break;
    case Icon::Chat: {
      roundedRectPath(cr, -r * 0.55, -r * 0.42, r * 1.1, r * 0.7, r * 0.18);
      fillOutlined(cr, fill, r);
      // The tail's top edge at 0.26 r lies just inside the bubble, whose bottom is at 0.28 r, so
      // no gap opens between them.
      const double tail[] = {-r * 0.25, r * 0.26, -r * 0.35, r * 0.55, r * 0.02, r * 0.26};
      roundedPolygonPath(cr, tail, 3, r * 0.02);
      fillOutlined(cr, fill, r);
      for (const double x : {-r * 0.25, 0.0, r * 0.25}) {
        circlePath(cr, x, -r * 0.07, r * 0.07);
        setColor(cr, ink);
        cairo_fill(cr);
      }
      break;
    }
    case Icon::Photo:
      roundedRectPath(cr, -r * 0.55, -r * 0.3, r * 1.1, r * 0.75, r * 0.16);
      fillOutlined(cr, fill, r);
      roundedRectPath(cr, -r * 0.2, -r * 0.45, r * 0.4, r * 0.2, r * 0.05);
      fillOutlined(cr, fill, r);
      circlePath(cr, 0, r * 0.08, r * 0.24);
      setColor(cr, ink);
      cairo_fill(cr);
      circlePath(cr, -r * 0.06, r * 0.02, r * 0.07);
      setColor(cr, white);
      cairo_fill(cr);
      break;
  }
  cairo_restore(cr);
}

}  // namespace assetgen::art
