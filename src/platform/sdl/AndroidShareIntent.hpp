#pragma once
#include <string>

namespace zapt {

// The Android share sheet, reached through JNI: an ACTION_SEND intent with plain text, offered in a
// chooser under `title`, started from SDL's activity. Compiled only in an Android build.
class AndroidShareIntent {
 public:
  // False when Java refused a step (the pending exception is cleared).
  static bool send(const std::string& text, const std::string& title);
};

}  // namespace zapt
