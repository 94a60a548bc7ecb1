#pragma once
// A value gliding from `from` to `to` over `time` seconds and staying there: pitch sweeps and filter
// sweeps. Exponential glides (the default) sound even to the ear, because pitch is heard in ratios.

namespace assetgen {

struct Ramp {
  double from = 440.0;
  double to = 440.0;
  double time = 0.0;
  bool linear = false;

  double at(double t) const;
};

}  // namespace assetgen
