/*
 * Condenses the recorded frame times into one line of text.
 */
#include "platform/sdl/FrameTimes.hpp"

#include <algorithm>
#include <cstdio>

namespace zapt {

std::string FrameTimes::summary(std::size_t skip) const {
  // Past this check at least one frame remains, so the median and the worst exist.
  if (busy_.size() <= skip) return "Frame busy time: no frames after frame " + std::to_string(skip);
  std::vector<double> sorted(busy_.begin() + static_cast<std::ptrdiff_t>(skip), busy_.end());
  std::sort(sorted.begin(), sorted.end());
  // An even count takes the upper middle: index 2 of 4.
  const double median = sorted[sorted.size() / 2];
  // The unsorted list is searched because the position gives the frame number, counted from 1 and
  // including the skipped frames.
  const auto worst = std::max_element(busy_.begin() + static_cast<std::ptrdiff_t>(skip), busy_.end());
  const auto over =
      std::count_if(sorted.begin(), sorted.end(), [median](double t) { return t > 2 * median; });
  char line[160];
  std::snprintf(line, sizeof line,
                "Frame busy time after frame %zu: median %.2f ms, worst %.2f ms (frame %td), %td frames over "
                "twice the median",
                skip, median * 1e3, *worst * 1e3, worst - busy_.begin() + 1, over);
  return line;
}

}  // namespace zapt
