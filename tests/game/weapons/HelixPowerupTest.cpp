/*
 * Checks the pick-up that opens a helix above the hero. A box tagged "Player" takes the hero's
 * place, the pick-up is set above it and reaches it within the frames that follow, and the tests
 * count the helixes in the scene. The same drop onto an ordinary wall must open none.
 */
#include <glm/gtc/quaternion.hpp>

#include "../balls/BallScene.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "game/weapons/helix.hpp"

namespace zapt::testing {
namespace {

class HelixPowerupTest : public BallScene {
 protected:
  std::vector<GameObject*> helixes() const {
    std::vector<GameObject*> found;
    for (GameObject* o : Scene::current()->objects()) {
      // Objects already marked for destruction can still be in the scene's list, so they are left
      // out of the count.
      if (o->GetComponent<helix>() && !o->destroying()) found.push_back(o);
    }
    return found;
  }
  // A stand-in for the hero: a solid box tagged "Player", a little turned, as the hero is.
  GameObject& hero(glm::vec2 at) {
    GameObject& h = make("Quorl");
    h.setTag("Player");
    h.transform().setPosition({at, -10});
    // The ten-degree turn gives the rotation check below something to find; an upright hero would
    // also match a helix that ignored his rotation.
    h.transform().setRotation(glm::quat(glm::radians(glm::vec3(0, 0, 10))));
    h.AddComponent<BoxCollider2D>().setSize({2, 5});
    return h;
  }
  GameObject& pickUpAbove(const GameObject& on) {
    const glm::vec3 at = on.transform().position();
    return *Instantiate(*Resources::Load<GameObject>("Item_Helix"), {at.x, at.y + 4, -10},
                        glm::quat(1, 0, 0, 0));
  }
};

TEST_F(HelixPowerupTest, EachTouchOfTheHeroOpensAHelixElevenUnitsAboveHim) {
  GameObject& quorl = hero({3, -9});
  Ref<GameObject> item = &pickUpAbove(quorl);
  tick(40);
  ASSERT_EQ(helixes().size(), 1u) << "the first touch";
  const GameObject& shot = *helixes()[0];
  EXPECT_EQ(shot.name(), "HelixJ(Clone)");
  EXPECT_FLOAT_EQ(shot.transform().position().x, 3);
  // The hero stands at -9, and -9 + 11 = 2.
  EXPECT_FLOAT_EQ(shot.transform().position().y, 2);
  EXPECT_FLOAT_EQ(shot.transform().position().z, -10);
  // The dot product of two unit quaternions is 1 when they hold the same rotation.
  EXPECT_NEAR(glm::dot(shot.transform().rotation(), quorl.transform().rotation()), 1, 1e-5);
  ASSERT_TRUE(item) << "the pick-up stays for more";

  // Lifting the pick-up clear of the hero ends the first contact, so that coming down again counts
  // as a new touch.
  item->transform().setPosition({3, -4, -10});
  tick(40);
  EXPECT_EQ(helixes().size(), 2u) << "the second touch";
}

TEST_F(HelixPowerupTest, OnlyTheHeroOpensOne) {
  GameObject& floor = wall({3, -12}, {6, 1});
  pickUpAbove(floor);
  tick(60);
  EXPECT_TRUE(helixes().empty());
}

}  // namespace
}  // namespace zapt::testing
