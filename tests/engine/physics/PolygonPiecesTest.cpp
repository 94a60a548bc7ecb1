/*
 * Splits sample outlines with convexPieces and checks the number of pieces, their shape and their
 * total area. The helpers judge the pieces independently of the splitter, by signed area and by
 * the turn at each corner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PolygonPieces.hpp"

namespace zapt {
namespace {

// Shoelace sum, positive for counterclockwise order: the unit square gives 2, and -2 when listed
// clockwise.
float twiceSignedArea(const std::vector<glm::vec2>& p) {
  float sum = 0;
  for (size_t i = 0; i < p.size(); ++i)
    sum += p[i].x * p[(i + 1) % p.size()].y - p[i].y * p[(i + 1) % p.size()].x;
  return sum;
}

bool convexCounterClockwise(const std::vector<glm::vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    // Cross product of three corners in a row; negative means a right turn. The small margin lets
    // corners on a straight line pass.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
  }
  return true;
}

std::vector<glm::vec2> regular(int corners) {
  std::vector<glm::vec2> p;
  for (int i = 0; i < corners; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
    p.emplace_back(std::cos(a), std::sin(a));
  }
  return p;
}

struct Outline {
  const char* what;
  std::vector<glm::vec2> points;
  // A piece of 8 corners covers 6 triangles, so the 18 triangles of a twenty-cornered outline need
  // 3 pieces.
  size_t pieces;
};

class ConvexPieces : public ::testing::TestWithParam<Outline> {};

TEST_P(ConvexPieces, CoverTheOutlineWithConvexPiecesBox2DCanTake) {
  const Outline& o = GetParam();
  const auto pieces = convexPieces(o.points);
  EXPECT_EQ(pieces.size(), o.pieces);
  float covered = 0;
  for (const auto& piece : pieces) {
    EXPECT_GE(piece.size(), 3u);
    EXPECT_LE(piece.size(), 8u);
    EXPECT_TRUE(convexCounterClockwise(piece));
    covered += twiceSignedArea(piece);
  }
  // Equal totals rule out a gap or an overlap on its own. The absolute value is for clockwise
  // outlines, whose own sum is negative.
  EXPECT_NEAR(covered, std::abs(twiceSignedArea(o.points)), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Outlines, ConvexPieces,
                         ::testing::Values(Outline{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                                           Outline{"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
                                           Outline{"eight corners", regular(8), 1},
                                           Outline{"twenty corners", regular(20), 3},
                                           Outline{"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
                                           Outline{"arrow", {{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, 3}),
                         [](const auto& outline) {
                           std::string name = outline.param.what;
                           // GoogleTest does not accept spaces in test names.
                           std::erase(name, ' ');
                           return name;
                         });

TEST(ConvexPiecesEdges, TooFewPointsGiveNoPiece) {
  EXPECT_TRUE(convexPieces({}).empty());
  EXPECT_TRUE(convexPieces({{0, 0}, {1, 1}}).empty());
}

}  // namespace
}  // namespace zapt
