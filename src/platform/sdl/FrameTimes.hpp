#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zapt {

// How long each frame of a windowed run kept the main thread busy (its events, sound and the tick
// with its drawing, not the wait for the next frame), so a run can tell how even its frames were:
// a hitch is a frame far over the median.
class FrameTimes {
 public:
  void add(double seconds) { busy_.push_back(seconds); }
  // "Frame busy time after frame 60: median 2.10 ms, worst 3.02 ms (frame 812), 0 frames over
  // twice the median"; frames up to `skip` are left out, the start being a time of its own.
  std::string summary(std::size_t skip) const;

 private:
  std::vector<double> busy_;
};

}  // namespace zapt
