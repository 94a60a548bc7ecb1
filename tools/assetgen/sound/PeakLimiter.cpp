#include "PeakLimiter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

PeakLimiter::PeakLimiter(float ceiling, double attackSeconds, double releaseSeconds)
    : ceiling_(ceiling),
      attackStep_(static_cast<float>(1.0 / std::max(1.0, attackSeconds * SampleBuffer::SAMPLE_RATE))),
      releaseStep_(static_cast<float>(1.0 / std::max(1.0, releaseSeconds * SampleBuffer::SAMPLE_RATE))) {}

void PeakLimiter::apply(StereoAudio& audio, bool looping) const {
  const std::size_t n = audio.frames();
  if (n == 0) return;
  std::vector<float> gain(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float level = std::max(std::fabs(audio.left[i]), std::fabs(audio.right[i]));
    gain[i] = level > ceiling_ ? ceiling_ / level : 1.0f;
  }
  // Each pass only lowers the gain, so it never lets a peak through; a loop walks round twice so
  // that its ramps carry across the seam.
  const std::size_t laps = looping ? 2 : 1;
  for (std::size_t k = laps * n - 1; k-- > 0;) {
    float& g = gain[k % n];
    g = std::min(g, gain[(k + 1) % n] + attackStep_);
  }
  for (std::size_t k = 1; k < laps * n; ++k) {
    float& g = gain[k % n];
    g = std::min(g, gain[(k - 1) % n] + releaseStep_);
  }
  for (std::size_t i = 0; i < n; ++i) {
    audio.left[i] *= gain[i];
    audio.right[i] *= gain[i];
  }
}

}  // namespace assetgen
