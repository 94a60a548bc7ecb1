#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawItem.hpp"

namespace zapt {

// Sharing a text, as the score's share button asks. On Android it opens the system's share sheet;
// elsewhere the text goes to the clipboard, and a short notice at the bottom of the screen says so.
class ShareSheet {
 public:
  static constexpr std::uint64_t NOTICE_MILLISECONDS = 3000;
  static constexpr const char* NOTICE = "Copied to the clipboard, ready to paste and share";
  using Clock = std::function<std::uint64_t()>;  // milliseconds

  explicit ShareSheet(Clock clock);
  ShareSheet();

  // False when the text could not be handed on (logged). The title heads Android's chooser; a
  // clipboard holds the text alone.
  bool share(const std::string& text, const std::string& title);
  // What to draw over the frame: the notice's backing and its text, while it shows.
  std::vector<DrawItem> notice(int screenWidth, int screenHeight) const;

 private:
  Clock clock_;
  std::uint64_t noticeUntil_ = 0;
};

}  // namespace zapt
