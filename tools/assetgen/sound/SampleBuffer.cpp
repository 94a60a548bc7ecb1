/*
 * Builds clips by adding sounds into a growing array of samples. Times are rounded to the nearest
 * sample and negative ones count as zero. Sums are not clipped, so overlapping sounds may pass 1
 * until normalize scales the clip.
 */
#include "SampleBuffer.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

SampleBuffer::SampleBuffer(double seconds)
    : samples_(static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * SAMPLE_RATE)), 0.0f) {}

void SampleBuffer::mix(const SampleBuffer& other, double atSeconds, double gain) {
  const auto offset = static_cast<std::size_t>(std::lround(std::max(0.0, atSeconds) * SAMPLE_RATE));
  if (samples_.size() < offset + other.size()) samples_.resize(offset + other.size(), 0.0f);
  for (std::size_t i = 0; i < other.size(); ++i) samples_[offset + i] += static_cast<float>(other[i] * gain);
}

void SampleBuffer::echo(double delaySeconds, double feedback, int repeats) {
  // The copy keeps each repeat an echo of the original sound alone; mixing the buffer into itself
  // would also add the repeats already made.
  const SampleBuffer dry = *this;
  double gain = 1.0;
  for (int r = 1; r <= repeats; ++r) {
    gain *= feedback;
    mix(dry, delaySeconds * r, gain);
  }
}

void SampleBuffer::normalize(double peakLevel) {
  const double current = peak();
  if (current <= 0.0) return;
  const auto scale = static_cast<float>(peakLevel / current);
  for (float& s : samples_) s *= scale;
}

double SampleBuffer::peak() const {
  double p = 0.0;
  for (float s : samples_) p = std::max(p, static_cast<double>(std::fabs(s)));
  return p;
}

}  // namespace assetgen
