/*
 * Checks that a bullet controller puts one bullet into flight by itself, moves it at a fixed step
 * per frame, and takes it along when it is destroyed.
 */
#include "engine/services/LogCapture.hpp"
#include "game/weapons/BulletController.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class BulletControllerTest : public GameTest {
 protected:
  static GameObject* flown() { return GameObject::Find("bala(Clone)"); }
};

TEST_F(BulletControllerTest, FliesACopyOfTheBulletTemplateFourTenthsAFrame) {
  LogCapture log;
  GameObject& controller = make("Gun");
  controller.AddComponent<BulletController>();
  tick();
  GameObject* bullet = flown();
  ASSERT_NE(bullet, nullptr);
  EXPECT_TRUE(log.contains("CreaBola"));
  EXPECT_EQ(bullet->tag(), "Flecha");
  // Measured after the first frame, so that only the ten counted steps remain: 10 * 0.4 = 4.
  const float start = bullet->transform().position().y;
  tick(10);
  EXPECT_NEAR(bullet->transform().position().y - start, 4, 1e-4);
  EXPECT_EQ(controller.transform().position().y, 0);
}

TEST_F(BulletControllerTest, ItsBulletGoesWithIt) {
  GameObject& controller = make("Gun");
  controller.AddComponent<BulletController>();
  tick();
  // A Ref turns false once its object is destroyed, which a plain pointer could not show.
  Ref<GameObject> bullet = flown();
  ASSERT_TRUE(bullet);
  Destroy(&controller);
  tick();
  EXPECT_FALSE(bullet);
}

}  // namespace
}  // namespace zapt::testing
