/*
 * Hands a text to Android's share intent, or on other platforms to the SDL clipboard, and then
 * announces the copy for a limited time. A successful copy sets noticeUntil_, and the const
 * notice() compares it with the same clock at each call, so nothing needs resetting when the time
 * is up.
 */
#include "platform/sdl/ShareSheet.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/services/Log.hpp"
#include "platform/sdl/AndroidShareIntent.hpp"

namespace zapt {

ShareSheet::ShareSheet(Clock clock) : clock_(std::move(clock)) {}

ShareSheet::ShareSheet() : ShareSheet([] { return SDL_GetTicks64(); }) {}

bool ShareSheet::share(const std::string& text, [[maybe_unused]] const std::string& title) {
#ifdef __ANDROID__
  if (AndroidShareIntent::send(text, title)) return true;
  Log::Write("The share sheet did not open");
  return false;
#else
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Write(std::string("Cannot copy the share text to the clipboard: ") + SDL_GetError());
    return false;
  }
  // Copying again while the notice shows starts its time afresh: a copy at 10000 shows until just
  // before 13000, and a second at 12000 extends that to 15000.
  noticeUntil_ = clock_() + NOTICE_MILLISECONDS;
  return true;
#endif
}

std::vector<DrawItem> ShareSheet::notice(int screenWidth, int screenHeight) const {
  if (clock_() >= noticeUntil_) return {};
  const auto width = static_cast<float>(screenWidth);
  const auto height = static_cast<float>(screenHeight);
  // At 1280x720 the band is 1024 by 57.6 pixels; below a height of 300 the floor of 24 keeps it
  // readable.
  const Rect band{width * 0.1f, height * 0.05f, width * 0.8f, std::max(height * 0.08f, 24.0f)};
  DrawItem backing;
  backing.kind = DrawItem::Kind::Image;
  backing.color = Color{0, 0, 0, 0.75f};
  const DrawVertex corner[4] = {{{band.xMin(), band.yMax()}, {0, 0}},
                                {{band.xMax(), band.yMax()}, {1, 0}},
                                {{band.xMax(), band.yMin()}, {1, 1}},
                                {{band.xMin(), band.yMin()}, {0, 1}}};
  backing.triangles = {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]};
  DrawItem text;
  text.kind = DrawItem::Kind::Text;
  text.text = NOTICE;
  text.fontSize = band.height * 0.45f;
  text.alignment = TextAnchor::MiddleCenter;
  text.rect = band;
  // The backing goes first so that, drawn in list order, it lies under the text.
  return {backing, text};
}

}  // namespace zapt
