#pragma once
// One synthesized voice: an oscillator whose pitch follows a ramp (with optional vibrato and sine phase
// modulation for bells and metal), shaped by an envelope and a swept filter. A sound is a few tones
// mixed together; the fields are meant to be set with designated initializers in the recipes.
#include <cstdint>

#include "Envelope.hpp"
#include "Filter.hpp"
#include "Oscillator.hpp"
#include "Ramp.hpp"
#include "SampleBuffer.hpp"

namespace assetgen {

struct Tone {
  Waveform wave = Waveform::Sine;
  Ramp pitch{};
  Envelope envelope{};
  double gain = 1.0;
  double pulseWidth = 0.5;
  double vibratoHz = 0.0;
  double vibratoSemitones = 0.0;
  double fmRatio = 0.0;  // modulator frequency as a multiple of the pitch; 0 turns it off
  double fmIndex = 0.0;  // modulation depth at full envelope; it fades with the envelope
  FilterMode filter = FilterMode::Off;
  Ramp cutoff{8000.0, 8000.0, 0.0};
  double resonance = 0.707;
  std::uint32_t seed = 1;

  SampleBuffer render() const;
  // The same voice moved to `hz`, its sweep keeping its shape relative to the new pitch.
  Tone at(double hz) const;
};

// The frequency of a MIDI key number (69 is A4, 440 Hz).
double midiToHz(double key);

}  // namespace assetgen
