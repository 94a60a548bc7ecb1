/*
 * Checks where a sprite renderer places its picture in the world: the box around it, its corners,
 * and whether it counts as drawn at all. The renderers are asked directly after being set up, with
 * no camera and no frame run, so the results come from the transform, the sprite and the flips as
 * they are at that moment.
 */
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

using SpriteRendererTest = testing::EngineTest;

// "block" is 2 x 1 units with its pivot at the bottom centre.
TEST_F(SpriteRendererTest, BoundsFollowPivotScaleRotationAndFlips) {
  struct Case {
    const char* what;
    glm::vec3 position, euler, scale;
    bool flipX, flipY;
    // The expected box in x and y. Its z is checked apart, as the sprite is flat and stays at the
    // object's 5.
    glm::vec2 min, max;
  };
  // Unscaled, the picture reaches one unit to each side of the pivot and one unit up. Scaled by 3
  // and 2 at (1, 2), it spans 1 - 3 = -2 to 4 in x and 2 to 4 in y. A quarter turn sends its top
  // towards -x, which gives 0 to 1 in x and 1 to 3 in y. A mirrored box must still have its min
  // below its max.
  const Case cases[] = {
      {"plain", {1, 2, 5}, {0, 0, 0}, {1, 1, 1}, false, false, {0, 2}, {2, 3}},
      {"scaled", {1, 2, 5}, {0, 0, 0}, {3, 2, 1}, false, false, {-2, 2}, {4, 4}},
      {"flipped up side down about the pivot", {1, 2, 5}, {0, 0, 0}, {1, 1, 1}, false, true, {0, 1}, {2, 2}},
      {"flipped sideways", {1, 2, 5}, {0, 0, 0}, {1, 1, 1}, true, false, {0, 2}, {2, 3}},
      {"mirrored by a negative scale", {1, 2, 5}, {0, 0, 0}, {-1, 2, 1}, false, false, {0, 2}, {2, 4}},
      {"turned a quarter", {1, 2, 5}, {0, 0, 90}, {1, 1, 1}, false, false, {0, 1}, {1, 3}},
      {"turned around y", {1, 2, 5}, {0, 180, 0}, {1, 1, 1}, false, false, {0, 2}, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& object = make();
    object.transform().setPosition(c.position);
    object.transform().setEulerAngles(c.euler);
    object.transform().setLocalScale(c.scale);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::Load<Sprite>("block");
    renderer.flipX = c.flipX;
    renderer.flipY = c.flipY;
    const Bounds b = renderer.bounds();
    EXPECT_NEAR(b.min().x, c.min.x, 1e-5);
    EXPECT_NEAR(b.min().y, c.min.y, 1e-5);
    EXPECT_NEAR(b.max().x, c.max.x, 1e-5);
    EXPECT_NEAR(b.max().y, c.max.y, 1e-5);
    EXPECT_NEAR(b.center.z, 5, 1e-5);
  }
}

TEST_F(SpriteRendererTest, AFlipSwapsTheCornersThePictureIsDrawnAt) {
  auto& renderer = make().AddComponent<SpriteRenderer>();
  renderer.sprite = Resources::Load<Sprite>("block");
  // Corners are indexed by their place in the image, not in the world. After a flip, index 0 is
  // still the image's top-left but lies on the right.
  const auto upright = renderer.worldCorners();
  EXPECT_EQ(upright[0], glm::vec3(-1, 1, 0));  // the image's top-left
  EXPECT_EQ(upright[2], glm::vec3(1, 0, 0));   // its bottom-right
  renderer.flipX = true;
  const auto flipped = renderer.worldCorners();
  EXPECT_EQ(flipped[0], glm::vec3(1, 1, 0));
  EXPECT_EQ(flipped[2], glm::vec3(-1, 0, 0));
}

TEST_F(SpriteRendererTest, WithoutASpriteTheBoxIsEmptyAtThePositionAndNothingIsDrawn) {
  GameObject& object = make();
  object.transform().setPosition({3, 4, 0});
  auto& renderer = object.AddComponent<SpriteRenderer>();
  EXPECT_EQ(renderer.bounds().center, glm::vec3(3, 4, 0));
  EXPECT_EQ(renderer.bounds().size, glm::vec3(0));
  EXPECT_FALSE(renderer.drawn());
  renderer.sprite = Resources::Load<Sprite>("dot");
  // No camera has seen the sprite: drawn() depends on the renderer's own state, unlike
  // isVisible().
  EXPECT_TRUE(renderer.drawn());
  renderer.setEnabled(false);
  EXPECT_FALSE(renderer.drawn());
}

}  // namespace
}  // namespace zapt
