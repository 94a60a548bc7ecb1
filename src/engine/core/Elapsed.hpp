#pragma once

namespace zapt {

// Frame times summed into a float timer drift by a few millionths of a second over several
// seconds, either way. A timer counts as past its limit only once it is past it by more than that
// drift, so "more than 7 s" at 60 frames a second fires on frame 421, never on frame 420.
inline constexpr double kTimerDrift = 1e-4;

inline bool longerThan(double elapsed, double limit) { return elapsed > limit + kTimerDrift; }
// The other way round: "less than 3.4 s" holds up to frame 203 and no longer.
inline bool shorterThan(double elapsed, double limit) { return elapsed < limit - kTimerDrift; }

}  // namespace zapt
