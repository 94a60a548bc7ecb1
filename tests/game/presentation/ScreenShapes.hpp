#pragma once
#include "engine/core/Screen.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {

// A window of a chosen size for the test, back to the usual 1280 x 720 after it.
class ScreenShapes {
 public:
  ScreenShapes(int width, int height) { Screen::setSize(width, height); }
  ~ScreenShapes() { Screen::setSize(1280, 720); }
  ScreenShapes(const ScreenShapes&) = delete;
  ScreenShapes& operator=(const ScreenShapes&) = delete;
};

// Phone and monitor shapes, landscape.
struct Shape {
  const char* name;
  int width, height;
};
inline constexpr Shape SHAPES[] = {
    {"4:3", 1024, 768}, {"16:9", 1920, 1080}, {"19.5:9", 2340, 1080}, {"20:9", 2400, 1080}};

}  // namespace zapt::testing
