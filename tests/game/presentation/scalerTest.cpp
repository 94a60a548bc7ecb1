/*
 * Checks how a background sprite is stretched to fill an orthographic camera's view in windows of
 * different shapes. The expected scale is the view's size divided by the sprite's size at scale 1,
 * and it follows later changes of window and camera on a physics step. Objects without a sprite
 * keep their scale, and so do those under two other sizing components.
 */
#include "ScreenShapes.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/presentation/scaler.hpp"

namespace zapt::testing {
namespace {

class scalerTest : public EngineTest {
 protected:
  scalerTest() {
    GameObject& eye = make("Main Camera");
    eye.setTag("MainCamera");
    camera = &eye.AddComponent<Camera>();
    // Half the height: the view is 10 units tall, as tall as the sprite at scale 1, so y needs a
    // scale of 1.
    camera->orthographicSize = 5;
  }
  // A sprite 10 x 10 units at scale 1.
  Sprite square{"square", "", {100, 100}, Rect{0, 0, 100, 100}, {0.5f, 0.5f}, 10};
  Ref<Camera> camera;
};

struct Fit {
  Shape shape;
  glm::vec3 scale;
};
class scalerFit : public scalerTest, public ::testing::WithParamInterface<Fit> {};

TEST_P(scalerFit, StretchesTheSpriteOverTheCamerasView) {
  ScreenShapes window(GetParam().shape.width, GetParam().shape.height);
  GameObject& back = make("Fondo");
  // None of these values may survive: the old scale is replaced, not multiplied, and z becomes 1.
  back.transform().setLocalScale({3, 4, 5});
  back.AddComponent<SpriteRenderer>().sprite = &square;
  back.AddComponent<scaler>();
  tick();
  const glm::vec3 s = back.transform().localScale();
  EXPECT_FLOAT_EQ(s.x, GetParam().scale.x);
  EXPECT_FLOAT_EQ(s.y, GetParam().scale.y);
  EXPECT_FLOAT_EQ(s.z, GetParam().scale.z);
}

// x is the view's width over the sprite's 10 units: for 1024 x 768 that is 10 * 1024 / 768 / 10 =
// 1.3333.
INSTANTIATE_TEST_SUITE_P(Shapes, scalerFit,
                         ::testing::Values(Fit{SHAPES[0], {1.3333334f, 1, 1}},
                                           Fit{SHAPES[1], {1.7777778f, 1, 1}},
                                           Fit{SHAPES[3], {2.2222223f, 1, 1}}));

TEST_F(scalerTest, FollowsTheWindowAndTheCameraAtTheNextPhysicsStep) {
  ScreenShapes window(1920, 1080);
  GameObject& back = make("Fondo");
  back.AddComponent<SpriteRenderer>().sprite = &square;
  back.AddComponent<scaler>();
  tick();
  Screen::setSize(2400, 1080);
  camera->orthographicSize = 10;
  tick(2);  // 1/60 s frames against a 0.02 s step: the second frame holds a step
  // The view is now 20 units tall and 20 * 2400 / 1080 = 44.44 wide, which over a 10-unit sprite
  // gives 4.444 and 2.
  EXPECT_FLOAT_EQ(back.transform().localScale().x, 4.4444447f);
  EXPECT_FLOAT_EQ(back.transform().localScale().y, 2);
}

TEST_F(scalerTest, LeavesAnObjectWithoutASpriteAsItIs) {
  GameObject& bare = make("Bare");
  bare.transform().setLocalScale({2, 3, 1});
  bare.AddComponent<scaler>();
  // The other form of a missing sprite: the renderer is there, but no sprite was set on it.
  GameObject& blank = make("Blank");
  blank.transform().setLocalScale({2, 3, 1});
  blank.AddComponent<SpriteRenderer>();
  blank.AddComponent<scaler>();
  tick(3);
  EXPECT_EQ(bare.transform().localScale(), glm::vec3(2, 3, 1));
  EXPECT_EQ(blank.transform().localScale(), glm::vec3(2, 3, 1));
}

// The two sizing scripts the scene data places never act: a sprite under them keeps its scale.
TEST_F(scalerTest, EscalarSpritesAndRedimensionarLoadAndLeaveTheirObjectsAlone) {
  ScreenShapes window(2400, 1080);
  for (const char* type : {"escalar_sprites", "redimensionar"}) {
    GameObject& object = make(type);
    object.transform().setLocalScale({2, 3, 1});
    object.AddComponent<SpriteRenderer>().sprite = &square;
    // The next line calls through the result of this lookup, so a missing type has to end the test
    // here.
    ASSERT_TRUE(ComponentRegistry::find(type)) << type;
    object.attach(ComponentRegistry::find(type)->create());
  }
  tick(3);
  for (const char* type : {"escalar_sprites", "redimensionar"}) {
    EXPECT_EQ(GameObject::Find(type)->transform().localScale(), glm::vec3(2, 3, 1)) << type;
  }
}

}  // namespace
}  // namespace zapt::testing
