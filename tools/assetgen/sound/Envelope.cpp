#include "Envelope.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Fraction 0..1 of the way through a segment that starts at `begin` and lasts `span`.
double progress(double t, double begin, double span) {
  return span > 0.0 ? std::clamp((t - begin) / span, 0.0, 1.0) : 1.0;
}

}  // namespace

double Envelope::level(double t) const {
  if (t < 0.0 || t >= length()) return 0.0;
  if (t < attack) return t / attack;
  const double decayStart = attack + hold;
  if (t < decayStart) return 1.0;
  const double releaseStart = decayStart + decay + sustainTime;
  if (t < releaseStart) {
    const double falling = std::pow(1.0 - progress(t, decayStart, decay), curve);
    return sustain + (1.0 - sustain) * falling;
  }
  // With no sustain the decay already reached zero; the release then fades whatever is left.
  const double from = decay > 0.0 || sustainTime > 0.0 ? sustain : 1.0;
  return from * std::pow(1.0 - progress(t, releaseStart, release), curve);
}

}  // namespace assetgen
