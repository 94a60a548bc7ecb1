/*
 * Checks that the gun fires on the press of Z and not while the key is held. Key events are fed to
 * the input module between frames, and the copies of the bullet in the scene are counted.
 */
#include "engine/content/Resources.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/services/LogCapture.hpp"
#include "game/weapons/WeaponController.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class WeaponControllerTest : public GameTest {
 protected:
  InputEvents& keys() { return engine().module<InputModule>()->events(); }
  static int shotsFired() {
    // Counts bullets still in the scene, so it equals the shots fired only while none has been
    // destroyed.
    int count = 0;
    for (GameObject* object : Scene::current()->objects()) count += object->name() == "balaPeque(Clone)";
    return count;
  }
};

TEST_F(WeaponControllerTest, EachPressOfZFiresOneCopyOfItsBulletWhereTheGunStands) {
  GameObject& gun = make("Gun");
  gun.transform().setPosition({3, -4, -10});
  gun.AddComponent<WeaponController>().bullet = Resources::Load<GameObject>("balaPeque");
  LogCapture log;
  tick();
  keys().keyDown(Key::Z);
  tick();
  ASSERT_EQ(shotsFired(), 1);
  EXPECT_EQ(GameObject::Find("balaPeque(Clone)")->transform().position(), glm::vec3(3, -4, -10));
  EXPECT_TRUE(log.contains("balaPeque(Clone)"));
  // Held down, it fires no more.
  tick(30);
  EXPECT_EQ(shotsFired(), 1);
  // The release gets a frame of its own, so that the next keyDown is seen as a new press.
  keys().keyUp(Key::Z);
  tick();
  keys().keyDown(Key::Z);
  tick();
  EXPECT_EQ(shotsFired(), 2);
}

}  // namespace
}  // namespace zapt::testing
