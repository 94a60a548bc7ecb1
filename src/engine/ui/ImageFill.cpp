#include "engine/ui/ImageFill.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zapt {

namespace {

constexpr glm::vec2 CENTRE{0.5f, 0.5f};

// Where a ray from the centre at this angle (radians, counter-clockwise from +x) leaves the square.
glm::vec2 edgePoint(double angle) {
  const glm::vec2 dir(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
  return CENTRE + dir * (0.5f / std::max(std::abs(dir.x), std::abs(dir.y)));
}

}  // namespace

std::vector<glm::vec2> ImageFill::quad(glm::vec2 min, glm::vec2 max) {
  return {min, {min.x, max.y}, max, min, max, {max.x, min.y}};
}

std::vector<glm::vec2> ImageFill::whole() { return quad({0, 0}, {1, 1}); }

std::vector<glm::vec2> ImageFill::triangles(FillMethod method, int origin, float amount, bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return {};
  switch (method) {
    case FillMethod::Horizontal:
      return origin == 1 ? quad({1 - amount, 0}, {1, 1}) : quad({0, 0}, {amount, 1});
    case FillMethod::Vertical:
      return origin == 1 ? quad({0, 1 - amount}, {1, 1}) : quad({0, 0}, {1, amount});
    case FillMethod::Radial360:
      return radial(origin, amount, clockwise);
  }
  return {};
}

// A fan from the centre: the edge point where the sweep starts, every corner it passes, and the
// edge point where it stops.
std::vector<glm::vec2> ImageFill::radial(int origin, float amount, bool clockwise) {
  constexpr double PI = std::numbers::pi;
  const double starts[] = {-PI / 2, 0, PI / 2, PI};  // bottom, right, top, left
  const double start = starts[std::clamp(origin, 0, 3)];
  const double sweep = amount * 2 * PI;
  const double turn = clockwise ? -1 : 1;

  std::vector<double> steps{0};
  for (double corner : {PI / 4, 3 * PI / 4, 5 * PI / 4, 7 * PI / 4}) {
    const double along = std::fmod(turn * (corner - start) + 4 * PI, 2 * PI);
    if (along < sweep) steps.push_back(along);
  }
  std::sort(steps.begin(), steps.end());
  steps.push_back(sweep);

  std::vector<glm::vec2> out;
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    out.push_back(CENTRE);
    out.push_back(edgePoint(start + turn * steps[i]));
    out.push_back(edgePoint(start + turn * steps[i + 1]));
  }
  return out;
}

}  // namespace zapt
