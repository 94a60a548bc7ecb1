// The hero's yelp, the balls bursting like soap bubbles and the minions' squeaks.
#include "SoundParts.hpp"
#include "SoundRecipes.hpp"

namespace assetgen {
namespace {

// The yelp drops two octaves, from 720 to 180 Hz, in 0.3 s of its 0.353 s, with a fast 18 Hz
// wobble for the voice. The thump and the short noise supply the blow itself.
SampleBuffer quorlHitted() {
  SampleBuffer out;
  out.mix(
      Tone{.wave = Waveform::Square,
           .pitch = {720.0, 180.0, 0.3},
           .envelope = {.attack = 0.003, .decay = 0.05, .sustain = 0.7, .sustainTime = 0.12, .release = 0.18},
           .pulseWidth = 0.4,
           .vibratoHz = 18.0,
           .vibratoSemitones = 1.0,
           .filter = FilterMode::LowPass,
           .cutoff = {3500.0, 900.0, 0.3}}
          .render(),
      0.0, 0.6);
  out.mix(thump(170.0, 55.0, 0.22).render(), 0.0, 0.8);
  out.mix(noiseBurst(0.08, {3000.0, 600.0, 0.08}, 71).render(), 0.0, 0.5);
  return out;
}

// A bubble: a sine that jumps up in pitch as the skin snaps, over a tiny click.
SampleBuffer bubble(double fromHz, double toHz, double seconds, std::uint32_t seed) {
  SampleBuffer out;
  // The pitch arrives halfway through and then stays: pop goes from 380 to 1300 Hz in 0.05 s and
  // rings at the top for about as long again.
  out.mix(Tone{.wave = Waveform::Sine,
               .pitch = {fromHz, toHz, seconds * 0.5},
               .envelope = {.attack = 0.001, .decay = seconds, .curve = 2.2}}
              .render(),
          0.0, 0.8);
  // A fifth above the sine and gone after about 60% of the time, so it colours only the start.
  out.mix(Tone{.wave = Waveform::Triangle,
               .pitch = {fromHz * 1.5, toHz * 1.5, seconds * 0.5},
               .envelope = {.attack = 0.001, .decay = seconds * 0.6}}
              .render(),
          0.0, 0.25);
  out.mix(noiseBurst(0.015, {8000.0, 3000.0, 0.015}, seed, FilterMode::HighPass).render(), 0.0, 0.4);
  return out;
}

// Size is heard as pitch and length: the small pop is higher and shorter than this one, the big
// one lower and longer.
SampleBuffer pop() { return bubble(380.0, 1300.0, 0.1, 81); }
SampleBuffer popSmall() { return bubble(650.0, 2100.0, 0.07, 82); }

SampleBuffer popBig() {
  SampleBuffer out = bubble(220.0, 720.0, 0.16, 83);
  out.mix(thump(130.0, 60.0, 0.15).render(), 0.0, 0.6);
  return out;
}

// The squeak drops while the bubble mixed under it rises, which ties a minion's hit to the balls'
// pops. bubble returns finished samples, so it needs no render call.
SampleBuffer minionHit() {
  SampleBuffer out;
  out.mix(Tone{.wave = Waveform::Square,
               .pitch = {1250.0, 480.0, 0.16},
               .envelope = {.attack = 0.002, .decay = 0.2, .curve = 1.5},
               .pulseWidth = 0.3,
               .vibratoHz = 30.0,
               .vibratoSemitones = 2.0,
               .filter = FilterMode::LowPass,
               .cutoff = {4500.0, 1500.0, 0.2}}
              .render(),
          0.0, 0.55);
  out.mix(bubble(300.0, 900.0, 0.08, 84), 0.0, 0.6);
  return out;
}

}  // namespace

std::vector<SoundRecipe> creatureSounds() {
  return {
      {"sfx/Quorl/quorlHitted", 0.85, quorlHitted}, {"sfx/balls/pop", 0.65, pop},
      {"sfx/balls/popSmall", 0.55, popSmall},       {"sfx/balls/popBig", 0.75, popBig},
      {"sfx/minion/minionHit", 0.7, minionHit},
  };
}

}  // namespace assetgen
