// Pick-ups that are not guns: the time stop, the shield and the extra life.
#include "Phrase.hpp"
#include "SoundParts.hpp"
#include "SoundRecipes.hpp"

namespace assetgen {
namespace {

// The clock's tick-tock, then everything winding down like a tape slowing to a halt.
SampleBuffer findTime() {
  SampleBuffer out;
  out.mix(click(2400.0, 51).render(), 0.0, 0.9);
  out.mix(click(1600.0, 52).render(), 0.16, 0.9);
  // Pitch and cutoff fall over the same 0.8 seconds, so the tone darkens as it sinks. It starts at
  // 0.3, after both clicks have begun.
  out.mix(Tone{.wave = Waveform::Saw,
               .pitch = {900.0, 110.0, 0.8},
               .envelope = {.attack = 0.01, .decay = 0.2, .sustain = 0.6, .sustainTime = 0.4, .release = 0.3},
               .vibratoHz = 7.0,
               .vibratoSemitones = 0.6,
               .filter = FilterMode::LowPass,
               .cutoff = {5000.0, 500.0, 0.8}}
              .render(),
          0.3, 0.5);
  out.mix(bell(midiToHz(88), 0.9, 1.5, 1.2).render(), 0.3, 0.35);
  return out;
}

// The opposite of findTime's sweep: pitch and cutoff rise together for 0.45 seconds, and a single
// click at 0.5 follows once the glide has arrived.
SampleBuffer timeResume() {
  SampleBuffer out;
  out.mix(
      Tone{.wave = Waveform::Saw,
           .pitch = {110.0, 700.0, 0.45},
           .envelope = {.attack = 0.05, .decay = 0.2, .sustain = 0.5, .sustainTime = 0.2, .release = 0.15},
           .filter = FilterMode::LowPass,
           .cutoff = {500.0, 5000.0, 0.45}}
          .render(),
      0.0, 0.5);
  out.mix(click(2400.0, 53).render(), 0.5, 0.7);
  return out;
}

SampleBuffer shield() {
  SampleBuffer out;
  // The three tones stand at 2:3:4, a root, its fifth and its octave. Each glides up from an
  // octave below and starts at 0, so they swell as one chord.
  for (double hz : {220.0, 330.0, 440.0}) {
    out.mix(
        Tone{.wave = Waveform::Sine,
             .pitch = {hz * 0.5, hz, 0.3},
             .envelope = {.attack = 0.06, .decay = 0.2, .sustain = 0.5, .sustainTime = 0.2, .release = 0.3},
             .vibratoHz = 9.0,
             .vibratoSemitones = 0.3,
             .fmRatio = 2.0,
             .fmIndex = 1.5}
            .render(),
        0.0, 0.35);
  }
  return out;
}

SampleBuffer shieldBreak() {
  SampleBuffer out;
  out.mix(noiseBurst(0.35, {9000.0, 4000.0, 0.3}, 61, FilterMode::HighPass).render(), 0.0, 0.7);
  const double shards[] = {2637.0, 3520.0, 2960.0, 4186.0, 3136.0};
  // The bells start 35 ms apart, the last at 0.14 seconds, so they scatter over the noise burst
  // instead of sounding as a chord.
  for (int i = 0; i < 5; ++i) out.mix(bell(shards[i], 0.3, 2.76, 1.8).render(), i * 0.035, 0.3);
  return out;
}

SampleBuffer extraLife() {
  // Pitch and sustain time are left out because renderPhrase sets both for each note. The cutoff's
  // zero glide time keeps it at 5000 throughout.
  const Tone voice{.wave = Waveform::Square,
                   .envelope = {.attack = 0.002, .decay = 0.05, .sustain = 0.6, .release = 0.1},
                   .pulseWidth = 0.5,
                   .filter = FilterMode::LowPass,
                   .cutoff = {5000.0, 5000.0, 0.0}};
  SampleBuffer out = renderPhrase(
      voice, {{72, 0, 0.5}, {76, 0.5, 0.5}, {79, 1, 0.5}, {84, 1.5, 0.5}, {79, 2, 0.5}, {84, 2.5, 1.5}},
      400.0);
  // At 400 beats per minute a beat lasts 0.15 seconds, so 0.375 is beat 2.5: the bell enters with
  // the last note, an octave above it. A change of tempo must move it too.
  out.mix(bell(midiToHz(96), 0.5).render(), 0.375, 0.3);
  return out;
}

SampleBuffer vanish() {
  SampleBuffer out = Tone{.wave = Waveform::Triangle,
                          .pitch = {900.0, 300.0, 0.15},
                          .envelope = {.attack = 0.002, .decay = 0.16}}
                         .render();
  // The repeats come at 0.08, 0.16 and 0.24 seconds with gains of 0.45, 0.2025 and about 0.09; the
  // first overlaps the tone itself.
  out.echo(0.08, 0.45, 3);
  return out;
}

}  // namespace

// The sound functions are handed over by name and not called here, so building the list renders
// nothing.
std::vector<SoundRecipe> pickupSounds() {
  return {
      {"sfx/powerup/findTime", 0.8, findTime},   {"sfx/powerup/timeResume", 0.7, timeResume},
      {"sfx/powerup/shield", 0.75, shield},      {"sfx/powerup/shieldBreak", 0.7, shieldBreak},
      {"sfx/powerup/extraLife", 0.8, extraLife}, {"sfx/powerup/vanish", 0.5, vanish},
  };
}

}  // namespace assetgen
