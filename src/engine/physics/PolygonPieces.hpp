#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace zapt {

// Box2D takes convex polygons of at most b2_maxPolygonVertices points. An outline that is convex
// becomes fans of that size around its first point; any other simple outline is cut into
// triangles by ear clipping. A self-crossing outline keeps the triangles found before the
// crossing stopped the clipping.
std::vector<std::vector<glm::vec2>> convexPieces(const std::vector<glm::vec2>& outline);

}  // namespace zapt
