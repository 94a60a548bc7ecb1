/*
 * Checks physics content loaded from scene files: fields reaching the components, bounces, exact
 * replay, the frame dump and the errors for bad fields. Most tests load one fixture scene, find
 * its objects by name and run frames. The error test writes small scene files of its own and
 * expects each load to fail with a message that names the problem.
 */
#include <fstream>

#include "PhysicsTest.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/content/Dump.hpp"
#include "engine/physics/PolygonCollider2D.hpp"

namespace zapt::testing {
namespace {

class PhysicsContentTest : public PhysicsTest {
 protected:
  void loadFixture() { engine().loadSceneFile(fixtureContent() / "scenes" / "physics_bounce.json"); }

  // The highest point the object reaches after its first bounce.
  float peakAfterBounce(GameObject& object) {
    const Rigidbody2D& rb = body(object);
    // A bounce is the first upward velocity after a downward one, so an object that starts at rest
    // or rising is not mistaken for one that has bounced.
    bool fell = false;
    bool bounced = false;
    // Returned unchanged if no bounce comes within the 600 frames, ten seconds, so that callers'
    // height checks fail.
    float peak = -1e9f;
    for (int frame = 0; frame < 600; ++frame) {
      tick();
      const float rising = rb.velocity().y;
      if (!bounced) {
        fell = fell || rising < 0;
        bounced = fell && rising > 0;
        continue;
      }
      // The height is taken before the test for falling, so the frame in which the motion turns
      // still counts.
      peak = std::max(peak, position(object).y);
      if (rising < 0) break;
    }
    return peak;
  }
};

TEST_F(PhysicsContentTest, AScenesBodiesAndCollidersComeFromTheirFields) {
  loadFixture();
  GameObject* bouncy = GameObject::Find("Bouncy");
  ASSERT_NE(bouncy, nullptr);
  EXPECT_EQ(body(*bouncy).constraints(), std::vector{RigidbodyConstraints2D::FreezeRotation});
  const auto* circle = bouncy->GetComponent<CircleCollider2D>();
  // Friction comes first, then bounciness.
  EXPECT_EQ(circle->sharedMaterial(), (PhysicsMaterial2D{0, 1}));
  // A material key left out keeps its default.
  EXPECT_EQ(GameObject::Find("Slow")->GetComponent<Collider2D>()->sharedMaterial(),
            (PhysicsMaterial2D{0.4f, 1}));

  GameObject* drifter = GameObject::Find("Drifter");
  EXPECT_TRUE(body(*drifter).isKinematic());
  EXPECT_TRUE(drifter->GetComponent<PolygonCollider2D>()->isTrigger());
  // One second brings it to x = 1, while y must equal 5 exactly: the velocity from the file moves
  // it and gravity does not.
  tick(60);
  EXPECT_NEAR(position(*drifter).x, 1.0f, 0.05f);
  EXPECT_EQ(position(*drifter).y, 5.0f);
}

TEST_F(PhysicsContentTest, AFullyBouncyBallComesBackToAboutTheHeightItFellFrom) {
  loadFixture();
  GameObject& bouncy = *GameObject::Find("Bouncy");
  // The floor is met somewhere inside a step but answered at its end, which may cost or give up to
  // one step of gravity in speed: 2 g dt / v, 5 % of the height at this speed.
  EXPECT_NEAR(peakAfterBounce(bouncy), 3.0f, 0.05f * 3.0f);
  EXPECT_EQ(bouncy.transform().position().z, -11.0f);
}

TEST_F(PhysicsContentTest, ASlowLandingBouncesToo) {
  loadFixture();
  // Dropped 5 cm: it meets the floor far below the 1 m/s under which Box2D would stop bounces.
  EXPECT_GT(peakAfterBounce(*GameObject::Find("Slow")), 0.54f);
}

TEST_F(PhysicsContentTest, ASceneLoadedAgainReplaysExactlyInAFreshWorld) {
  auto run = [&] {
    loadFixture();
    tick(90);
    GameObject& bouncy = *GameObject::Find("Bouncy");
    // Values are returned, not references, because the second load replaces the scene they came
    // from.
    return std::pair(position(bouncy), body(bouncy).velocity());
  };
  const auto first = run();
  const auto again = run();
  // Compared without tolerance, so anything carried over from the first run, even in the last bit,
  // fails the test.
  EXPECT_EQ(first.first, again.first);
  EXPECT_EQ(first.second, again.second);
}

TEST_F(PhysicsContentTest, AFrameDumpShowsTheBodiesLiveVelocity) {
  loadFixture();
  tick(20);
  const Json frame = dumpFrame(engine().scene(), 20, 0);
  const glm::vec2 v = body(*GameObject::Find("Bouncy")).velocity();
  for (const Json& object : frame["objects"]) {
    if (object["name"] != "Bouncy") continue;
    // Relies on the Rigidbody2D being the first component listed for Bouncy in the fixture.
    const Json& fields = object["components"][0]["fields"];
    EXPECT_EQ(fields["velocity"], Json::array({v.x, v.y}));
    EXPECT_EQ(fields["constraints"], Json::array({"FreezeRotation"}));
    EXPECT_EQ(fields["bodyType"], "Dynamic");
    // Leaving here is the passing path; running out of objects means the checks above were never
    // made.
    return;
  }
  ADD_FAILURE() << "no Bouncy in the dump";
}

TEST_F(PhysicsContentTest, BadPhysicsFieldsNameTheFieldAndTheProblem) {
  struct BadCase {
    const char* component;
    // A fragment that must occur in the message, so the text around it is free to change.
    const char* expected;
  };
  const BadCase cases[] = {
      {R"({"type": "CircleCollider2D", "material": {"friction": 0.1, "bounce": 1}})",
       "unknown key \"bounce\""},
      {R"({"type": "CircleCollider2D", "material": {"bounciness": 1.5}})", "\"bounciness\" must lie between"},
      {R"({"type": "BoxCollider2D", "material": {"friction": -1}})", "\"friction\" must lie between"},
      {R"({"type": "BoxCollider2D", "material": 0.4})", "expected {\"friction\""},
      {R"({"type": "Rigidbody2D", "constraints": ["FreezeZ"]})", "Rigidbody2D.constraints: expected one of"},
      {R"({"type": "Rigidbody2D", "bodyType": "Static"})", "Rigidbody2D.bodyType: expected one of"},
  };
  for (const BadCase& c : cases) {
    const auto file = dataDir() / "bad_physics.json";
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded. Opening it again truncates the previous case.
    std::ofstream(file) << R"({"name": "Bad", "objects": [{"name": "X", "components": [)" << c.component
                        << "]}]}";
    try {
      engine().loadSceneFile(file);
      ADD_FAILURE() << c.component << ": loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace zapt::testing
