#pragma once
#include <string>

namespace Combos {

// Counts a chain of hits, each landing less than `intervalTime` seconds after the one before.
class ContinuosHit {
 public:
  explicit ContinuosHit(float newIntervalTime);

  // True when the hit at `hitTime` (game time) extends the chain; false when it starts a new one.
  bool evaluate(double hitTime);
  // "Combo x3" for a chain of three.
  std::string message() const;

  double LastHitTime() const { return lastHitTime; }
  void setLastHitTime(double value) { lastHitTime = value; }
  int ContinuosHitCounter() const { return continuosHitCounter; }
  void setContinuosHitCounter(int value) { continuosHitCounter = value; }
  int MaxContinuosHit() const { return maxContinuosHit; }
  void setMaxContinuosHit(int value) { maxContinuosHit = value; }
  float IntervalTime() const { return intervalTime; }
  void setIntervalTime(float value) { intervalTime = value; }

 private:
  double lastHitTime = 0;
  int continuosHitCounter = 0;
  int maxContinuosHit = 0;
  float intervalTime;
};

}  // namespace Combos
