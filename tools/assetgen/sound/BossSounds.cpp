// The five bosses (bomb, stink, siege, thorn and core), their attacks, their shield and the siege
// stage's catapult.
#include "SoundParts.hpp"
#include "SoundRecipes.hpp"

namespace assetgen {
namespace {

SampleBuffer bombHit() { return explosion(0.9, 0.8, 101); }

// The ring of air pushed out after each hit: a deep whoomp under a rising rush.
SampleBuffer shockwave() {
  SampleBuffer out;
  out.mix(thump(95.0, 32.0, 0.7).render(), 0.0, 1.0);
  out.mix(noiseBurst(0.7, {300.0, 4000.0, 0.5}, 102, FilterMode::BandPass, 1.8).render(), 0.0, 0.7);
  return out;
}

// A saw growl sinking from 115 to 68 Hz, broken into a flutter by vibrato 21 times a second and
// 2.5 semitones deep. The envelope adds up to 0.82 s, so the pitch sweep, at 0.7 s, ends during
// the release and the burp sinks until it is nearly gone.
SampleBuffer stinkBurp() {
  SampleBuffer out;
  const Tone throat{
      .wave = Waveform::Saw,
      .pitch = {115.0, 68.0, 0.7},
      .envelope =
          {.attack = 0.02, .decay = 0.1, .sustain = 0.8, .sustainTime = 0.45, .release = 0.25, .curve = 1.5},
      .vibratoHz = 21.0,
      .vibratoSemitones = 2.5,
      .filter = FilterMode::LowPass,
      .cutoff = {950.0, 300.0, 0.7},
      .resonance = 4.0};
  out.mix(throat.render(), 0.0, 0.8);
  // A changed copy of the throat, so the first voice keeps its settings. Starting 2 Hz higher and
  // wobbling at 13 Hz instead of 21, it drifts against the first voice and roughens the sound
  // rather than just making it louder.
  Tone gurgle = throat.at(117.0);
  gurgle.vibratoHz = 13.0;
  out.mix(gurgle.render(), 0.0, 0.5);
  Tone wet = noiseBurst(0.8, {450.0, 200.0, 0.7}, 103);
  wet.pitch = {900.0, 400.0, 0.8};
  out.mix(wet.render(), 0.0, 0.4);
  return out;
}

// Pitch and filter rise together over 0.6 s: the square climbs two octaves, from 80 to 320 Hz,
// while its cutoff opens from 400 to 2500 Hz, so the leap brightens as it goes up.
SampleBuffer siegeLeap() {
  SampleBuffer out;
  out.mix(
      Tone{.wave = Waveform::Square,
           .pitch = {80.0, 320.0, 0.6},
           .envelope = {.attack = 0.05, .decay = 0.15, .sustain = 0.6, .sustainTime = 0.35, .release = 0.2},
           .filter = FilterMode::LowPass,
           .cutoff = {400.0, 2500.0, 0.6}}
          .render(),
      0.0, 0.5);
  Tone rush = noiseBurst(0.75, {300.0, 3500.0, 0.6}, 104, FilterMode::BandPass, 2.0);
  // Replaces the burst's own envelope with one that takes 0.25 s to reach full level, so the wind
  // swells instead of striking. Attack and decay still add up to the 0.75 s asked for above; keep
  // them in step when changing the length.
  rush.envelope = {.attack = 0.25, .decay = 0.5, .curve = 1.5};
  out.mix(rush.render(), 0.0, 0.8);
  return out;
}

// The explosion is the base buffer and the other layers are mixed into it: a thump for the weight
// of the landing and a quiet bell for its metallic ring.
SampleBuffer siegeCrash() {
  SampleBuffer out = explosion(0.6, 0.5, 105);
  out.mix(thump(120.0, 34.0, 0.55).render(), 0.0, 1.0);
  out.mix(bell(180.0, 0.7, 1.41, 4.0).render(), 0.0, 0.35);
  return out;
}

SampleBuffer siegeRockHit() {
  SampleBuffer out;
  Tone crunch = noiseBurst(0.4, {4500.0, 500.0, 0.3}, 106);
  crunch.pitch = {3000.0, 1200.0, 0.4};
  out.mix(crunch.render(), 0.0, 0.9);
  out.mix(thump(150.0, 48.0, 0.35).render(), 0.0, 0.9);
  // Starts 0.05 s late, so it is heard as a separate chip after the first crunch rather than lost
  // inside it.
  out.mix(click(900.0, 107).render(), 0.05, 0.5);
  return out;
}

// A shot glancing off armour.
SampleBuffer spark() {
  SampleBuffer out;
  out.mix(bell(2400.0, 0.16, 2.9, 2.0).render(), 0.0, 0.6);
  out.mix(noiseBurst(0.02, {9000.0, 5000.0, 0.02}, 108, FilterMode::HighPass).render(), 0.0, 0.4);
  return out;
}

// Five quick swishes start 0.06 s apart, at 0 to 0.24 s. Each lasts 0.1 s, so neighbours overlap
// by 0.04 s and run together as one volley, with a bell ringing underneath.
SampleBuffer thornSkill() {
  SampleBuffer out;
  for (int i = 0; i < 5; ++i) {
    // A seed for each swish, 110 to 114, keeps them from being the same noise repeated. A sixth
    // would take 115, which thornBurst uses.
    Tone fwip = noiseBurst(0.1, {900.0, 6000.0, 0.08}, 110u + static_cast<std::uint32_t>(i),
                           FilterMode::BandPass, 3.0);
    out.mix(fwip.render(), i * 0.06, 0.7);
  }
  out.mix(bell(620.0, 0.5, 1.41, 3.0).render(), 0.0, 0.3);
  return out;
}

SampleBuffer thornBurst() {
  SampleBuffer out;
  out.mix(noiseBurst(0.08, {7000.0, 2000.0, 0.06}, 115, FilterMode::HighPass).render(), 0.0, 0.8);
  out.mix(bell(1800.0, 0.12, 2.3, 1.5).render(), 0.0, 0.4);
  return out;
}

// A saw diving from 2000 to 80 Hz in half a second gives the blast an electric edge; the closing
// low-pass takes the buzz out as it falls.
SampleBuffer coreHit() {
  SampleBuffer out = explosion(1.0, 0.7, 121);
  out.mix(Tone{.wave = Waveform::Saw,
               .pitch = {2000.0, 80.0, 0.5},
               .envelope = {.attack = 0.001, .decay = 0.55, .curve = 1.6},
               .filter = FilterMode::LowPass,
               .cutoff = {6000.0, 400.0, 0.5},
               .resonance = 2.0}
              .render(),
          0.0, 0.45);
  return out;
}

// The core boss gathering energy before its sweep.
SampleBuffer coreCharge() {
  SampleBuffer out;
  // Two saws 0.6% apart beat against each other. The gap grows with the pitch, from 0.66 Hz at the
  // start to about 5.3 Hz at the top, so the throbbing quickens as the charge builds. The sweep
  // runs to 1.4 s, past the start of the release at 1.3 s, so the pitch is still climbing when the
  // sound fades.
  for (double detune : {1.0, 1.006}) {
    out.mix(Tone{.wave = Waveform::Saw,
                 .pitch = {110.0 * detune, 880.0 * detune, 1.4},
                 .envelope = {.attack = 0.6,
                              .decay = 0.1,
                              .sustain = 0.9,
                              .sustainTime = 0.6,
                              .release = 0.2,
                              .curve = 1.0},
                 .vibratoHz = 11.0,
                 .vibratoSemitones = 0.4,
                 .filter = FilterMode::LowPass,
                 .cutoff = {300.0, 6000.0, 1.4},
                 .resonance = 3.0}
                .render(),
            0.0, 0.4);
  }
  return out;
}

// Three held saws near the ratio 1:2:3 make one thick drone. The middle one is at 110.5 Hz rather
// than 110, which keeps it from locking to the octave and lets the drone shimmer slowly. The
// filter finishes opening at 1.6 s, just before the release starts at 1.65 s.
SampleBuffer coreRay() {
  SampleBuffer out;
  for (double hz : {55.0, 110.5, 165.0}) {
    out.mix(Tone{.wave = Waveform::Saw,
                 .pitch = {hz, hz, 0.0},
                 .envelope = {.attack = 0.05,
                              .decay = 0.1,
                              .sustain = 0.85,
                              .sustainTime = 1.5,
                              .release = 0.3,
                              .curve = 1.2},
                 .vibratoHz = 5.0,
                 .vibratoSemitones = 0.2,
                 .fmRatio = 2.01,
                 .fmIndex = 1.5,
                 .filter = FilterMode::BandPass,
                 .cutoff = {400.0, 2500.0, 1.6},
                 .resonance = 2.0}
                .render(),
            0.0, 0.45);
  }
  return out;
}

// Three alarm beeps while the warning sign is up.
SampleBuffer coreWarning() {
  SampleBuffer out;
  const Tone beep{
      .wave = Waveform::Square,
      .pitch = {880.0, 880.0, 0.0},
      .envelope = {.attack = 0.005, .decay = 0.02, .sustain = 0.8, .sustainTime = 0.14, .release = 0.03},
      .filter = FilterMode::LowPass,
      .cutoff = {4000.0, 4000.0, 0.0}};
  // Each beep lasts 0.195 s and they start 0.2 s apart, so a high and a low one alternate without
  // overlapping. The last starts at 1.0 s. A longer envelope needs wider spacing here.
  for (int i = 0; i < 3; ++i) {
    out.mix(beep.render(), i * 0.4, 0.6);
    out.mix(beep.at(660.0).render(), i * 0.4 + 0.2, 0.6);
  }
  return out;
}

// The tones stand at 2:3:4, a root with its fifth and octave, so they blend into one chord. The
// 0.08 s attack lets the shield swell up instead of being struck.
SampleBuffer bossShield() {
  SampleBuffer out;
  for (double hz : {330.0, 495.0, 660.0}) {
    out.mix(Tone{.wave = Waveform::Sine,
                 .pitch = {hz, hz, 0.0},
                 .envelope = {.attack = 0.08, .decay = 0.65, .curve = 1.8},
                 .vibratoHz = 6.0,
                 .vibratoSemitones = 0.2,
                 .fmRatio = 2.0,
                 .fmIndex = 1.2}
                .render(),
            0.0, 0.4);
  }
  out.mix(noiseBurst(0.3, {2000.0, 8000.0, 0.3}, 131, FilterMode::BandPass, 2.0).render(), 0.0, 0.3);
  return out;
}

// The later blasts start at 0.35 and 0.7 s with falling gains, so they sound like an aftermath of
// the first. Separate seeds keep them from echoing the same noise.
SampleBuffer bossDeath() {
  SampleBuffer out = explosion(1.8, 1.0, 141);
  out.mix(explosion(0.7, 0.4, 142), 0.35, 0.6);
  out.mix(explosion(0.6, 0.3, 143), 0.7, 0.5);
  return out;
}

SampleBuffer fireball() {
  SampleBuffer out;
  Tone roar = noiseBurst(0.7, {2500.0, 400.0, 0.6}, 151, FilterMode::BandPass, 1.5);
  // An attack of 0.08 s makes the flame whoosh in; the crackle below joins at 0.05 s, while the
  // roar is still rising.
  roar.envelope = {.attack = 0.08, .decay = 0.6, .curve = 1.5};
  out.mix(roar.render(), 0.0, 0.9);
  Tone crackle = noiseBurst(0.6, {6000.0, 3000.0, 0.6}, 152, FilterMode::HighPass);
  crackle.pitch = {1500.0, 700.0, 0.6};
  out.mix(crackle.render(), 0.05, 0.3);
  return out;
}

// Six ratchet clicks, 0.07 s apart from 0 to 0.35 s, over a creaking saw that lasts 0.45 s and so
// outlives the last click's start. The 17 Hz vibrato gives the creak its judder.
SampleBuffer catapultLoad() {
  SampleBuffer out;
  for (int i = 0; i < 6; ++i)
    out.mix(click(2500.0, 161u + static_cast<std::uint32_t>(i)).render(), i * 0.07, 0.8);
  out.mix(Tone{.wave = Waveform::Saw,
               .pitch = {140.0, 120.0, 0.45},
               .envelope = {.attack = 0.05, .decay = 0.1, .sustain = 0.6, .sustainTime = 0.2, .release = 0.1},
               .vibratoHz = 17.0,
               .vibratoSemitones = 1.0,
               .filter = FilterMode::BandPass,
               .cutoff = {700.0, 900.0, 0.45},
               .resonance = 3.0}
              .render(),
          0.0, 0.4);
  return out;
}

// The wobbling triangle is the twang of the arm, and the rush of air follows 0.02 s later so that
// the snap is heard first.
SampleBuffer catapultLaunch() {
  SampleBuffer out;
  out.mix(Tone{.wave = Waveform::Triangle,
               .pitch = {220.0, 160.0, 0.4},
               .envelope = {.attack = 0.001, .decay = 0.45, .curve = 2.0},
               .vibratoHz = 9.0,
               .vibratoSemitones = 0.7}
              .render(),
          0.0, 0.8);
  out.mix(noiseBurst(0.5, {800.0, 3000.0, 0.4}, 171, FilterMode::BandPass, 2.0).render(), 0.02, 0.6);
  return out;
}

// A rising G major arpeggio (G, B, D, G) as MIDI keys. The bells start 0.06 s apart and ring on
// over each other, ending as a chord.
SampleBuffer catapultCharged() {
  SampleBuffer out;
  double at = 0.0;
  for (int key : {79, 83, 86, 91}) {
    out.mix(bell(midiToHz(key), 0.35, 2.0, 1.5).render(), at, 0.5);
    at += 0.06;
  }
  return out;
}

}  // namespace

// Each entry gives the resource path without extension, the peak level and the function that makes
// the clip. generateSounds normalizes to that peak, so the gains inside a recipe only balance its
// layers; to make a whole sound louder or softer, change the number here.
std::vector<SoundRecipe> bossSounds() {
  return {
      {"sfx/boss/bombHit", 0.95, bombHit},
      {"sfx/boss/shockwave", 0.9, shockwave},
      {"sfx/boss/stinkBurp", 0.9, stinkBurp},
      {"sfx/boss/siegeLeap", 0.85, siegeLeap},
      {"sfx/boss/siegeCrash", 0.95, siegeCrash},
      {"sfx/boss/siegeRockHit", 0.95, siegeRockHit},
      {"sfx/boss/spark", 0.55, spark},
      {"sfx/boss/thornSkill", 0.85, thornSkill},
      {"sfx/boss/thornBurst", 0.6, thornBurst},
      {"sfx/boss/coreHit", 0.95, coreHit},
      {"sfx/boss/coreCharge", 0.8, coreCharge},
      {"sfx/boss/coreRay", 0.8, coreRay},
      {"sfx/boss/coreWarning", 0.7, coreWarning},
      {"sfx/boss/shield", 0.75, bossShield},
      {"sfx/boss/bossDeath", 0.98, bossDeath},
      {"sfx/boss/fireball", 0.8, fireball},
      {"sfx/catapult/load", 0.75, catapultLoad},
      {"sfx/catapult/launch", 0.85, catapultLaunch},
      {"sfx/catapult/charged", 0.75, catapultCharged},
  };
}

}  // namespace assetgen
