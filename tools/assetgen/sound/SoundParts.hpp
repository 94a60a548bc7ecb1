#pragma once
// Building blocks that several effects share: blasts, thumps, clicks and bell-like chimes.
#include <cstdint>
#include <initializer_list>

#include "SampleBuffer.hpp"
#include "Tone.hpp"

namespace assetgen {

// Noise through a swept filter: the body of blasts, crashes and whooshes.
Tone noiseBurst(double seconds, Ramp cutoff, std::uint32_t seed, FilterMode mode = FilterMode::LowPass,
                double resonance = 0.9);
// A sine falling in pitch: the weight under impacts.
Tone thump(double fromHz, double toHz, double seconds);
// A struck metal or glass voice: sine phase modulation at an inharmonic ratio.
Tone bell(double hz, double seconds, double ratio = 3.5, double index = 2.0);
// A very short filtered tick, for mechanisms and transients.
Tone click(double hz, std::uint32_t seed);

// Blast, crackle, rumble and thump layered; `weight` 0..1 moves it from a pop to a big boom.
SampleBuffer explosion(double seconds, double weight, std::uint32_t seed);
// `voice` played up the steps (semitones above `rootKey`), one every `stepSeconds`.
SampleBuffer arpeggio(const Tone& voice, double rootKey, std::initializer_list<int> steps,
                      double stepSeconds);

}  // namespace assetgen
