// The hero's guns: short, bright shots that stay pleasant when fired ten times a second, and the
// pick-up chimes that tell the player which gun was just collected.
#include "SoundParts.hpp"
#include "SoundRecipes.hpp"

namespace assetgen {
namespace {

// A falling square chirp: the classic arcade "pew".
SampleBuffer chirp(double fromHz, double toHz, double pulseWidth, std::uint32_t seed) {
  SampleBuffer out;
  out.mix(Tone{.wave = Waveform::Square,
               .pitch = {fromHz, toHz, 0.1},
               .envelope = {.attack = 0.001, .decay = 0.13, .curve = 2.0},
               .pulseWidth = pulseWidth,
               .filter = FilterMode::LowPass,
               .cutoff = {7000.0, 1400.0, 0.12}}
              .render(),
          0.0, 0.55);
  // Only this 25 ms hiss uses `seed`; the square layer keeps the default one.
  out.mix(noiseBurst(0.025, {9000.0, 2500.0, 0.02}, seed, FilterMode::HighPass).render(), 0.0, 0.3);
  return out;
}

SampleBuffer shootBasic() { return chirp(1500.0, 420.0, 0.3, 11); }

SampleBuffer shootBasic2() {
  SampleBuffer out = chirp(1250.0, 330.0, 0.22, 12);
  // Starts an octave above the chirp (2500 against 1250 Hz) and decays in 0.08 s against 0.13 s,
  // so it brightens mainly the start of the shot.
  out.mix(Tone{.wave = Waveform::Triangle,
               .pitch = {2500.0, 700.0, 0.08},
               .envelope = {.attack = 0.001, .decay = 0.08}}
              .render(),
          0.0, 0.25);
  return out;
}

SampleBuffer shootShotgun() {
  SampleBuffer out;
  // The blast decays over 0.32 s, so the clicks at 0.24 and 0.30 s below fall in its last quarter,
  // where it no longer covers them.
  out.mix(noiseBurst(0.32, {8000.0, 300.0, 0.25}, 21, FilterMode::LowPass, 1.2).render(), 0.0, 1.0);
  out.mix(thump(190.0, 45.0, 0.26).render(), 0.0, 0.9);
  // The pump racking back for the next shell.
  out.mix(click(1800.0, 22).render(), 0.24, 0.6);
  out.mix(click(2600.0, 23).render(), 0.30, 0.5);
  return out;
}

SampleBuffer shootHelix() {
  SampleBuffer out;
  const Tone coil{.wave = Waveform::Saw,
                  .pitch = {220.0, 900.0, 0.35},
                  .envelope = {.attack = 0.01, .decay = 0.42, .curve = 1.5},
                  .vibratoHz = 26.0,
                  .vibratoSemitones = 1.5,
                  .filter = FilterMode::BandPass,
                  .cutoff = {700.0, 4200.0, 0.35},
                  .resonance = 2.5};
  out.mix(coil.render(), 0.0, 0.8);
  // Doubles the coil's sweep to 440 to 1800 Hz over the same 0.35 s. at() leaves everything but
  // the pitch alone, so the wave, filter and vibrato rate are changed by hand.
  Tone twin = coil.at(440.0);
  twin.wave = Waveform::Sine;
  twin.filter = FilterMode::Off;
  twin.vibratoHz = 13.0;
  out.mix(twin.render(), 0.0, 0.35);
  return out;
}

// The flat 440 Hz pitch is a placeholder that at() replaces for each note; it must stay above zero
// because at() divides by it.
const Tone PICKUP_VOICE{
    .wave = Waveform::Square,
    .pitch = {440.0, 440.0, 0.0},
    .envelope = {.attack = 0.002, .decay = 0.09, .sustain = 0.3, .sustainTime = 0.02, .release = 0.08},
    .pulseWidth = 0.25,
    .filter = FilterMode::LowPass,
    .cutoff = {6000.0, 2500.0, 0.15}};

SampleBuffer findShotgun() {
  SampleBuffer out;
  out.mix(click(1500.0, 31).render(), 0.0, 0.9);
  out.mix(click(2200.0, 32).render(), 0.08, 0.8);
  // Keys 72, 76, 79 and 84 climb a major chord to the octave. They start after both clicks, the
  // last at 0.14 + 3 * 0.055 = 0.305 s.
  out.mix(arpeggio(PICKUP_VOICE, 72, {0, 4, 7, 12}, 0.055), 0.14, 0.6);
  return out;
}

SampleBuffer findMachinegun() {
  SampleBuffer out;
  // Works on a copy, since the shared voice also serves the other chimes. The stages are shortened
  // because notes here come every 0.035 s rather than every 0.055 s.
  Tone fast = PICKUP_VOICE;
  fast.pulseWidth = 0.125;
  fast.envelope = {.attack = 0.001, .decay = 0.05, .sustain = 0.2, .sustainTime = 0.01, .release = 0.05};
  out.mix(arpeggio(fast, 72, {0, 2, 4, 7, 9, 12, 16, 19}, 0.035), 0.0, 0.6);
  // One click per arpeggio note: the count of 8 and the 0.035 s spacing must match the call above.
  // Seeds 40 to 47 give each click its own noise.
  for (int i = 0; i < 8; ++i)
    out.mix(click(3500.0, 40u + static_cast<std::uint32_t>(i)).render(), i * 0.035, 0.35);
  return out;
}

SampleBuffer findTriplegun() {
  SampleBuffer out;
  // Keys 79, 83 and 86 form a major chord, one note for each barrel of the gun.
  const double chord[] = {midiToHz(79), midiToHz(83), midiToHz(86)};
  for (int i = 0; i < 3; ++i) {
    out.mix(bell(chord[i], 0.45).render(), i * 0.07, 0.45);
    // Half the frequency puts this voice an octave below the bell it starts with.
    out.mix(PICKUP_VOICE.at(chord[i] / 2.0).render(), i * 0.07, 0.35);
  }
  // Key 91 is an octave above the chord's first note, and 0.21 s is the next 0.07 s step after the
  // third. The whole-number ratio keeps its overtones in tune, unlike the default 3.5.
  out.mix(bell(midiToHz(91), 0.5, 2.0, 1.0).render(), 0.21, 0.3);
  return out;
}

SampleBuffer findHelix() {
  SampleBuffer out;
  out.mix(
      Tone{.wave = Waveform::Sine,
           .pitch = {400.0, 1600.0, 0.4},
           .envelope = {.attack = 0.02, .decay = 0.1, .sustain = 0.7, .sustainTime = 0.25, .release = 0.2},
           .vibratoHz = 12.0,
           .vibratoSemitones = 2.0}
          .render(),
      0.0, 0.5);
  // Sweeps an octave below the sine with the vibrato sign flipped, so one layer bends up while the
  // other bends down and the gap between them swings from 8 to 16 semitones.
  out.mix(
      Tone{.wave = Waveform::Triangle,
           .pitch = {200.0, 800.0, 0.4},
           .envelope = {.attack = 0.02, .decay = 0.1, .sustain = 0.6, .sustainTime = 0.25, .release = 0.2},
           .vibratoHz = 12.0,
           .vibratoSemitones = -2.0}
          .render(),
      0.0, 0.4);
  // Enters just before the 0.4 s sweeps end, so the rise lands on the bell.
  out.mix(bell(midiToHz(96), 0.4).render(), 0.38, 0.35);
  return out;
}

}  // namespace

// Holds function pointers, so nothing is rendered until `make` is called. The paths are string
// views, which is why they must be literals or other text that outlives the list.
std::vector<SoundRecipe> weaponSounds() {
  return {
      {"sfx/shoot/shootBasic", 0.6, shootBasic},         {"sfx/shoot/shootBasic2", 0.6, shootBasic2},
      {"sfx/shoot/shootShotgun", 0.85, shootShotgun},    {"sfx/shoot/shootHelix", 0.7, shootHelix},
      {"sfx/powerup/findShotgun", 0.8, findShotgun},     {"sfx/powerup/findMachinegun", 0.8, findMachinegun},
      {"sfx/powerup/findTriplegun", 0.8, findTriplegun}, {"sfx/powerup/findHelix", 0.8, findHelix},
  };
}

}  // namespace assetgen
