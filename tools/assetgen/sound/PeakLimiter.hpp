#pragma once
// Keeps a track's peaks under a ceiling so it can be brought up to a common loudness: the gain dips
// smoothly just before each peak that would cross the ceiling and recovers slowly after it. Both
// channels share one gain, so the stereo image holds still.
#include "StereoAudio.hpp"

namespace assetgen {

class PeakLimiter {
 public:
  PeakLimiter(float ceiling, double attackSeconds, double releaseSeconds);

  // With `looping`, the gain curve wraps round, so the end and the start meet at the same gain.
  void apply(StereoAudio& audio, bool looping) const;

 private:
  float ceiling_;
  float attackStep_;   // the most the gain may fall per frame, walking backwards from a peak
  float releaseStep_;  // the most it may rise per frame after one
};

}  // namespace assetgen
