#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/content/EnumNames.hpp"

namespace zapt {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// The shown part of a filled image, as triangles in the unit square (fractions of the picture from
// its bottom-left corner). fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
class ImageFill {
 public:
  static std::vector<glm::vec2> whole();
  static std::vector<glm::vec2> triangles(FillMethod method, int origin, float amount, bool clockwise);

 private:
  static std::vector<glm::vec2> quad(glm::vec2 min, glm::vec2 max);
  static std::vector<glm::vec2> radial(int origin, float amount, bool clockwise);
};

}  // namespace zapt

ZAPT_ENUM(zapt::ImageType, Simple, Filled);
ZAPT_ENUM(zapt::FillMethod, Horizontal, Vertical, Radial360);
