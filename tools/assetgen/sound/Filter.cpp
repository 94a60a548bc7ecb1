/*
 * Filters one sample per call, with s1_ and s2_ carrying the state to the next, so samples must
 * arrive in order and each signal needs a Filter of its own.
 */
#include "Filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SampleBuffer.hpp"

namespace assetgen {

// `resonance` is the filter's Q: 0.707 is flat, higher rings at the cutoff.
Filter::Filter(FilterMode mode, double resonance) : mode_(mode), damping_(1.0 / std::max(resonance, 0.1)) {}

double Filter::process(double x, double cutoffHz) {
  if (mode_ == FilterMode::Off) return x;
  // Near half the sample rate the tangent below grows without limit; the cap, 19845 Hz at 44.1
  // kHz, keeps it finite.
  const double fc = std::clamp(cutoffHz, 10.0, 0.45 * SampleBuffer::SAMPLE_RATE);
  const double g = std::tan(std::numbers::pi * fc / SampleBuffer::SAMPLE_RATE);
  const double hp = (x - (g + damping_) * s1_ - s2_) / (1.0 + g * (g + damping_));
  const double bp = g * hp + s1_;
  const double lp = g * bp + s2_;
  s1_ = g * hp + bp;
  s2_ = g * bp + lp;
  switch (mode_) {
    case FilterMode::LowPass:
      return lp;
    case FilterMode::HighPass:
      return hp;
    case FilterMode::BandPass:
      return bp;
    case FilterMode::Off:
      break;
  }
  return x;
}

}  // namespace assetgen
