/*
 * Each builder returns an unrendered Tone, so a caller can still alter its pitch or envelope
 * before calling render(), as explosion does with its crackle and rumble. explosion and arpeggio
 * render their tones and mix them into one buffer, each at its own start time. Randomness comes
 * only from the seeds passed in.
 */
#include "SoundParts.hpp"

#include <cmath>

namespace assetgen {

Tone noiseBurst(double seconds, Ramp cutoff, std::uint32_t seed, FilterMode mode, double resonance) {
  // The pitch sets how often the noise takes a new value; at the sample rate that is every sample.
  // Callers lower it for coarser grain.
  return Tone{.wave = Waveform::Noise,
              .pitch = {SampleBuffer::SAMPLE_RATE, SampleBuffer::SAMPLE_RATE, 0.0},
              .envelope = {.attack = 0.001, .decay = seconds, .curve = 2.5},
              .filter = mode,
              .cutoff = cutoff,
              .resonance = resonance,
              .seed = seed};
}

Tone thump(double fromHz, double toHz, double seconds) {
  return Tone{.wave = Waveform::Sine,
              .pitch = {fromHz, toHz, seconds * 0.6},
              .envelope = {.attack = 0.002, .decay = seconds, .curve = 2.0}};
}

Tone bell(double hz, double seconds, double ratio, double index) {
  return Tone{.wave = Waveform::Sine,
              .pitch = {hz, hz, 0.0},
              .envelope = {.attack = 0.001, .decay = seconds, .curve = 3.0},
              .fmRatio = ratio,
              .fmIndex = index};
}

Tone click(double hz, std::uint32_t seed) {
  return Tone{.wave = Waveform::Noise,
              .pitch = {SampleBuffer::SAMPLE_RATE, SampleBuffer::SAMPLE_RATE, 0.0},
              .envelope = {.attack = 0.0005, .decay = 0.012, .curve = 2.0},
              .filter = FilterMode::BandPass,
              .cutoff = {hz, hz, 0.0},
              .resonance = 2.5,
              .seed = seed};
}

// Uses `seed`, `seed + 1` and `seed + 2`, so calls whose seeds lie less than 3 apart share a noise
// seed.
SampleBuffer explosion(double seconds, double weight, std::uint32_t seed) {
  SampleBuffer out;
  out.mix(noiseBurst(seconds, {6000.0 + 4000.0 * weight, 250.0, seconds * 0.8}, seed).render(), 0.0, 0.8);
  // A slow sample-and-hold gives the crackle of debris; a slower one the rumble underneath.
  Tone crackle = noiseBurst(seconds * 0.7, {5000.0, 1200.0, seconds * 0.5}, seed + 1, FilterMode::HighPass);
  crackle.pitch = {2500.0, 900.0, seconds * 0.7};
  out.mix(crackle.render(), 0.01, 0.35);
  Tone rumble = noiseBurst(seconds, {400.0, 120.0, seconds}, seed + 2);
  rumble.pitch = {300.0, 120.0, seconds};
  rumble.envelope = {.attack = 0.01, .decay = seconds, .curve = 1.6};
  out.mix(rumble.render(), 0.0, 0.9 * weight);
  // At weight 0 this starts at 110 Hz with gain 0.7 and the rumble above is silent; at weight 1 it
  // starts at 150 Hz with gain 1.0.
  out.mix(thump(110.0 + 40.0 * weight, 38.0, 0.35 + 0.3 * weight).render(), 0.0, 0.7 + 0.3 * weight);
  return out;
}

SampleBuffer arpeggio(const Tone& voice, double rootKey, std::initializer_list<int> steps,
                      double stepSeconds) {
  SampleBuffer out;
  double at = 0.0;
  for (int step : steps) {
    // Only the pitch moves, so each note keeps the voice's envelope and cutoff, and notes longer
    // than `stepSeconds` overlap.
    out.mix(voice.at(midiToHz(rootKey + step)).render(), at);
    at += stepSeconds;
  }
  return out;
}

}  // namespace assetgen
