#pragma once
#include "engine/core/Component.hpp"

// The time stop's countdown image: full when a time stop begins, empty when it ends.
class stoptimeleftscript : public zapt::Component {
 public:
  static constexpr double STEP = 0.1;
  // Each whole second left from this many on ticks, so the end is heard coming.
  static constexpr int TICKING_SECONDS = 2;
  static constexpr const char* TICK_SOUND = "sfx/ui/countdownTick";

  void Start() override;

  void startTimer(float duration);
  zapt::Sequence timerThread(float duration);

  // The fill amount last given to the image.
  float fillImage() const { return fill_image; }

 private:
  void applyFill(float amount);
  // Ticks when the whole seconds left have dropped to a ticking one since `shown`.
  static void tick(double left, int& shown);

  float fill_image = 0;
};
