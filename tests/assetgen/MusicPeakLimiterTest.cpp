#include <gtest/gtest.h>

#include <cmath>

#include "sound/PeakLimiter.hpp"

namespace assetgen {
namespace {

// A half-scale hum, a little different on each side.
StereoAudio hum(std::size_t frames) {
  StereoAudio audio;
  for (std::size_t i = 0; i < frames; ++i) {
    const float x = 0.5f * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
    audio.left.push_back(x);
    audio.right.push_back(-x);
  }
  return audio;
}

// The hum with one spike to 1.6 on the left at `spikeAt`.
StereoAudio humWithSpike(std::size_t frames, std::size_t spikeAt) {
  StereoAudio audio = hum(frames);
  audio.left[spikeAt] = 1.6f;
  return audio;
}

// The gain the limiter applied at each frame, read back from the unchanged right channel.
std::vector<float> gainOf(const StereoAudio& before, const StereoAudio& after) {
  std::vector<float> gain;
  for (std::size_t i = 0; i < before.frames(); ++i)
    gain.push_back(std::fabs(before.right[i]) > 1e-3f ? after.right[i] / before.right[i] : NAN);
  return gain;
}

const PeakLimiter LIMITER(0.9f, 0.002, 0.05);  // about 88 frames down, 2205 back up

TEST(PeakLimiter, HoldsEveryFrameUnderTheCeiling) {
  StereoAudio audio = humWithSpike(20000, 10000);
  LIMITER.apply(audio, false);
  EXPECT_LE(audio.peak(), 0.9 + 1e-6);
  EXPECT_NEAR(audio.left[10000], 0.9f, 1e-6);
}

TEST(PeakLimiter, LeavesAudioUnderTheCeilingAlone) {
  const StereoAudio quiet = hum(5000);
  StereoAudio limited = quiet;
  LIMITER.apply(limited, true);
  EXPECT_EQ(limited.left, quiet.left);
  EXPECT_EQ(limited.right, quiet.right);
}

TEST(PeakLimiter, RampsTheGainDownBeforeAPeakAndSlowlyBackAfter) {
  const StereoAudio before = humWithSpike(20000, 10000);
  StereoAudio after = before;
  LIMITER.apply(after, false);
  const std::vector<float> gain = gainOf(before, after);
  EXPECT_NEAR(gain[9990], 0.9f / 1.6f + 10.0f / 88.2f, 0.02f);      // already on its way down
  EXPECT_NEAR(gain[9800], 1.0f, 1e-6f);                             // untouched well before
  EXPECT_NEAR(gain[10500], 0.9f / 1.6f + 500.0f / 2205.0f, 0.02f);  // still recovering after
  EXPECT_NEAR(gain[12000], 1.0f, 1e-6f);
}

TEST(PeakLimiter, OnALoopTheGainMeetsItselfAtTheSeam) {
  const StereoAudio before = humWithSpike(20000, 0);
  StereoAudio after = before;
  LIMITER.apply(after, true);
  const std::vector<float> gain = gainOf(before, after);
  // The dip before the spike at the start is already under way at the end of the loop.
  EXPECT_LT(gain[19980], 0.9f);
  EXPECT_LT(std::fabs(after.left[0]), 0.9f + 1e-6f);
}

}  // namespace
}  // namespace assetgen
