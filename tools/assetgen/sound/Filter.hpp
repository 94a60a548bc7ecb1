#pragma once
// A state-variable filter (the trapezoidal form), stable under fast cutoff sweeps, which is what
// most of the effects do with it.

namespace assetgen {

enum class FilterMode { Off, LowPass, HighPass, BandPass };

class Filter {
 public:
  Filter(FilterMode mode, double resonance);

  // Filters one sample with the cutoff at `cutoffHz` (kept below the Nyquist limit).
  double process(double x, double cutoffHz);

 private:
  FilterMode mode_;
  double damping_;
  double s1_ = 0.0;
  double s2_ = 0.0;
};

}  // namespace assetgen
