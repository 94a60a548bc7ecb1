#pragma once
#include "engine/core/Component.hpp"

// The time stop's countdown image: full when a time stop begins, empty when it ends.
class stoptimeleftscript : public zapt::Component {
 public:
  static constexpr double STEP = 0.1;

  void Start() override;

  void startTimer(float duration);
  zapt::Sequence timerThread(float duration);

  // The fill amount last given to the image.
  float fillImage() const { return fill_image; }

 private:
  void applyFill(float amount);

  float fill_image = 0;
};
