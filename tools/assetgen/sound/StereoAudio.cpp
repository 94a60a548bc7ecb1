/*
 * Measures and scales both channels together, so a single gain keeps the balance between left and
 * right.
 */
#include "StereoAudio.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

double StereoAudio::peak() const {
  double p = 0.0;
  for (const auto* channel : {&left, &right})
    for (float s : *channel) p = std::max(p, static_cast<double>(std::fabs(s)));
  return p;
}

double StereoAudio::rms() const {
  if (left.empty()) return 0.0;
  double sum = 0.0;
  for (const auto* channel : {&left, &right})
    for (float s : *channel) sum += static_cast<double>(s) * s;
  // The count is taken from `left` alone, so both channels must be equally long.
  return std::sqrt(sum / (2.0 * static_cast<double>(left.size())));
}

void StereoAudio::scale(float gain) {
  for (auto* channel : {&left, &right})
    for (float& s : *channel) s *= gain;
}

}  // namespace assetgen
