#pragma once
#include <cstddef>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

// What the bot reads of the core boss's ray, as a person reads the screen: while the beam burns, or
// while the warning sign is up and the Core hangs charging in the middle, the ray's hit area is on its
// way across the floor from the side it waits on, racing off and slowing as it nears the far side,
// until it goes out as the Core's animation times it. A ray yet to start is taken to start now, the
// soonest it could.
class RayWatch {
 public:
  // The hit area's half size, and its centre at every lookahead step.
  struct Sweep {
    glm::vec2 half;
    std::vector<glm::vec2> track;
  };

  // The coming sweep over `steps` lookahead steps of `every` seconds; none while no ray is coming.
  static std::optional<Sweep> coming(std::size_t steps, float every);
};
