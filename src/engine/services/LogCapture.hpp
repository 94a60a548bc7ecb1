#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zapt {

// Records every log line written while it lives. Captures nest: each one sees all the lines of its
// own lifetime, whatever captures were opened inside it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // True when some line holds `text`.
  bool contains(std::string_view text) const;

 private:
  friend class Log;
  void record(std::string_view line) { lines_.emplace_back(line); }

  std::vector<std::string> lines_;
};

}  // namespace zapt
