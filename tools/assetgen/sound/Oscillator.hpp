#pragma once
// One voice's waveform generator. Square and saw are band-limited with PolyBLEP so high sweeps do not
// fold back into harsh aliases; the noise is a seeded sample-and-hold, so its "pitch" sets how often a
// new random value is drawn (a low rate rumbles, the full rate hisses) and a seed always gives the
// same bytes.
#include <cstdint>

namespace assetgen {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

class Oscillator {
 public:
  Oscillator(Waveform wave, double pulseWidth, std::uint32_t seed);

  // The next sample (-1..1) at `frequency` Hz, with `phaseOffset` cycles of phase modulation added.
  double next(double frequency, double phaseOffset = 0.0);

 private:
  double noise(double increment);
  double randomValue();

  Waveform wave_;
  double pulseWidth_;
  std::uint32_t state_;
  double phase_ = 0.0;
  double noiseClock_ = 1.0;  // starts due, so the first sample already draws a value
  double noiseValue_ = 0.0;
};

}  // namespace assetgen
