#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class Camera;
}  // namespace zapt

// A tool for trying other screen shapes: while Space is held its camera draws into a centred band
// of random width (bars of 0 to 30 % on each side). Space is the fire key, so it only acts in a run
// started with --try-screens; anywhere else it sits still.
class TestingCameraResolution : public zapt::Component {
 public:
  static constexpr float MOST_BAR = 0.3f;

  // Set by --try-screens.
  inline static bool allowed = false;

  void Start() override;
  void Update() override;

 private:
  zapt::Ref<zapt::Camera> cam;
};
