/*
 * Checks the bulb ball's bounces and what happens when shots touch it. A bulb is launched with a
 * chosen velocity and gravity, then frames run until its speed or height can be read. It leaves
 * walls, floor and ceiling at 1.9 sideways whatever speed it came in with. Of the four shot tags
 * tried, two end it and light a block, and the other two leave it as it was.
 */
#include "BallScene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/balls/PelotaBombilla.hpp"

namespace zapt::testing {
namespace {

class PelotaBombillaTest : public BallScene {
 protected:
  GameObject& bulb(glm::vec2 at, glm::vec2 velocity, float gravityScale) {
    GameObject& b = ball(at, 0.8f, "PelotaBombilla");
    body(b).setGravityScale(gravityScale);
    body(b).setVelocity(velocity);
    return b;
  }
};

// A bulb with no gravity flying into one wall: it leaves at 1.9 sideways, its vertical speed taken
// from before the contact (pushed down from a ceiling at least at 1).
struct WallCase {
  const char* name;
  glm::vec2 velocity;
  glm::vec2 wallAt, wallSize;
  // The velocity expected once the contact is over; with no gravity it holds until the frames run
  // out.
  glm::vec2 after;
};

class PelotaBombillaWalls : public PelotaBombillaTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(PelotaBombillaWalls, LeavesAtItsOwnSpeed) {
  const WallCase& c = GetParam();
  wall(c.wallAt, c.wallSize);
  GameObject& b = bulb({0, 0}, c.velocity, 0);
  // Two seconds cover the slowest case: at 0.5 a second, the gap of 0.62 between the top of a bulb
  // reaching 0.88 from its centre and the ceiling's underside at 1.5 closes in about 75 frames.
  tick(120);
  EXPECT_NEAR(body(b).velocity().x, c.after.x, 1e-4f);
  EXPECT_NEAR(body(b).velocity().y, c.after.y, 1e-4f);
  EXPECT_NEAR(b.GetComponent<PelotaBombilla>()->lastVelocity().x, c.after.x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PelotaBombillaWalls,
    ::testing::Values(WallCase{"RightWall", {4, -3}, {2, 0}, {1, 20}, {-1.9f, -3}},
                      WallCase{"LeftWall", {-4, -3}, {-2, 0}, {1, 20}, {1.9f, -3}},
                      WallCase{"SlowUnderACeiling", {-1, 0.5f}, {0, 2}, {20, 1}, {-1.9f, -1}},
                      WallCase{"FastUnderACeiling", {1, 8}, {0, 2}, {20, 1}, {1.9f, -8}}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(PelotaBombillaTest, AFloorKeepsItsDirectionAtOnePointNineAndLiftsItSevenUnits) {
  wall({0, -6}, {40, 2});
  GameObject& b = bulb({0, 0}, {-1, 0}, 1);
  bool bounced = false;
  // Starts below anything the bulb can reach, so the first frame after the bounce replaces it.
  float top = -100;
  for (int frame = 0; frame < 240; ++frame) {
    tick();
    const glm::vec2 v = body(b).velocity();
    if (!bounced && v.y > 0) {
      bounced = true;
      EXPECT_FLOAT_EQ(v.x, -1.9f);
    }
    if (bounced) top = std::max(top, position(b).y);
    // Turning down again means the peak has been passed.
    if (bounced && v.y < 0) break;
  }
  ASSERT_TRUE(bounced);
  // From resting on the floor (its centre 0.88 above the top at -5) it rises 7 units.
  EXPECT_NEAR(top, -5 + 0.88f + 7, 0.15f);
}

TEST_F(PelotaBombillaTest, AnArrowOrAHarpoonLightsThePlainBlockBehindThePlayAndEndsIt) {
  for (const char* tag : {"Flecha", "Gancho"}) {
    Ref<GameObject> b = &bulb({0, 0}, {0, 0}, 0);
    tick();
    Ref<GameObject> s = &shot({0, 0}, tag);
    ASSERT_TRUE(tickUntilGone(b, 5)) << tag;
    // Both bulbs hang at the origin, so the first shot has to go before the second bulb is made.
    Destroy(s.get());
    tick();
  }
  // Unlike a large ordinary ball, a bulb leaves no children.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Pelota").size(), 0u);
  const GameObject* marker = GameObject::Find(PelotaBombilla::MARKER_NAME);
  ASSERT_NE(marker, nullptr);
  GameObject* block = GameObject::Find(PelotaBombilla::BLOCK_NAME);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->transform().position(), glm::vec3(0, 0, -4));
  EXPECT_EQ(block->transform().localScale(), glm::vec3(40, 20, 1));
  ASSERT_NE(block->GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_NE(block->GetComponent<SpriteRenderer>()->sprite, nullptr);
}

TEST_F(PelotaBombillaTest, ShotgunBlastsAndHelixesLeaveItAlone) {
  for (const char* tag : {"Escopeta", "Helix"}) {
    Ref<GameObject> b = &bulb({0, 0}, {0, 0}, 0);
    tick();
    Ref<GameObject> s = &shot({0, 0}, tag);
    tick(5);
    EXPECT_TRUE(b) << tag;
    Destroy(s.get());
    Destroy(b.get());
    tick();
  }
  EXPECT_EQ(GameObject::Find(PelotaBombilla::BLOCK_NAME), nullptr);
}

}  // namespace
}  // namespace zapt::testing
