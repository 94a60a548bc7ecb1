/*
 * While allowed and Space is held, every frame draws a new bar width and narrows the camera's
 * viewport by it on both sides.
 */
#include "game/presentation/TestingCameraResolution.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/ClassWide.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/services/Random.hpp"

using namespace zapt;

void TestingCameraResolution::Start() { cam = GetComponent<Camera>(); }

void TestingCameraResolution::Update() {
  if (!allowed || !cam || !Input::GetKey(Key::Space)) return;
  const float bar = Random::Range(0.0f, MOST_BAR);
  // A bar of 0.2 leaves a width of 0.6; releasing Space keeps the last viewport.
  cam->viewport = Rect{bar, 0, 1 - 2 * bar, 1};
}

ZAPT_CLASS_WIDE(TestingCameraResolution::allowed);
ZAPT_COMPONENT(TestingCameraResolution);
