/*
 * Checks a component that narrows the camera's viewport to a random centred band while Space is
 * held, provided the run permits it. The fixture runs one frame first; the tests then send key
 * events and read the viewport back.
 */
#include "engine/input/InputEvents.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/Camera.hpp"
#include "game/presentation/TestingCameraResolution.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class TestingCameraResolutionTest : public EngineTest {
 protected:
  TestingCameraResolutionTest() {
    GameObject& eye = make("Main Camera");
    camera = &eye.AddComponent<Camera>();
    eye.AddComponent<TestingCameraResolution>();
    tick();
  }
  // One event is enough: the key counts as down until a keyUp is sent.
  void holdSpace() { engine().module<InputModule>()->events().keyDown(Key::Space); }
  Ref<Camera> camera;
};

TEST_F(TestingCameraResolutionTest, SitsStillUnlessTheRunAllowsIt) {
  holdSpace();
  tick(10);
  EXPECT_EQ(camera->viewport.x, 0);
  EXPECT_EQ(camera->viewport.width, 1);
}

TEST_F(TestingCameraResolutionTest, WhileSpaceIsHeldTheViewIsACentredBandOfRandomWidth) {
  TestingCameraResolution::allowed = true;
  holdSpace();
  float narrowest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    tick();
    const Rect v = camera->viewport;
    ASSERT_GE(v.x, 0);
    ASSERT_LE(v.x, TestingCameraResolution::MOST_BAR);
    // The bars on both sides are equal: with x = 0.1 the width is 0.8.
    EXPECT_FLOAT_EQ(v.width, 1 - 2 * v.x);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.height, 1);
    narrowest = std::min(narrowest, v.width);
  }
  // This takes at least one frame in sixty with a bar wider than 0.05.
  EXPECT_LT(narrowest, 0.9f) << "the bars change while the key stays down";
  const Rect last = camera->viewport;
  engine().module<InputModule>()->events().keyUp(Key::Space);
  tick(5);
  EXPECT_EQ(camera->viewport.x, last.x) << "releasing the key keeps the last band";
}

}  // namespace
}  // namespace zapt::testing
