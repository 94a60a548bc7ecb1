#include "Ramp.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

double Ramp::at(double t) const {
  if (time <= 0.0 || t >= time) return to;
  const double u = std::max(0.0, t) / time;
  // An exponential glide needs both ends on the same side of zero; anything else glides linearly.
  if (linear || from * to <= 0.0) return from + (to - from) * u;
  return from * std::pow(to / from, u);
}

}  // namespace assetgen
