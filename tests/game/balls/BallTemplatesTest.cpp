/*
 * Runs two checks on each of the ball templates Pelota1 to Pelota5. The first reads the loaded
 * template itself: tag, layer, body and collider. The second makes a copy, lets a frame pass and
 * looks at the copy's own components and at a live copy of its explosion.
 */
#include <glm/gtc/quaternion.hpp>

#include "BallScene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace zapt::testing {
namespace {

class BallTemplates : public BallScene, public ::testing::WithParamInterface<int> {
 protected:
  std::string path() const { return "Pelota" + std::to_string(GetParam()); }
};

TEST_P(BallTemplates, AreDynamicBouncyBallsOnTheBallLayer) {
  GameObject* tmpl = Resources::Load<GameObject>(path());
  ASSERT_NE(tmpl, nullptr);
  EXPECT_EQ(tmpl->tag(), "Pelota");
  EXPECT_EQ(tmpl->layer(), Project::current().layerIndex("Pelotas"));
  EXPECT_FALSE(Project::current().layersCollide(tmpl->layer(), tmpl->layer()))
      << "children must pass through";
  auto* rb = tmpl->GetComponent<Rigidbody2D>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Dynamic);
  auto* circle = tmpl->GetComponent<CircleCollider2D>();
  ASSERT_NE(circle, nullptr);
  EXPECT_FALSE(circle->isTrigger());
  EXPECT_EQ(circle->sharedMaterial(), (PhysicsMaterial2D{0, 1}));
}

TEST_P(BallTemplates, ACopyDrivesItsOwnFaceAndExplodesInItsStageColour) {
  GameObject& copy = ball({0, 0}, 1, path());
  tick();
  Pelota& p = *copy.GetComponent<Pelota>();
  // The copy must hold its own Animator; a pointer left at the template's would not move this
  // ball's face.
  EXPECT_EQ(p.movimientoPelota.get(), copy.GetComponent<Animator>());
  EXPECT_EQ(copy.GetComponent<Animator>()->stateName(), "idle");
  const std::string sprite = copy.GetComponent<SpriteRenderer>()->sprite->name();
  // rfind from position 0 can match at the start alone, so this tests for a prefix such as
  // "ball3_idle_".
  EXPECT_EQ(sprite.rfind("ball" + std::to_string(GetParam()) + "_idle_", 0), 0u) << sprite;
  ASSERT_TRUE(p.Explosion);
  EXPECT_EQ(p.Explosion->name(), "Explosion" + std::to_string(GetParam()));
  // The state and the sound show on a running copy, so the explosion is put in the scene for a
  // frame.
  GameObject& effect = *Instantiate(*p.Explosion, {0, 0, -11}, glm::quat(1, 0, 0, 0));
  tick();
  EXPECT_EQ(effect.GetComponent<Animator>()->stateName(), "explosion");
  EXPECT_TRUE(effect.GetComponent<AudioSource>()->isPlaying());
}

// Range leaves out its end, so the parameters are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Stages, BallTemplates, ::testing::Range(1, 6));

}  // namespace
}  // namespace zapt::testing
