#pragma once
#include <cstdint>
#include <optional>
#include <string>

// How the running level stands, as a run with no window reports it at its end: whether the result
// board shows a victory or a defeat (or the level is still being played), the points and the hearts
// still on screen, e.g. "victory, 12400 points, 2 hearts left".
class LevelOutcome {
 public:
  // Empty when the running scene is no level (it has no referee).
  static std::optional<std::string> describe();

 private:
  static const char* result();
  static std::int32_t heartsLeft();
};
