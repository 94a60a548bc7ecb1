/*
 * Decides from the gap between two hits whether a chain goes on, and words its length for display.
 */
#include "game/score/ContinuosHit.hpp"

#include "engine/core/GameTime.hpp"

namespace Combos {

ContinuosHit::ContinuosHit(float newIntervalTime) : intervalTime(newIntervalTime) {}

// With an interval of 2, hits at 10, 11.5 and 14 count 1, 2, then 1 again, as the last gap is 2.5.
bool ContinuosHit::evaluate(double hitTime) {
  if (zapt::GameTime::before(hitTime - lastHitTime, intervalTime)) {
    ++continuosHitCounter;
    if (continuosHitCounter > maxContinuosHit) maxContinuosHit = continuosHitCounter;
    lastHitTime = hitTime;
    return true;
  }
  continuosHitCounter = 1;
  lastHitTime = hitTime;
  return false;
}

std::string ContinuosHit::message() const { return "Combo x" + std::to_string(continuosHitCounter); }

}  // namespace Combos
