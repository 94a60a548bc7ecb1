#include <glm/gtc/quaternion.hpp>

#include "../bosses/BossScene.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "game/weapons/HelixHitScript.hpp"
#include "game/weapons/helix.hpp"

namespace zapt::testing {
namespace {

// The helix stands where it opens: a column 2.4 units wide and 17.6 tall around its centre.
class helixTest : public BossScene {
 protected:
  GameObject& helixAt(glm::vec2 at) {
    GameObject* tmpl = Resources::Load<GameObject>("HelixJ");
    if (!tmpl) throw std::runtime_error("no HelixJ template");
    return *Instantiate(*tmpl, {at, -10}, glm::quat(1, 0, 0, 0));
  }
  // Frames until its collider is on; -1 if it is still off after two seconds.
  static int framesToOpen(GameObject& shot, helixTest& test) {
    for (int frame = 1; frame <= 120; ++frame) {
      test.tick();
      if (shot.GetComponent<BoxCollider2D>()->enabled()) return frame;
    }
    return -1;
  }
  GameObject& openHelix(glm::vec2 at = {0, 0}) {
    GameObject& shot = helixAt(at);
    EXPECT_GT(framesToOpen(shot, *this), 0);
    return shot;
  }
  // A small minion that bursts on its hit, so no children land in the column. It comes in from
  // the side once it has started, as minions do.
  Ref<GameObject> passingMinion(glm::vec2 at, float size) {
    Ref<GameObject> m = &minionAt({at.x + 10, at.y}, size);
    tick();
    m->transform().setPosition({at, -11});
    tick(2);
    return m;
  }
};

TEST_F(helixTest, ItTouchesNothingWhileItOpensAndHitsOnceItSpins) {
  GameObject& shot = helixAt({0, 0});
  Ref<GameObject> waiting = &minionAt({0, 3}, 0.5f);
  tick(12);  // a fifth of a second into the half-second opening
  EXPECT_FALSE(shot.GetComponent<BoxCollider2D>()->enabled());
  EXPECT_TRUE(waiting) << "the opening helix left the minion alone";
  EXPECT_EQ(shot.GetComponent<helix>()->hits, 0);
  ASSERT_TRUE(tickUntilGone(waiting, 60)) << "the open helix hit the minion it stands on";
  EXPECT_EQ(shot.GetComponent<helix>()->hits, 1);
}

TEST_F(helixTest, ItPassesThreeMinionsAndEndsOnTheFourthWithAHitSizedByEach) {
  Ref<GameObject> shot = &openHelix();
  const float sizes[] = {0.3f, 0.45f, 0.6f, 0.5f};
  const glm::vec2 spots[] = {{0, -6}, {0.5f, -1}, {-0.5f, 3}, {0, 7}};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(shot) << "ended before minion " << i;
    Ref<GameObject> m = passingMinion(spots[i], sizes[i]);
    EXPECT_FALSE(m) << "minion " << i << " was hit";
    EXPECT_EQ(shot ? shot->GetComponent<helix>()->hits : 4, i + 1);
    const auto effects = named("HelixHit(Clone)");
    ASSERT_EQ(effects.size(), static_cast<size_t>(i + 1));
    const GameObject& newest = *effects.back();
    EXPECT_FLOAT_EQ(newest.transform().localScale().x, 1.5f * sizes[i]);
    EXPECT_FLOAT_EQ(newest.transform().localScale().z, 1.5f * sizes[i]);
    EXPECT_NEAR(newest.transform().position().x, spots[i].x, 0.05f);
    EXPECT_NEAR(newest.transform().position().y, spots[i].y, 0.05f);
    EXPECT_FLOAT_EQ(newest.transform().position().z, helix::HIT_DEPTH);
  }
  EXPECT_FALSE(shot) << "the fourth minion ended it";
  // The template keeps the last size written to it.
  EXPECT_FLOAT_EQ(Resources::Load<GameObject>("HelixHit")->transform().localScale().x, 0.75f);
}

TEST_F(helixTest, ABallEndsItOnTheFirstTouch) {
  Ref<GameObject> shot = &openHelix();
  Ref<GameObject> target = &hangingBall({10, 4}, 0.7f);
  tick();
  target->transform().setPosition({0, 4, -11});
  tick(2);
  EXPECT_FALSE(shot) << "the ball ended the helix";
  EXPECT_FALSE(target) << "and split";
  EXPECT_EQ(balls().size(), 2u);
  ASSERT_EQ(named("HelixHit(Clone)").size(), 1u);
  // A ball has no minion size; its own scale stands in.
  EXPECT_FLOAT_EQ(named("HelixHit(Clone)")[0]->transform().localScale().x, 1.05f);
}

TEST_F(helixTest, WallsAndBossesDoNotEndIt) {
  Ref<GameObject> shot = &openHelix();
  wall({0, -5}, {4, 1});
  boss({0, 5});
  tick(30);
  EXPECT_TRUE(shot);
  EXPECT_EQ(shot->GetComponent<helix>()->hits, 0);
}

TEST_F(helixTest, ItsHitEffectGoesAfterSevenTenthsOfASecond) {
  Ref<GameObject> effect =
      Instantiate(*Resources::Load<GameObject>("HelixHit"), {0, 0, -20}, glm::quat(1, 0, 0, 0));
  tick();  // its start
  tick(40);
  EXPECT_TRUE(effect) << "0.68 s in";
  tick(2);
  EXPECT_FALSE(effect) << "0.71 s in";
}

}  // namespace
}  // namespace zapt::testing
