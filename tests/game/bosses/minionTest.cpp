/*
 * Puts minions of chosen sizes in a BossScene, shoots them and checks what is left: smaller
 * children or none, burst and smoke, points, sound and now and then a power-up. Most tests place
 * one with minionAt(), give it a frame, then call hit(), which waits for the minion to go and
 * cleans up the shot. Results are read from minions(), from clones found by name and from the
 * static score. The last suite moves a minion through heights to check its face.
 */
#include <glm/gtc/quaternion.hpp>

#include "BossScene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/services/Random.hpp"
#include "game/score/Puntuacion.hpp"

namespace zapt::testing {
namespace {

class minionTest : public BossScene {
 protected:
  // Hits `target` with a trigger carrying `tag` and waits for it to go.
  bool hit(GameObject& target, const std::string& tag = "Flecha") {
    // Held as a Ref because the shot may be gone by the time the wait ends; it is destroyed below
    // only if it still exists.
    Ref<GameObject> s = &shot(position(target), tag);
    const bool gone = tickUntilGone(&target, 10);
    if (s) Destroy(s.get());
    tick();
    return gone;
  }
  // Hits a minion of `size` at (-1, 2); the one burst and the one smoke it leaves.
  struct Remains {
    GameObject* burst;
    GameObject* smoke;
  };
  Remains hitAndFindRemains(float size) {
    GameObject& target = minionAt({-1, 2}, size);
    tick();
    EXPECT_TRUE(hit(target));
    const auto bursts = named("ExplosionMinion(Clone)");
    const auto smoke = named("HumoMinion(Clone)");
    EXPECT_EQ(bursts.size(), 1u);
    EXPECT_EQ(smoke.size(), 1u);
    // A missing clone comes back as null after the failed count, so callers assert both pointers
    // before using them.
    return {bursts.empty() ? nullptr : bursts[0], smoke.empty() ? nullptr : smoke[0]};
  }
  static std::vector<float> sizes() {
    std::vector<float> found;
    for (minion* m : minions()) found.push_back(m->tamaño);
    return found;
  }
};

// An empty list means that the minion bursts and leaves no children.
struct SizeCase {
  float size;
  std::vector<float> children;
};

class minionSplit : public minionTest, public ::testing::WithParamInterface<SizeCase> {};

// Each child has 0.7 of its parent's size: 0.61 still splits, into two of 0.427, while 0.6 is the
// minimum itself and bursts. The scale must follow the size.
TEST_P(minionSplit, SplitsAboveTheMinimumAndBurstsAtOrBelowIt) {
  GameObject& target = minionAt({0, 3}, GetParam().size);
  tick();
  ASSERT_TRUE(hit(target));
  const auto found = sizes();
  ASSERT_EQ(found.size(), GetParam().children.size());
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_FLOAT_EQ(found[i], GetParam().children[i]);
    EXPECT_FLOAT_EQ(minions()[i]->transform().localScale().y, GetParam().children[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, minionSplit,
                         ::testing::Values(SizeCase{1, {0.7f, 0.7f}}, SizeCase{0.7f, {0.49f, 0.49f}},
                                           SizeCase{0.61f, {0.427f, 0.427f}}, SizeCase{0.6f, {}},
                                           SizeCase{0.49f, {}}));

TEST_F(minionTest, SevenHitsClearAMinionOfSizeOne) {
  minionAt({0, 3});
  tick();
  int hits = 0;
  // One of size 1 gives two of 0.7, those give four of 0.49, and these burst: 1 + 2 + 4 = 7 hits.
  // The limit of 20 ends the loop if splitting never stops.
  while (!minions().empty() && hits < 20) {
    // Each on a spot of its own, so that one shot meets one minion.
    GameObject& next = minions().front()->gameObject();
    next.transform().setPosition({10.0f * static_cast<float>(hits + 1), 3, -11});
    // Stopped as well, so it does not drift out from under the shot.
    body(next).setVelocity({0, 0});
    ASSERT_TRUE(hit(next));
    ++hits;
  }
  EXPECT_EQ(hits, 7);
}

TEST_F(minionTest, TheChildrenStartTwoUnitsApartAndFlyUpAndOutwardBouncingThreeLower) {
  GameObject& target = minionAt({2, 3});
  target.GetComponent<minion>()->setAltura(-12);
  tick();
  shot({2, 3});
  ASSERT_TRUE(tickUntilGone(&target, 10));
  const auto children = minions();
  ASSERT_EQ(children.size(), 2u);
  // The child on the right comes first in minions(), one unit to each side of the parent's x of 2.
  GameObject& right = children[0]->gameObject();
  GameObject& left = children[1]->gameObject();
  EXPECT_EQ(position(right), glm::vec2(3, 3));
  EXPECT_EQ(position(left), glm::vec2(1, 3));
  EXPECT_EQ(body(right).velocity(), glm::vec2(3, 2));
  EXPECT_EQ(body(left).velocity(), glm::vec2(-3, 2));
  for (minion* child : children) {
    // -12 raised by three.
    EXPECT_EQ(child->altura_salto, -9);
    // The children must come out with their script, collider and animator switched on, or they
    // could neither be hit nor move their faces.
    EXPECT_TRUE(child->enabled());
    EXPECT_TRUE(child->GetComponent<CircleCollider2D>()->enabled());
    EXPECT_TRUE(child->GetComponent<Animator>()->enabled());
  }
}

TEST_F(minionTest, AHitLeavesABurstAndSmokeThatGrowWithASplittingMinion) {
  const Remains remains = hitAndFindRemains(0.7f);
  ASSERT_TRUE(remains.burst && remains.smoke);
  EXPECT_EQ(remains.burst->transform().position(), glm::vec3(-1, 3, -11));
  // The burst of a splitting minion is 0.2 smaller than the minion: 0.7 - 0.2 = 0.5. It and the
  // smoke appear one unit above the hit.
  EXPECT_EQ(remains.burst->transform().localScale(), glm::vec3(0.5f, 0.5f, 1));
  EXPECT_EQ(remains.smoke->transform().position(), glm::vec3(-1, 3, -11.5f));
}

// At 0.49 the minion has no children, and its burst is sized from the template and not from the
// minion. The smoke then shares the burst's depth of -11, where a split puts it at -11.5.
TEST_F(minionTest, TheLastBurstIsHalfAUnitSmallerThanItsTemplate) {
  const Remains remains = hitAndFindRemains(0.49f);
  ASSERT_TRUE(remains.burst && remains.smoke);
  const glm::vec3 own = Resources::Load<GameObject>("bosses/ExplosionMinion")->transform().localScale();
  EXPECT_EQ(remains.burst->transform().localScale(), glm::vec3(own.x - 0.5f, own.y - 0.5f, 1));
  EXPECT_EQ(remains.burst->transform().position(), glm::vec3(-1, 3, -11));
  EXPECT_EQ(remains.smoke->transform().position(), glm::vec3(-1, 3, -11));
}

struct PointsCase {
  float size;
  int points;
};

class minionPoints : public minionTest, public ::testing::WithParamInterface<PointsCase> {};

// Smaller minions are worth more. The points do not follow the split rule: 0.5 bursts but scores 3
// like 0.7, and 0.49 scores 7.
TEST_P(minionPoints, AHitScoresByTheMinionsSize) {
  GameObject& target = minionAt({0, 3}, GetParam().size);
  tick();
  ASSERT_TRUE(hit(target));
  EXPECT_EQ(Puntuacion::pntos, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Sizes, minionPoints,
                         ::testing::Values(PointsCase{1, 1}, PointsCase{0.7f, 3}, PointsCase{0.5f, 3},
                                           PointsCase{0.49f, 7}));

class minionShotTags : public minionTest,
                       public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

// Helix counts as a shot here, though the boss ignores it. A hit on size 1 leaves two children; a
// tag that does not count leaves the one minion.
TEST_P(minionShotTags, OnlyTheHerosShotsHitAndTheShotIsLeftAlone) {
  const auto [tag, hits] = GetParam();
  GameObject& target = minionAt({0, 3});
  tick();
  Ref<GameObject> s = &shot({0, 3}, tag);
  EXPECT_EQ(tickUntilGone(&target, 10), hits);
  EXPECT_TRUE(s) << "the shot's own rules decide its end";
  Destroy(s.get());
  tick();
  EXPECT_EQ(minions().size(), hits ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Tags, minionShotTags,
                         ::testing::Values(std::pair{"Flecha", true}, std::pair{"Gancho", true},
                                           std::pair{"Escopeta", true}, std::pair{"Helix", true},
                                           std::pair{"Pelota", false}, std::pair{"Player", false},
                                           std::pair{"Jefe", false}, std::pair{"Item", false}));

// Both shots overlap the minion before it is gone. If each counted, there would be four children
// and two points.
TEST_F(minionTest, TwoShotsInTheSameStepSplitTheMinionOnce) {
  GameObject& target = minionAt({0, 3});
  tick();
  shot({-0.3f, 3});
  shot({0.3f, 3});
  ASSERT_TRUE(tickUntilGone(&target));
  EXPECT_EQ(minions().size(), 2u);
  EXPECT_EQ(Puntuacion::pntos, 1);
}

TEST_F(minionTest, EveryHitPlaysTheHitSoundThroughTheSharedSource) {
  GameObject& target = minionAt({0, 3}, 0.49f);
  tick();
  // The hit destroys the minion, so the sound comes from a separate object found by name and can
  // play on after it.
  auto* source = GameObject::Find(minion::SOURCE_NAME)->GetComponent<AudioSource>();
  EXPECT_EQ(source->clip(), Resources::Load<AudioClip>("sfx/minion/minionHit"));
  EXPECT_FALSE(source->isPlaying());
  ASSERT_TRUE(hit(target));
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(minionTest, WithoutTheSharedSourceAMinionHitsInSilence) {
  // Removed before the minion is made, so it has no source to find from its first frame on.
  Destroy(GameObject::Find(minion::SOURCE_NAME));
  tick();
  GameObject& target = minionAt({0, 3});
  tick();
  EXPECT_TRUE(hit(target));
  EXPECT_EQ(minions().size(), 2u);
}

TEST_F(minionTest, AboutOneHitInNineDropsAPowerUpSplitOrBurst) {
  // A fixed seed makes the run repeatable.
  Random::InitState(99);
  constexpr int HITS = 270;
  int drops = 0;
  for (int i = 0; i < HITS; ++i) {
    // Sizes alternate between 0.5, which bursts, and 1, which splits, so both ways of ending are
    // covered.
    GameObject& target = minionAt({0, 3}, i % 2 ? 1.0f : 0.5f);
    tick();
    ASSERT_TRUE(hit(target));
    for (GameObject* item : GameObject::FindGameObjectsWithTag("Item")) {
      ++drops;
      Destroy(item);
    }
    // The children go before the next round, so every round starts with one minion.
    for (minion* m : minions()) Destroy(&m->gameObject());
  }
  // One in nine of 270 hits is 30, so anything from 16 to 59 drops passes.
  EXPECT_GT(drops, HITS / 9 / 2);
  EXPECT_LT(drops, HITS / 9 * 2);
}

struct FaceCase {
  std::vector<float> heights;
  bool sad;
};

class minionFace : public minionTest, public ::testing::WithParamInterface<FaceCase> {};

// Between -6 and -4 the face keeps what it had: at -5 it is still sad after -6.1, and at -5.9 it
// is still cheerful if it was never lower. Climbing to -3.9 ends the sadness.
TEST_P(minionFace, TurnsSadBelowMinusSixAndCheersUpOnlyAboveMinusFour) {
  GameObject& m = minionAt({0, 0});
  // One frame per height, in order, because the result depends on the way there.
  for (float y : GetParam().heights) {
    m.transform().setPosition({0, y, -11});
    tick();
  }
  auto* animator = m.GetComponent<Animator>();
  EXPECT_EQ(animator->GetBool("triste"), GetParam().sad);
  EXPECT_EQ(animator->GetBool("idle"), !GetParam().sad);
}

INSTANTIATE_TEST_SUITE_P(Heights, minionFace,
                         ::testing::Values(FaceCase{{0}, false}, FaceCase{{-6.1f}, true},
                                           FaceCase{{-6.1f, -5}, true}, FaceCase{{-6.1f, -3.9f}, false},
                                           FaceCase{{-5.9f}, false}));

}  // namespace
}  // namespace zapt::testing
