/*
 * Fires the thorn volley prefab and follows its five thorns through straight flight, a burst on a
 * wall, flight with nothing to hit, and a hit on the hero. Thorns are held through Ref, which
 * reads false once the object is destroyed, so a test can tell a burst thorn from one still
 * flying. The hero's test runs on the player fixture and the others on the ball fixture, sharing
 * the free helpers.
 */
#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "../balls/BallScene.hpp"
#include "../player/PlayerScene.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "engine/services/LogCapture.hpp"
#include "game/bosses/pinchos.hpp"

namespace zapt::testing {
namespace {

constexpr const char* VOLLEY = "bosses/Pinchos";

GameObject& volleyAt(glm::vec2 at) {
  // The depth comes from the template, so a test chooses x and y alone.
  const GameObject& tmpl = *Resources::Load<GameObject>(VOLLEY);
  return *Instantiate(tmpl, {at, tmpl.transform().position().z}, glm::quat(1, 0, 0, 0));
}

std::vector<Ref<GameObject>> thornsOf(GameObject& volley) {
  std::vector<Ref<GameObject>> found;
  for (pinchos* thorn : volley.GetComponentsInChildren<pinchos>()) found.emplace_back(&thorn->gameObject());
  return found;
}

std::vector<GameObject*> bursts() {
  std::vector<GameObject*> found;
  for (GameObject* o : Scene::current()->objects()) {
    // A burst already on its way out is skipped, so one that is ending is not taken for a new one.
    if (o->name() == "PinchoExplota(Clone)" && !o->destroying()) found.push_back(o);
  }
  return found;
}

class pinchosTest : public BallScene {};

TEST_F(pinchosTest, TheVolleyFansOutDownwardsEachThornAFixedStepAFrame) {
  GameObject& volley = volleyAt({0, 2});
  const auto thorns = thornsOf(volley);
  ASSERT_EQ(thorns.size(), 5u);
  tick();
  for (const Ref<GameObject>& thorn : thorns) {
    const auto& flight = *thorn->GetComponent<pinchos>();
    EXPECT_GT(flight.y, 0) << thorn->name() << " flies down";
    // Read inside the loop because the other thorns fly on during each thorn's ten frames: the
    // fifth is measured from where it is after 41 frames.
    const glm::vec2 before = position(*thorn);
    tick(10);
    EXPECT_NEAR(position(*thorn).x - before.x, 10 * flight.x, 1e-4f) << thorn->name();
    // The thorn's y is a downward speed, hence the minus: a y of 0.1 would lower it by 1 in ten
    // frames.
    EXPECT_NEAR(position(*thorn).y - before.y, -10 * flight.y, 1e-4f) << thorn->name();
  }
}

TEST_F(pinchosTest, EachThornBurstsOnTheWallItMeetsAtTheBurstsOwnHeight) {
  wall({0, -13}, {60, 3});
  // A ball on the way is flown through.
  hangingBall({0, -4});
  GameObject& volley = volleyAt({0, 4});
  const auto thorns = thornsOf(volley);
  std::vector<float> lastX;
  for (const Ref<GameObject>& thorn : thorns) lastX.push_back(position(*thorn).x);
  // Each thorn's x when it met the floor, and every burst as it comes up: a burst lasts a few
  // frames only.
  std::vector<glm::vec3> places;
  std::vector<Ref<GameObject>> seen;
  for (int frame = 0; frame < 120; ++frame) {
    // Taken before the tick, since a thorn that meets the floor during it can no longer be asked
    // for its position.
    for (size_t i = 0; i < thorns.size(); ++i)
      if (thorns[i]) lastX[i] = position(*thorns[i]).x;
    tick();
    for (GameObject* burst : bursts()) {
      // A burst shows for several frames, so one already seen is passed over to keep one place for
      // each.
      if (std::ranges::any_of(seen, [&](const Ref<GameObject>& s) { return s.get() == burst; })) continue;
      seen.emplace_back(burst);
      places.push_back(burst->transform().position());
    }
  }
  for (const Ref<GameObject>& thorn : thorns) EXPECT_FALSE(thorn) << "burst on the floor";
  ASSERT_EQ(places.size(), thorns.size());
  const glm::vec3 burstTemplate = Resources::Load<GameObject>("bosses/PinchoExplota")->transform().position();
  for (const glm::vec3& at : places) {
    EXPECT_EQ(at.y, burstTemplate.y);
    EXPECT_EQ(at.z, burstTemplate.z);
    // Bursts come up in no assumed order, so each is matched to the closest of the recorded thorn
    // positions.
    float nearest = 1e9f;
    for (float x : lastX) nearest = std::min(nearest, std::abs(x - at.x));
    EXPECT_LT(nearest, 0.5f) << "where a thorn met the floor";
  }
  EXPECT_EQ(balls().size(), 1u) << "the ball is left alone";
}

TEST_F(pinchosTest, AThornMeetingNoWallFliesOn) {
  GameObject& volley = volleyAt({0, 4});
  const auto thorns = thornsOf(volley);
  tick(200);
  for (const Ref<GameObject>& thorn : thorns) EXPECT_TRUE(thorn);
  EXPECT_TRUE(bursts().empty());
}

class ThornOnQuorlTest : public PlayerScene {};

TEST_F(ThornOnQuorlTest, AThornCostsQuorlALifeAsABallDoes) {
  pastStartLock();
  const int lifes = player().lifes;
  LogCapture log;
  // The middle thorn falls straight onto his head.
  Ref<GameObject> volley = &volleyAt({heroX(), 6});
  Ref<GameObject> middle = GameObject::Find("Pinchos(Clone)/Pincho0");
  ASSERT_TRUE(middle);
  // Stops at the first life lost, so the count below is read right after the hit.
  for (int i = 0; i < 90 && player().lifes == lifes; ++i) tick();
  EXPECT_EQ(player().lifes, lifes - 1);
  EXPECT_TRUE(log.contains("ouch!"));
  EXPECT_TRUE(middle) << "the hero does not stop a thorn";
}

}  // namespace
}  // namespace zapt::testing
