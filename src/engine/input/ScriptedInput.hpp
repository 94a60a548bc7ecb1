#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/ReadContext.hpp"

namespace zapt {

class InputEvents;

// A list of input events by frame, for tests and `quorl --input FILE`:
//   [{"frame": 10, "key": "Space", "down": true},
//    {"frame": 30, "touch": 0, "down": true, "x": 640, "y": 600},   window pixels from the top-left
//    {"frame": 35, "touch": 0, "x": 700, "y": 600},                 no "down": the finger moves
//    {"frame": 40, "button": 0, "down": false},
//    {"frame": 50, "focus": false}]
// Frames count from 1, as --frames does; each event is reported at the start of its frame. Fingers
// are numbered 0 to 9.
class ScriptedInput {
 public:
  // Throws a ContentError naming the file, the entry and the problem.
  static ScriptedInput load(const std::filesystem::path& file);
  static ScriptedInput parse(const Json& doc, const std::string& file);

  // Reports every event due by `frame` that has not been reported yet.
  void pushDue(std::uint64_t frame, InputEvents& events);
  bool finished() const { return next_ == entries_.size(); }

 private:
  struct Entry {
    std::uint64_t frame;
    std::function<void(InputEvents&)> report;
  };
  std::vector<Entry> entries_;
  size_t next_ = 0;
};

}  // namespace zapt
