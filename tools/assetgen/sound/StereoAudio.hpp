#pragma once
// A rendered music track: two channels at the generator's sample rate.
#include <cstddef>
#include <vector>

#include "SampleBuffer.hpp"

namespace assetgen {

struct StereoAudio {
  std::vector<float> left;
  std::vector<float> right;

  std::size_t frames() const { return left.size(); }
  double seconds() const { return static_cast<double>(frames()) / SampleBuffer::SAMPLE_RATE; }
  double peak() const;
  double rms() const;
  void scale(float gain);
};

}  // namespace assetgen
