/*
 * Checks the sound synthesis parts by running them sample by sample and measuring what comes out:
 * levels, zero crossings, mean, peak and RMS. Envelopes and ramps are asked for a value at a time
 * in seconds, while oscillators and filters carry state from one sample to the next, so each
 * measurement starts with a fresh one. The later tests work on whole buffers, and on tones that
 * join a waveform, a pitch ramp and an envelope into one rendered buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sound/Envelope.hpp"
#include "sound/Filter.hpp"
#include "sound/Oscillator.hpp"
#include "sound/Ramp.hpp"
#include "sound/SampleBuffer.hpp"
#include "sound/Tone.hpp"

namespace assetgen {
namespace {

// Seconds from one sample to the next; multiplying a sample index by it gives the time that
// envelopes and ramps expect.
constexpr double STEP = 1.0 / SampleBuffer::SAMPLE_RATE;

struct EnvelopeCase {
  const char* name;
  Envelope envelope;
  double top;  // the level once the attack is over
};

class EnvelopeShapes : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeShapes, RisesToFullLevelStaysInRangeAndEndsOnZero) {
  const Envelope& e = GetParam().envelope;
  // The middle of the hold keeps clear of both its edges. With no hold this is the very moment the
  // attack ends, so the pluck must already be at 1.0 at 0.002 s.
  EXPECT_DOUBLE_EQ(e.level(e.attack + e.hold * 0.5), GetParam().top);
  // Compared exactly: the level at the end and before the start has to be a true zero, not merely
  // a small number.
  EXPECT_EQ(e.level(e.length()), 0.0);
  EXPECT_EQ(e.level(-0.001), 0.0);
  // Starting from 1.0 also caps the first level checked. The 1e-12 below leaves room for rounding
  // while the sustain stays flat.
  double previous = 1.0;
  for (double t = e.attack + e.hold; t < e.length(); t += STEP) {
    const double level = e.level(t);
    ASSERT_GE(level, 0.0) << "at " << t;
    ASSERT_LE(level, previous + 1e-12) << "rises again at " << t;
    previous = level;
  }
  // The last sample before the end is already near silence, so a clip cut there does not click.
  EXPECT_LT(e.level(e.length() - STEP), 0.01);
}

// The lambda makes each case's name the suffix of its test, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, EnvelopeShapes,
    ::testing::Values(
        EnvelopeCase{"pluck", {.attack = 0.002, .decay = 0.3}, 1.0},
        EnvelopeCase{
            "held", {.attack = 0.01, .decay = 0.1, .sustain = 0.6, .sustainTime = 0.2, .release = 0.3}, 1.0},
        EnvelopeCase{"instant", {.attack = 0.0, .hold = 0.05, .decay = 0.0, .release = 0.2}, 1.0},
        // No attack or decay: it opens straight at the sustain level.
        EnvelopeCase{
            "organ",
            {.attack = 0.0, .decay = 0.0, .sustain = 0.8, .sustainTime = 0.1, .release = 0.1, .curve = 1.0},
            0.8}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Envelope, SustainsAtItsLevelBetweenDecayAndRelease) {
  const Envelope e{.attack = 0.01, .decay = 0.1, .sustain = 0.4, .sustainTime = 0.5, .release = 0.2};
  EXPECT_NEAR(e.level(0.005), 0.5, 1e-9);
  // The decay is over at 0.11 s and the release begins at 0.61 s, so 0.3 s lies well inside the
  // sustain.
  EXPECT_NEAR(e.level(0.3), 0.4, 1e-9);
  // 0.01 + 0.1 + 0.5 + 0.2 = 0.81; the hold is not set and must add nothing.
  EXPECT_NEAR(e.length(), 0.81, 1e-12);
}

TEST(Ramp, GlidesEvenlyInPitchThenHolds) {
  // 200 to 800 Hz spans two octaves, so the midpoint is one octave up, at 400 Hz; a straight line
  // in Hz would give 500.
  const Ramp sweep{.from = 200.0, .to = 800.0, .time = 1.0};
  EXPECT_NEAR(sweep.at(0.5), 400.0, 1e-9);  // halfway in time is halfway in octaves
  EXPECT_DOUBLE_EQ(sweep.at(2.0), 800.0);
  EXPECT_DOUBLE_EQ(sweep.at(-1.0), 200.0);
  // No frequency ratio leads from a negative value to a positive one, so this ramp has to run in a
  // straight line and pass zero halfway.
  const Ramp throughZero{.from = -1.0, .to = 1.0, .time = 1.0};
  EXPECT_NEAR(throughZero.at(0.5), 0.0, 1e-12);
}

// Runs one second of samples and counts sign changes, so the count is already a rate. Zero counts
// as positive, which keeps a sample of exactly zero from being counted twice on one crossing.
double zeroCrossingsPerSecond(Waveform wave, double hz) {
  Oscillator osc(wave, 0.5, 7);
  int crossings = 0;
  double previous = osc.next(hz);
  for (int i = 1; i < SampleBuffer::SAMPLE_RATE; ++i) {
    const double x = osc.next(hz);
    if ((previous < 0.0) != (x < 0.0)) ++crossings;
    previous = x;
  }
  return crossings;
}

class Waveforms : public ::testing::TestWithParam<Waveform> {};

TEST_P(Waveforms, CrossesZeroTwicePerCycle) {
  // 440 cycles with two crossings each make 880; the tolerance covers a crossing gained or lost at
  // either end of the second.
  EXPECT_NEAR(zeroCrossingsPerSecond(GetParam(), 440.0), 880.0, 2.0);
}

TEST_P(Waveforms, StaysNearFullScaleAndCentredThroughASweep) {
  Oscillator osc(GetParam(), 0.5, 7);
  const Ramp sweep{.from = 50.0, .to = 12000.0, .time = 1.0};
  double sum = 0.0;
  double peak = 0.0;
  for (int i = 0; i < SampleBuffer::SAMPLE_RATE; ++i) {
    // The pitch changes on every sample, so this also covers an oscillator whose frequency moves
    // in the middle of a cycle.
    const double x = osc.next(sweep.at(i * STEP));
    sum += x;
    peak = std::max(peak, std::fabs(x));
  }
  EXPECT_LE(peak, 1.3);  // PolyBLEP's ripple only
  EXPECT_GT(peak, 0.9);
  EXPECT_NEAR(sum / SampleBuffer::SAMPLE_RATE, 0.0, 0.05);
}

// Noise is left out: its values are random, so it has no cycle that crosses zero twice.
INSTANTIATE_TEST_SUITE_P(All, Waveforms,
                         ::testing::Values(Waveform::Sine, Waveform::Square, Waveform::Saw,
                                           Waveform::Triangle));

// A plain +1/-1 pulse of width 0.125 averages 0.125 - 0.875 = -0.75, so a mean near zero requires
// that offset to be taken out. At 441 Hz the second holds whole cycles, so no partial cycle tilts
// the sum.
TEST(Oscillator, NarrowPulsesStayCentred) {
  for (double width : {0.125, 0.25, 0.75}) {
    Oscillator pulse(Waveform::Square, width, 1);
    double sum = 0.0;
    for (int i = 0; i < SampleBuffer::SAMPLE_RATE; ++i) sum += pulse.next(441.0);
    EXPECT_NEAR(sum / SampleBuffer::SAMPLE_RATE, 0.0, 0.01) << width;
  }
}

TEST(Oscillator, NoiseRepeatsForItsSeedOnly) {
  auto firstSamples = [](std::uint32_t seed) {
    Oscillator noise(Waveform::Noise, 0.5, seed);
    std::vector<double> out;
    // At a frequency equal to the sample rate a period is one sample, so each call draws a new
    // value.
    for (int i = 0; i < 64; ++i) out.push_back(noise.next(SampleBuffer::SAMPLE_RATE));
    return out;
  };
  EXPECT_EQ(firstSamples(5), firstSamples(5));
  EXPECT_NE(firstSamples(5), firstSamples(6));
}

TEST(Oscillator, SlowNoiseHoldsEachValueForAPeriod) {
  Oscillator noise(Waveform::Noise, 0.5, 3);
  // A tenth of the sample rate gives periods of ten samples, so 1000 samples hold about 100
  // different values in a row.
  const double rate = SampleBuffer::SAMPLE_RATE / 10.0;
  int changes = 0;
  double previous = noise.next(rate);
  for (int i = 1; i < 1000; ++i) {
    const double x = noise.next(rate);
    if (x != previous) ++changes;
    previous = x;
  }
  EXPECT_NEAR(changes, 100, 1);
}

// RMS of a unit sine after the filter. It runs two halves of n samples and sums only the second,
// so the filter's start-up does not count; the sum is therefore divided by n, not 2n.
double rmsThrough(FilterMode mode, double cutoff, double hz) {
  Filter filter(mode, 0.707);
  double sum = 0.0;
  const int n = SampleBuffer::SAMPLE_RATE / 2;
  for (int i = 0; i < 2 * n; ++i) {
    const double y = filter.process(std::sin(2.0 * std::numbers::pi * hz * i * STEP), cutoff);
    if (i >= n) sum += y * y;  // past the settling
  }
  return std::sqrt(sum / n);
}

struct FilterCase {
  FilterMode mode;
  double hz;
  double lowest;
  double highest;
};

class FilterResponse : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponse, PassesOrStopsATone) {
  const FilterCase& c = GetParam();
  // The cutoff stays at 1000 Hz, so tones of 100 and 10000 Hz lie a decade to either side. At the
  // cutoff itself the band-pass gives 0.707 * 0.707 = 0.5, the middle of its allowed range.
  const double rms = rmsThrough(c.mode, 1000.0, c.hz);
  EXPECT_GE(rms, c.lowest);
  EXPECT_LE(rms, c.highest);
}

// A sine's RMS is 0.707; a second-order filter takes about 12 dB per octave off beyond its cutoff, and
// the band-pass peaks at its Q (0.707 here), so resonant sweeps ring louder as they narrow.
INSTANTIATE_TEST_SUITE_P(Modes, FilterResponse,
                         ::testing::Values(FilterCase{FilterMode::LowPass, 100.0, 0.69, 0.72},
                                           FilterCase{FilterMode::LowPass, 10000.0, 0.0, 0.01},
                                           FilterCase{FilterMode::HighPass, 10000.0, 0.69, 0.72},
                                           FilterCase{FilterMode::HighPass, 100.0, 0.0, 0.01},
                                           FilterCase{FilterMode::BandPass, 1000.0, 0.48, 0.52},
                                           FilterCase{FilterMode::BandPass, 10000.0, 0.0, 0.08},
                                           FilterCase{FilterMode::Off, 10000.0, 0.70, 0.71}));

TEST(SampleBuffer, MixGrowsToHoldALateLayer) {
  SampleBuffer a(0.01);
  SampleBuffer b(0.01);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = 0.5f;
  // The layer starts at 0.005 s and lasts 0.01 s, so the buffer has to reach 0.015 s. Its 0.5
  // samples at gain 2 end up as 1.0, and the first sample stays untouched.
  a.mix(b, 0.005, 2.0);
  ASSERT_EQ(a.size(), static_cast<std::size_t>(std::lround(0.015 * SampleBuffer::SAMPLE_RATE)));
  EXPECT_EQ(a[0], 0.0f);
  EXPECT_FLOAT_EQ(a[a.size() - 1], 1.0f);
}

TEST(SampleBuffer, NormalizeSetsThePeakAndLeavesSilenceAlone) {
  SampleBuffer loud =
      Tone{.wave = Waveform::Saw, .pitch = {}, .envelope = {.decay = 0.1}, .gain = 3.0}.render();
  // Samples above 1.0 must survive rendering, otherwise there would be nothing for normalize to
  // bring down.
  ASSERT_GT(loud.peak(), 1.0);
  loud.normalize(0.8);
  EXPECT_NEAR(loud.peak(), 0.8, 1e-6);
  // With a peak of zero the scale 0.8 / peak has no finite value, so a silent buffer must come
  // through unchanged.
  SampleBuffer silent(0.1);
  silent.normalize(0.8);
  EXPECT_EQ(silent.peak(), 0.0);
}

TEST(SampleBuffer, EchoAddsFadingRepeats) {
  SampleBuffer click(0.001);
  click[0] = 1.0f;
  // Both repeats fall beyond the 0.001 s clip, so the echo has to lengthen the buffer. Each repeat
  // is half the one before: 0.5, then 0.25.
  click.echo(0.01, 0.5, 2);
  const auto at = [&](double s) {
    return click[static_cast<std::size_t>(std::lround(s * SampleBuffer::SAMPLE_RATE))];
  };
  EXPECT_FLOAT_EQ(at(0.01), 0.5f);
  EXPECT_FLOAT_EQ(at(0.02), 0.25f);
}

TEST(Tone, LastsAsLongAsItsEnvelopeAndFollowsItsSweep) {
  const Tone chirp{.wave = Waveform::Sine,
                   .pitch = {1000.0, 250.0, 0.2},
                   .envelope = {.attack = 0.0, .hold = 0.2, .decay = 0.0}};
  const SampleBuffer out = chirp.render();
  EXPECT_EQ(out.size(), static_cast<std::size_t>(std::lround(0.2 * SampleBuffer::SAMPLE_RATE)));
  // Over the first and last hundredth of a second the pitch is near 1000 and 250 Hz.
  auto crossings = [&](std::size_t from) {
    int n = 0;
    // 441 samples are a hundredth of a second: 1000 Hz gives 10 cycles or 20 crossings, 250 Hz
    // gives 2.5 cycles or 5.
    for (std::size_t i = from + 1; i < from + 441; ++i) n += (out[i - 1] < 0.0f) != (out[i] < 0.0f);
    return n;
  };
  EXPECT_NEAR(crossings(0), 20, 2);
  // Starting 442 before the end keeps the last index read at size - 2, inside the buffer.
  EXPECT_NEAR(crossings(out.size() - 442), 5, 2);
}

TEST(Tone, MovedKeepsItsSweepRatio) {
  const Tone base{.pitch = {400.0, 100.0, 0.1}};
  // The start moves from 400 to 800 and the end keeps its quarter ratio, landing on 200. The base
  // is const, so the result is a separate tone.
  const Tone moved = base.at(800.0);
  EXPECT_DOUBLE_EQ(moved.pitch.from, 800.0);
  EXPECT_DOUBLE_EQ(moved.pitch.to, 200.0);
  EXPECT_NEAR(midiToHz(69), 440.0, 1e-12);
  // Twelve semitones above note 69 is one octave, which doubles 440 to 880.
  EXPECT_NEAR(midiToHz(81), 880.0, 1e-9);
}

}  // namespace
}  // namespace assetgen
