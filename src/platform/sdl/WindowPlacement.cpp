/*
 * Saves the window's place, size and fullscreen state in the preferences and reads them back,
 * rejecting an incomplete or too small record as a whole. Whether the place is still on a display
 * is a separate question, answered by visibleOn() from the areas it is given.
 */
#include "platform/sdl/WindowPlacement.hpp"

#include <algorithm>

#include "engine/services/Log.hpp"
#include "engine/services/Prefs.hpp"

namespace zapt {

namespace {
constexpr const char* X_KEY = "windowX";
constexpr const char* Y_KEY = "windowY";
constexpr const char* WIDTH_KEY = "windowWidth";
constexpr const char* HEIGHT_KEY = "windowHeight";
constexpr const char* FULLSCREEN_KEY = "fullscreen";
}  // namespace

std::optional<WindowPlacement> WindowPlacement::stored() {
  for (const char* key : {X_KEY, Y_KEY, WIDTH_KEY, HEIGHT_KEY}) {
    if (!Prefs::HasKey(key)) return std::nullopt;
  }
  WindowPlacement p{Prefs::GetInt(X_KEY), Prefs::GetInt(Y_KEY), Prefs::GetInt(WIDTH_KEY),
                    Prefs::GetInt(HEIGHT_KEY), Prefs::GetString(FULLSCREEN_KEY, "false") == "true"};
  if (p.width < MIN_WIDTH || p.height < MIN_HEIGHT) {
    Log::Write("The stored window size is too small to play in; the window opens at its usual size");
    return std::nullopt;
  }
  return p;
}

void WindowPlacement::store() const {
  Prefs::SetInt(X_KEY, x);
  Prefs::SetInt(Y_KEY, y);
  Prefs::SetInt(WIDTH_KEY, width);
  Prefs::SetInt(HEIGHT_KEY, height);
  Prefs::SetString(FULLSCREEN_KEY, fullscreen ? "true" : "false");
}

// The far edges are exclusive, so adjoining displays do not share a point. On a display from 0 to
// 1920, a window 1280 wide at x = -640 has its middle at 0 and counts; at -641 it does not.
bool WindowPlacement::visibleOn(const std::vector<Area>& displays) const {
  const int cx = x + width / 2, cy = y + height / 2;
  return std::any_of(displays.begin(), displays.end(), [&](const Area& d) {
    return cx >= d.x && cx < d.x + d.width && cy >= d.y && cy < d.y + d.height;
  });
}

}  // namespace zapt
