/*
 * Builds closed outlines on the current cairo path without filling or stroking them. Each function
 * begins a new sub-path, so shapes can be gathered on one path and no line joins them to earlier
 * points. Angles are in radians and, with y pointing down, grow clockwise.
 */
#include "art/Shapes.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::art {

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_sub_path(cr);
  if (rx <= 1e-6 || ry <= 1e-6) return;  // nothing to draw, and no singular matrix
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The matrix is restored before the caller strokes, so the ellipse's scale does not distort the
  // line width.
  cairo_restore(cr);
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) { ellipsePath(cr, cx, cy, r, r); }

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Capping the radius at half of each side keeps opposite corners from overlapping; a 0.2 wide
  // bar gets at most 0.1.
  const double r = std::min({radius, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // Tips and inner corners alternate at even steps: five points make ten corners 36 degrees
    // apart, the first straight up when rotation is 0.
    const double a = rotation - M_PI / 2 + i * M_PI / points;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Cuts each corner back along both its edges and bridges the cut with a curve pulled towards the
// corner. Neighbouring points have to differ, since each edge is divided by its length.
void roundedPolygonPath(cairo_t* cr, const double* xy, int count, double radius) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < count; ++i) {
    const double* prev = xy + 2 * ((i + count - 1) % count);
    const double* cur = xy + 2 * i;
    const double* next = xy + 2 * ((i + 1) % count);
    const double inX = prev[0] - cur[0], inY = prev[1] - cur[1];
    const double outX = next[0] - cur[0], outY = next[1] - cur[1];
    const double inLen = std::hypot(inX, inY), outLen = std::hypot(outX, outY);
    // No cut passes the middle of an edge. On an edge 1 long a radius of 0.8 becomes 0.5, so the
    // cuts from its two ends meet but never cross.
    const double r = std::min({radius, inLen / 2, outLen / 2});
    const double ax = cur[0] + inX / inLen * r, ay = cur[1] + inY / inLen * r;
    const double bx = cur[0] + outX / outLen * r, by = cur[1] + outY / outLen * r;
    cairo_line_to(cr, ax, ay);
    cairo_curve_to(cr, cur[0], cur[1], cur[0], cur[1], bx, by);
  }
  cairo_close_path(cr);
}

namespace {
struct Point {
  double x, y;
};

// The intersection of two circles farther from the origin: where two bumps of a cloud meet.
Point outerIntersection(Point c0, double r0, Point c1, double r1) {
  const double dx = c1.x - c0.x, dy = c1.y - c0.y;
  const double d = std::max(std::hypot(dx, dy), 1e-9);
  // Distance from c0 to the line through both crossings, with h the offset along that line: radii
  // of 5 with centres 6 apart give 3 and 4. If the circles do not meet, h is clamped to 0 instead
  // of taking the root of a negative number.
  const double along = (r0 * r0 - r1 * r1 + d * d) / (2 * d);
  const double h = std::sqrt(std::max(r0 * r0 - along * along, 0.0));
  const double mx = c0.x + dx * along / d, my = c0.y + dy * along / d;
  const Point p1{mx + h * dy / d, my - h * dx / d}, p2{mx - h * dy / d, my + h * dx / d};
  return std::hypot(p1.x, p1.y) > std::hypot(p2.x, p2.y) ? p1 : p2;
}
}  // namespace

void cloudPath(cairo_t* cr, double cx, double cy, double r, int bumps, double bumpiness, double phase) {
  // A ring of overlapping circles; the outline follows the outer arc of each between its neighbours.
  std::vector<Point> centres;
  std::vector<double> radii;
  for (int i = 0; i < bumps; ++i) {
    const double a = 2 * M_PI * i / bumps + phase * 0.3;
    const double br = r * bumpiness * (1 + 0.28 * std::sin(i * 2.39 + phase));
    // A larger bump sits closer in, so each one just touches radius r. With r = 1 and bumpiness
    // 0.4, bump radii stay between 0.288 and 0.512.
    const double d = r - br;
    centres.push_back({d * std::cos(a), d * std::sin(a)});
    radii.push_back(br);
  }
  cairo_new_sub_path(cr);
  for (int i = 0; i < bumps; ++i) {
    const int prev = (i + bumps - 1) % bumps, next = (i + 1) % bumps;
    const Point from = outerIntersection(centres[prev], radii[prev], centres[i], radii[i]);
    const Point to = outerIntersection(centres[i], radii[i], centres[next], radii[next]);
    const double a0 = std::atan2(from.y - centres[i].y, from.x - centres[i].x);
    // atan2 wraps at half a turn, so the end may come out below the start. From 170 to -170
    // degrees, the loop lifts the end to 190 and the arc spans 20.
    double a1 = std::atan2(to.y - centres[i].y, to.x - centres[i].x);
    while (a1 < a0) a1 += 2 * M_PI;
    cairo_arc(cr, cx + centres[i].x, cy + centres[i].y, radii[i], a0, a1);
  }
  cairo_close_path(cr);
}

// Runs from the bottom tip up the left side to the notch, a quarter of size above cy, and back
// down a mirrored right side. Change the curves in pairs to keep the heart even.
void heartPath(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s);
  cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.72, cx - s * 1.05, cy + s * 0.25, cx - s * 1.0, cy - s * 0.35);
  cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.15, cy - s * 1.0, cx, cy - s * 0.5);
  cairo_curve_to(cr, cx + s * 0.15, cy - s * 1.0, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0, cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.25, cx + s * 0.2, cy + s * 0.72, cx, cy + s);
  cairo_close_path(cr);
}

}  // namespace assetgen::art
