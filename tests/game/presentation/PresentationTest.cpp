/*
 * Tests small visual components and the ball explosion templates by their effect over time.
 * Objects are made fresh, a counted number of frames is run, and the resulting scale, colour,
 * animator flags or lifetime is read back. A Ref turns false once its object has been destroyed,
 * which is how the self-removing effects are observed.
 */
#include "engine/anim/Animator.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/presentation/AnimationAutoDestroy.hpp"
#include "game/presentation/expande.hpp"
#include "game/presentation/trasparent.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

// Paints its target red in Update, as the rival that trasparent has to override in the colour
// test.
class Tinter : public Component {
 public:
  Ref<SpriteRenderer> target;
  void Update() override { target->color = Color{1, 0, 0, 1}; }
};
ZAPT_COMPONENT(Tinter);

class PresentationTest : public testing::EngineTest {
 protected:
  GameObject& animated() {
    GameObject& o = make("effect");
    o.AddComponent<SpriteRenderer>();
    o.AddComponent<Animator>().setController(Resources::Load<AnimatorController>("anim/effect"));
    return o;
  }
};

TEST_F(PresentationTest, AnAutoDestroyingEffectLastsItsFirstStatePlusTheDelay) {
  GameObject& o = animated();
  o.AddComponent<AnimationAutoDestroy>().delay = 0.25f;
  Ref<GameObject> effect(&o);
  tick(104);  // 1.733 s
  EXPECT_TRUE(effect);
  tick(3);  // 1.783 s: past 1.5 + 0.25 from the first frame
  EXPECT_FALSE(effect);
}

TEST_F(PresentationTest, StateHooksReturnTheCharacterToIdle) {
  GameObject& o = animated();
  Animator& animator = *o.GetComponent<Animator>();
  tick(2);
  EXPECT_FALSE(animator.GetBool("muerte"));
  EXPECT_FALSE(animator.GetBool("asesino"));
  EXPECT_TRUE(animator.GetBool("idle"));
}

TEST_F(PresentationTest, ExpandeGrowsATenthOfScaleEveryFrame) {
  GameObject& o = make();
  o.AddComponent<expande>();
  tick(10);
  // The growth adds instead of compounding: 1 + 10 * 0.1 = 2, where ten steps of 10 % would give
  // about 2.59.
  EXPECT_NEAR(o.transform().localScale().x, 2.0f, 1e-5f);
  EXPECT_NEAR(o.transform().localScale().y, 2.0f, 1e-5f);
  EXPECT_EQ(o.transform().localScale().z, 1.0f);
}

TEST_F(PresentationTest, TrasparentWinsOverAColourSetEarlierInTheFrame) {
  GameObject& o = make();
  SpriteRenderer& sprite = o.AddComponent<SpriteRenderer>();
  o.AddComponent<Tinter>().target = &sprite;
  o.AddComponent<trasparent>().sprite = &sprite;
  tick();
  // White at half opacity must replace the red entirely, so trasparent has to write its colour
  // after Tinter's Update in the same frame.
  EXPECT_EQ(sprite.color, (Color{1, 1, 1, 0.5f}));
}

}  // namespace
}  // namespace zapt

namespace zapt {
namespace {

class EffectTemplatesTest : public testing::GameTest {};

TEST_F(EffectTemplatesTest, BallExplosionsRemoveThemselvesOnceTheirAnimationEnds) {
  for (const char* path : {"Explosion1", "Explosion2", "Explosion3", "Explosion4", "Explosion5"}) {
    GameObject* tmpl = Resources::Load<GameObject>(path);
    ASSERT_NE(tmpl, nullptr) << path;
    Ref<GameObject> effect(Instantiate(*tmpl));
    tick(2);
    EXPECT_TRUE(effect) << path;
    // With the two frames before, this makes 122 frames or about 2.03 s, the time within which an
    // explosion has to end.
    tick(120);
    EXPECT_FALSE(effect) << path;
  }
}

}  // namespace
}  // namespace zapt
