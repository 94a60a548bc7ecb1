/*
 * Checks how a camera converts points between the world, the screen and its viewport, and which
 * cameras the engine reports as main and as drawing. The fixture sets the screen to 1280 x 720
 * before a test adds its cameras, and the expected pixels are worked out from that size. The third
 * coordinate of a converted point is its distance in front of the camera in world units, which is
 * what lets a point go to the screen and come back.
 */
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

class CameraTest : public testing::EngineTest {
 protected:
  CameraTest() { Screen::setSize(1280, 720); }

  Camera& camera(glm::vec3 position, const std::string& tag = "MainCamera") {
    GameObject& object = make("Camera");
    object.setTag(tag);
    object.transform().setPosition(position);
    return object.AddComponent<Camera>();
  }
};

void expectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

TEST_F(CameraTest, ConversionsUseTheViewportAndRoundTrip) {
  Camera& cam = camera({10, -3, -10});
  cam.orthographicSize = 5;
  cam.viewport = Rect{0.25f, 0, 0.5f, 1};
  EXPECT_EQ(cam.pixelRect(), (Rect{320, 0, 640, 720}));
  EXPECT_EQ(cam.pixelWidth(), 640);
  // The orthographic size is half the view's height, and the width follows the viewport's own 640
  // x 720 pixels, not the whole screen: 5 * 640 / 720 = 4.44 units.
  const float halfWidth = 5.0f * 640 / 720;

  // The centre of the view, seven units in front of the camera.
  expectNear(cam.WorldToScreenPoint({10, -3, -3}), {640, 360, 7});
  expectNear(cam.WorldToViewportPoint({10, -3, -3}), {0.5f, 0.5f, 7});
  // The top-right corner of the view is the top-right pixel of the viewport.
  expectNear(cam.WorldToScreenPoint({10 + halfWidth, 2, 0}), {960, 720, 10});
  expectNear(cam.ScreenToWorldPoint({320, 0, 10}), {10 - halfWidth, -8, 0});
  // Viewport y = 0 is the lower edge, -3 - 5 = -8, and a depth of 1 from a camera at z = -10 gives
  // z = -9.
  expectNear(cam.ViewportToWorldPoint({1, 0, 1}), {10 + halfWidth, -8, -9});

  for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(13.5f, -7, 4), glm::vec3(-40, 22, -9)}) {
    expectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p)), p);
    expectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(p)), p);
  }
  // The view's box is flat: both corners lie in the camera's own plane, z = -10.
  const Bounds view = cam.viewBounds();
  expectNear(view.min(), {10 - halfWidth, -8, -10});
  expectNear(view.max(), {10 + halfWidth, 2, -10});
}

TEST_F(CameraTest, ACameraTurnedAroundSeesTheWorldMirrored) {
  Camera& cam = camera({0, 0, 10});
  // The default view is 10 units tall on 720 pixels, so one unit is 72 pixels.
  cam.transform().setEulerAngles({0, 180, 0});
  // Looking towards -z, world +x is on the left of the screen.
  expectNear(cam.WorldToScreenPoint({1, 0, 0}), {640 - 72, 360, 10});
  expectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint({3, 2, -1})), {3, 2, -1});
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& other = camera({0, 0, 0}, "Untagged");
  Camera& off = camera({0, 0, 0});
  off.setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& main = camera({0, 0, 0});
  EXPECT_EQ(Camera::main(), &main);
  main.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);

  other.depth = 2;
  off.setEnabled(true);
  // The list is sorted by depth, not by creation, so the later "off" comes before "other" at depth
  // 2. The camera on the inactive object is left out.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&off, &other}));
}

TEST_F(CameraTest, ACollapsedViewportStaysFinite) {
  Camera& cam = camera({0, 0, 0});
  // A viewport without width or height leaves zero pixels to divide by when a screen point is
  // converted.
  cam.viewport = Rect{0.5f, 0.5f, 0, 0};
  const glm::vec3 p = cam.ScreenToWorldPoint({100, 100, 0});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace zapt
