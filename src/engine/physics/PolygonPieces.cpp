/*
 * Cuts an outline into convex polygons small enough for Box2D. convexPieces first makes the order
 * counter-clockwise, because the helpers read a positive cross product as a left turn. A convex
 * outline then stays whole or becomes fans, and a concave one goes through ear clipping.
 */
#include "engine/physics/PolygonPieces.hpp"

#include <box2d/box2d.h>

#include <algorithm>

namespace zapt {

namespace {
// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a, 0 when the three are in line.
float cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float signedTwiceArea(const std::vector<glm::vec2>& p) {
  float sum = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 a = p[i];
    const glm::vec2 b = p[(i + 1) % p.size()];
    sum += a.x * b.y - a.y * b.x;
  }
  return sum;
}

bool convex(const std::vector<glm::vec2>& ccw) {
  for (size_t i = 0; i < ccw.size(); ++i) {
    if (cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) < 0) return false;
  }
  return true;
}

// Neighbouring fans share the edge from point 0 to point `end`, so the next one starts there and
// leaves no gap. With ten points and a limit of eight, the pieces are 0 to 7 and then 0, 7, 8, 9.
std::vector<std::vector<glm::vec2>> fans(const std::vector<glm::vec2>& ccw) {
  std::vector<std::vector<glm::vec2>> pieces;
  const size_t last = ccw.size() - 1;
  for (size_t start = 1; start < last;) {
    const size_t end = std::min(start + b2_maxPolygonVertices - 2, last);
    std::vector<glm::vec2> piece{ccw[0]};
    piece.insert(piece.end(), ccw.begin() + static_cast<long>(start),
                 ccw.begin() + static_cast<long>(end) + 1);
    pieces.push_back(std::move(piece));
    start = end;
  }
  return pieces;
}

bool inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool isEar(const std::vector<glm::vec2>& ring, size_t i) {
  const size_t n = ring.size();
  const glm::vec2 a = ring[(i + n - 1) % n];
  const glm::vec2 b = ring[i];
  const glm::vec2 c = ring[(i + 1) % n];
  // A reflex or straight corner is no ear.
  if (cross(a, b, c) <= 0) return false;
  for (size_t j = 0; j < n; ++j) {
    const glm::vec2 p = ring[j];
    // Compared by value, so a repeat of one of the three corners does not block the ear.
    if (p != a && p != b && p != c && inside(p, a, b, c)) return false;
  }
  return true;
}

std::vector<std::vector<glm::vec2>> earClip(std::vector<glm::vec2> ring) {
  std::vector<std::vector<glm::vec2>> triangles;
  while (ring.size() > 3) {
    size_t ear = 0;
    while (ear < ring.size() && !isEar(ring, ear)) ++ear;
    if (ear == ring.size()) return triangles;
    const size_t n = ring.size();
    triangles.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
    // Dropping the ear's tip leaves a ring one point shorter, so n points give n - 2 triangles
    // when clipping completes.
    ring.erase(ring.begin() + static_cast<long>(ear));
  }
  triangles.push_back(ring);
  return triangles;
}
}  // namespace

std::vector<std::vector<glm::vec2>> convexPieces(const std::vector<glm::vec2>& outline) {
  if (outline.size() < 3) return {};
  std::vector<glm::vec2> ccw = outline;
  if (signedTwiceArea(ccw) < 0) std::reverse(ccw.begin(), ccw.end());
  if (!convex(ccw)) return earClip(std::move(ccw));
  if (ccw.size() <= b2_maxPolygonVertices) return {ccw};
  return fans(ccw);
}

}  // namespace zapt
