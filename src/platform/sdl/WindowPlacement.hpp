#pragma once
#include <optional>
#include <vector>

namespace zapt {

// Where the window stood when the game last closed: its place and size on the desktop (in points,
// as it was last seen windowed) and whether it filled the screen. Kept in the preferences under
// "windowX", "windowY", "windowWidth", "windowHeight" and "fullscreen", and put back at the next
// start, unless it would land off every display or be too small to play in.
struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
  bool fullscreen = false;

  struct Area {
    int x, y, width, height;
  };

  static constexpr int MIN_WIDTH = 320;
  static constexpr int MIN_HEIGHT = 180;

  // What the preferences hold; none when a value is missing or of no use.
  static std::optional<WindowPlacement> stored();
  void store() const;
  // Whether the window's middle lies on one of the displays, so it can be seen and grabbed.
  bool visibleOn(const std::vector<Area>& displays) const;
};

}  // namespace zapt
