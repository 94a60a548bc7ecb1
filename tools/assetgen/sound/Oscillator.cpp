#include "Oscillator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SampleBuffer.hpp"

namespace assetgen {
namespace {

// The PolyBLEP correction around a step at phase 0 for a wave advancing `dt` cycles per sample.
double polyBlep(double t, double dt) {
  if (t < dt) {
    const double x = t / dt;
    return x + x - x * x - 1.0;
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(Waveform wave, double pulseWidth, std::uint32_t seed)
    : wave_(wave), pulseWidth_(std::clamp(pulseWidth, 0.05, 0.95)), state_(seed == 0 ? 0x9e3779b9u : seed) {}

double Oscillator::next(double frequency, double phaseOffset) {
  const double dt = std::clamp(frequency / SampleBuffer::SAMPLE_RATE, 0.0, 0.5);
  const double t = wrap(phase_ + phaseOffset);
  double out = 0.0;
  switch (wave_) {
    case Waveform::Sine:
      out = std::sin(2.0 * std::numbers::pi * t);
      break;
    case Waveform::Square:
      // Less than half a cycle high would leave the wave off centre; the offset takes that back out.
      out = (t < pulseWidth_ ? 1.0 : -1.0) + polyBlep(t, dt) - polyBlep(wrap(t - pulseWidth_), dt) +
            (1.0 - 2.0 * pulseWidth_);
      break;
    case Waveform::Saw:
      out = 2.0 * t - 1.0 - polyBlep(t, dt);
      break;
    case Waveform::Triangle:
      out = 1.0 - 4.0 * std::fabs(t - 0.5);
      break;
    case Waveform::Noise:
      out = noise(frequency / SampleBuffer::SAMPLE_RATE);
      break;
  }
  phase_ = wrap(phase_ + dt);
  return out;
}

double Oscillator::noise(double increment) {
  // The held value changes whenever a full period of the noise rate has gone by.
  noiseClock_ += increment;
  if (noiseClock_ >= 1.0) {
    noiseClock_ -= std::floor(noiseClock_);
    noiseValue_ = randomValue();
  }
  return noiseValue_;
}

double Oscillator::randomValue() {
  // xorshift32: tiny, fast and the same on every platform.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

}  // namespace assetgen
