/*
 * Registers its own address with Log for as long as it lives, and searches the recorded lines for
 * a substring.
 */
#include "engine/services/LogCapture.hpp"

#include <algorithm>

#include "engine/services/Log.hpp"

namespace zapt {

LogCapture::LogCapture() { Log::Attach(this); }

LogCapture::~LogCapture() { Log::Detach(this); }

bool LogCapture::contains(std::string_view text) const {
  return std::ranges::any_of(
      lines_, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace zapt
