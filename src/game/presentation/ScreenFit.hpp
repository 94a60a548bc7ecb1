#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Rect.hpp"

namespace zapt {
class Camera;
}  // namespace zapt

// Keeps the whole playfield in sight on any window. The camera's height in world units never
// changes, so the floor and the walls stay where the stage art draws them: a window wider than the
// playfield shows more scenery at the sides (the background's `scaler` stretches it there), and
// one narrower draws the playfield into a centred band, full width, with the frame camera's border
// above and below it instead of cutting the walls off.
class ScreenFit : public zapt::Component {
 public:
  // Width over height of the playfield (48 x 27 units in the stages).
  float playfieldAspect = 16.0f / 9.0f;

  void Start() override;
  void Update() override;

  // The camera's viewport for a window of the given width over height.
  static zapt::Rect viewportFor(float screenAspect, float playfieldAspect);

 private:
  void fit();

  zapt::Ref<zapt::Camera> cam;
};
