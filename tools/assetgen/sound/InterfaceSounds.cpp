// Menu buttons, the countdown, combo blips and the jingles of the result board.
#include "Phrase.hpp"
#include "SoundParts.hpp"
#include "SoundRecipes.hpp"

namespace assetgen {
namespace {

// The pitch reaches its target halfway and holds there while the level and the filter keep
// falling. The button's blip, for example, moves from 1800 to 1200 Hz in the first 0.025 s of
// 0.05.
Tone blip(double fromHz, double toHz, double seconds, double pulseWidth = 0.5) {
  return Tone{.wave = Waveform::Square,
              .pitch = {fromHz, toHz, seconds * 0.5},
              .envelope = {.attack = 0.001, .decay = seconds, .curve = 1.8},
              .pulseWidth = pulseWidth,
              .filter = FilterMode::LowPass,
              .cutoff = {5000.0, 2500.0, seconds}};
}

SampleBuffer button() {
  SampleBuffer out = blip(1800.0, 1200.0, 0.05).render();
  out.mix(
      Tone{.wave = Waveform::Sine, .pitch = {900.0, 900.0, 0.0}, .envelope = {.attack = 0.001, .decay = 0.06}}
          .render(),
      0.0, 0.5);
  return out;
}

SampleBuffer back() { return blip(1100.0, 650.0, 0.08).render(); }

SampleBuffer locked() {
  SampleBuffer out;
  const Tone buzz{
      .wave = Waveform::Square,
      .pitch = {150.0, 140.0, 0.1},
      .envelope = {.attack = 0.003, .decay = 0.02, .sustain = 0.7, .sustainTime = 0.06, .release = 0.03},
      .filter = FilterMode::LowPass,
      .cutoff = {1800.0, 1800.0, 0.0}};
  out.mix(buzz.render(), 0.0);
  // Each buzz lasts 0.113 s, so starting the second at 0.14 s leaves a short gap and the two stay
  // distinct.
  out.mix(buzz.render(), 0.14);
  return out;
}

// At 600 beats a minute a beat is 0.1 s, so the second note starts 0.1 s after the first. The
// voice sets no pitch because the phrase's keys supply it.
SampleBuffer twoTone(double firstKey, double secondKey) {
  const Tone voice{.wave = Waveform::Triangle,
                   .envelope = {.attack = 0.002, .decay = 0.03, .sustain = 0.6, .release = 0.06}};
  return renderPhrase(voice, {{firstKey, 0, 1}, {secondKey, 1, 1}}, 600.0);
}

// Pause falls a fifth and resume climbs back over the same two keys, so they sound like a pair.
SampleBuffer pause() { return twoTone(91, 84); }
SampleBuffer resume() { return twoTone(84, 91); }

// `hold` is only the sustained part; attack, decay and release add 0.112 s. The countdown tick
// therefore lasts 0.192 s and the go signal, an octave higher, 0.462 s. The second layer doubles
// the tone an octave up to brighten it.
SampleBuffer beep(double hz, double hold) {
  SampleBuffer out;
  const Tone tone{
      .wave = Waveform::Square,
      .pitch = {hz, hz, 0.0},
      .envelope = {.attack = 0.002, .decay = 0.03, .sustain = 0.6, .sustainTime = hold, .release = 0.08},
      .pulseWidth = 0.5,
      .filter = FilterMode::LowPass,
      .cutoff = {4000.0, 4000.0, 0.0}};
  out.mix(tone.render(), 0.0, 0.6);
  out.mix(tone.at(hz * 2.0).render(), 0.0, 0.2);
  return out;
}

SampleBuffer countdownTick() { return beep(880.0, 0.08); }
SampleBuffer countdownGo() { return beep(1760.0, 0.35); }

SampleBuffer transition() {
  Tone rush = noiseBurst(0.5, {500.0, 4500.0, 0.3}, 201, FilterMode::BandPass, 1.6);
  // Rises for 0.15 s and falls for 0.35 s, filling the 0.5 s of the burst with a swell rather than
  // a hit.
  rush.envelope = {.attack = 0.15, .decay = 0.35, .curve = 1.5};
  return rush.render();
}

// Keys 84 and 91, 0.05 s apart. The bell comes in with the second note and an octave above it, as
// a sparkle on top.
SampleBuffer combo() {
  SampleBuffer out = arpeggio(blip(1000.0, 1060.0, 0.09, 0.25), 84, {0, 7}, 0.05);
  out.mix(bell(midiToHz(103), 0.25).render(), 0.05, 0.3);
  return out;
}

// The three voices shared by the jingles. They carry no pitch, and being constant they must be
// copied before a jingle changes one, as defeat does.
const Tone LEAD{.wave = Waveform::Square,
                .envelope = {.attack = 0.004, .decay = 0.08, .sustain = 0.55, .release = 0.12},
                .pulseWidth = 0.25,
                .vibratoHz = 5.5,
                .vibratoSemitones = 0.12,
                .filter = FilterMode::LowPass,
                .cutoff = {4500.0, 4500.0, 0.0}};
const Tone BASS{.wave = Waveform::Triangle,
                .envelope = {.attack = 0.004, .decay = 0.1, .sustain = 0.8, .release = 0.1}};
const Tone PAD{.wave = Waveform::Saw,
               .envelope = {.attack = 0.03, .decay = 0.3, .sustain = 0.6, .release = 0.5},
               .filter = FilterMode::LowPass,
               .cutoff = {2500.0, 1200.0, 1.0}};

// A drum hit on each beat of the fanfare: a snare's noise over a timpani's thump.
SampleBuffer drumBeat(double seconds, std::uint32_t seed) {
  SampleBuffer out = noiseBurst(0.12, {6000.0, 1500.0, 0.1}, seed, FilterMode::BandPass, 0.8).render();
  out.mix(thump(180.0, 90.0, 0.15).render(), 0.0, 0.6);
  SampleBuffer bar;
  // The step of 0.375 s is one beat at 160 a minute, the tempo of victory, and has to change with
  // it. The end is exclusive: 1.5 s gives hits at 0, 0.375, 0.75 and 1.125, leaving the final
  // chord clear.
  for (double at = 0.0; at < seconds; at += 0.375) bar.mix(out, at, 0.5);
  return bar;
}

// Notes are key, start and length in beats. The tune opens with a triplet and climbs to its top
// note on beat 4, which is 1.5 s at this tempo. The bass, the C major pad and the soft explosion
// all land there, so the explosion's time must follow the tempo.
SampleBuffer victory() {
  constexpr double tempo = 160.0;
  SampleBuffer out = renderPhrase(LEAD,
                                  {{67, 0, 0.33},
                                   {72, 0.33, 0.33},
                                   {76, 0.67, 0.33},
                                   {79, 1, 1},
                                   {76, 2, 0.5},
                                   {79, 2.5, 0.5},
                                   {81, 3, 0.5},
                                   {79, 3.5, 0.5},
                                   {84, 4, 3}},
                                  tempo);
  out.mix(renderPhrase(BASS, {{48, 0, 1}, {43, 1, 1}, {45, 2, 1}, {41, 3, 1}, {48, 4, 3}}, tempo), 0.0, 0.9);
  out.mix(renderPhrase(PAD, {{72, 4, 3}, {76, 4, 3}, {79, 4, 3}}, tempo), 0.0, 0.25);
  out.mix(drumBeat(1.5, 211), 0.0, 1.0);
  out.mix(explosion(0.5, 0.2, 212), 1.5, 0.3);
  return out;
}

// Lead and bass slide down in parallel semitones and settle on beat 3, where the pad turns them
// into an A minor chord.
SampleBuffer defeat() {
  constexpr double tempo = 110.0;
  Tone sad = LEAD;
  // Changes the copy only; the deeper vibrato makes the lead waver without touching the other
  // jingles.
  sad.vibratoSemitones = 0.35;
  SampleBuffer out = renderPhrase(sad, {{67, 0, 1}, {66, 1, 1}, {65, 1.99, 1}, {64, 3, 3}}, tempo);
  out.mix(renderPhrase(BASS, {{48, 0, 1}, {47, 1, 1}, {46, 2, 1}, {45, 3, 3}}, tempo), 0.0, 0.9);
  out.mix(renderPhrase(PAD, {{57, 3, 3}, {60, 3, 3}}, tempo), 0.0, 0.25);
  return out;
}

// A short climb up the C major chord that arrives on beat 1.5, half a second in, together with the
// pad and the second bass note.
SampleBuffer ready() {
  constexpr double tempo = 180.0;
  SampleBuffer out = renderPhrase(LEAD, {{72, 0, 0.5}, {76, 0.5, 0.5}, {79, 1, 0.5}, {84, 1.5, 2}}, tempo);
  out.mix(renderPhrase(BASS, {{48, 0, 1.5}, {43, 1.5, 2}}, tempo), 0.0, 0.9);
  out.mix(renderPhrase(PAD, {{72, 1.5, 2}, {76, 1.5, 2}, {79, 1.5, 2}}, tempo), 0.0, 0.25);
  return out;
}

}  // namespace

// The peaks set the order of loudness: the jingles, at 0.8 and up, stand above the menu sounds,
// which stay at 0.7 or less.
std::vector<SoundRecipe> interfaceSounds() {
  return {
      {"sfx/ui/button", 0.55, button},
      {"sfx/ui/back", 0.5, back},
      {"sfx/ui/locked", 0.5, locked},
      {"sfx/ui/pause", 0.5, pause},
      {"sfx/ui/resume", 0.5, resume},
      {"sfx/ui/countdownTick", 0.6, countdownTick},
      {"sfx/ui/countdownGo", 0.7, countdownGo},
      {"sfx/ui/transition", 0.5, transition},
      {"sfx/ui/combo", 0.6, combo},
      {"sfx/jingle/victory", 0.85, victory},
      {"sfx/jingle/defeat", 0.8, defeat},
      {"sfx/jingle/ready", 0.8, ready},
  };
}

}  // namespace assetgen
