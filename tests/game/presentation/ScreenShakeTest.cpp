/*
 * Measures the screen shake through the camera's drawOffset, which displaces the picture while the
 * camera's transform and its world-to-screen results stay put. The fixture sets up a still camera,
 * a kick starts the shake, and strongestOver runs frames and keeps the largest offset it saw.
 */
#include <glm/geometric.hpp>

#include "engine/render/Camera.hpp"
#include "game/presentation/ScreenShake.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class ScreenShakeTest : public GameTest {
 protected:
  ScreenShakeTest() {
    GameObject& o = make("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition({-1.6f, 0, -30});
    camera = &o.AddComponent<Camera>();
    tick();
  }
  // The largest drawing offset seen over `frames` frames; the camera must not move meanwhile.
  float strongestOver(int frames) {
    float most = 0;
    for (int i = 0; i < frames; ++i) {
      tick();
      most = std::max(most, glm::length(camera->drawOffset));
      EXPECT_EQ(camera->transform().position(), glm::vec3(-1.6f, 0, -30));
    }
    return most;
  }

  Camera* camera;
};

TEST_F(ScreenShakeTest, AKickShakesThePictureAndSettlesWithoutMovingTheCamera) {
  const glm::vec3 screenBefore = camera->WorldToScreenPoint({3, 4, 0});
  ScreenShake::kick(ScreenShake::DEATH);
  const float most = strongestOver(6);
  EXPECT_GT(most, 1);
  EXPECT_LE(most, ScreenShake::DEATH);
  EXPECT_EQ(camera->WorldToScreenPoint({3, 4, 0}), screenBefore);
  // With the six frames before, 36 frames or 0.6 s have passed since the kick, and the offset must
  // then be exactly zero, not merely small.
  strongestOver(30);
  EXPECT_EQ(camera->drawOffset, glm::vec2(0));
}

TEST_F(ScreenShakeTest, TheSettingTurnsItOff) {
  EXPECT_TRUE(ScreenShake::enabled());
  ScreenShake::setEnabled(false);
  ScreenShake::kick(ScreenShake::DEATH);
  EXPECT_EQ(strongestOver(10), 0);
  // A kick while the setting is off does not even leave a ScreenShake component on the camera.
  EXPECT_EQ(camera->GetComponent<ScreenShake>(), nullptr);
  ScreenShake::setEnabled(true);
  ScreenShake::kick(ScreenShake::HIT);
  EXPECT_GT(strongestOver(10), 0);
}

}  // namespace
}  // namespace zapt::testing
