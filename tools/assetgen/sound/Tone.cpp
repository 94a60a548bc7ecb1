/*
 * Renders a voice sample by sample: the envelope sets loudness and modulation depth, while the
 * pitch and cutoff ramps steer the oscillator and filter.
 */
#include "Tone.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {

SampleBuffer Tone::render() const {
  SampleBuffer out(envelope.length());
  Oscillator osc(wave, pulseWidth, seed);
  Oscillator modulator(Waveform::Sine, 0.5, seed);
  Filter shaper(filter, resonance);
  constexpr double dt = 1.0 / SampleBuffer::SAMPLE_RATE;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) * dt;
    const double level = envelope.level(t);
    const double wobble = std::sin(2.0 * std::numbers::pi * vibratoHz * t) * vibratoSemitones;
    // A wobble of 12 semitones doubles the pitch, one of -12 halves it.
    const double hz = pitch.at(t) * std::exp2(wobble / 12.0);
    const double pm = fmRatio > 0.0 ? modulator.next(hz * fmRatio) * fmIndex * level : 0.0;
    const double sample = shaper.process(osc.next(hz, pm), cutoff.at(t));
    out[i] = static_cast<float>(sample * level * gain);
  }
  return out;
}

Tone Tone::at(double hz) const {
  Tone moved = *this;
  // A 220 to 900 Hz sweep moved to 440 becomes 440 to 1800. `pitch.from` must not be zero.
  const double ratio = hz / pitch.from;
  moved.pitch.from = hz;
  moved.pitch.to *= ratio;
  return moved;
}

double midiToHz(double key) { return 440.0 * std::exp2((key - 69.0) / 12.0); }

}  // namespace assetgen
