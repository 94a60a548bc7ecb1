#include "ScreenShapes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/presentation/ScreenFit.hpp"

namespace zapt::testing {
namespace {

struct Band {
  Shape shape;
  Rect viewport;
};
class ScreenFitBand : public ::testing::TestWithParam<Band> {};

// Wider than the playfield: the whole window, the view widens. Narrower: a full-width band.
TEST_P(ScreenFitBand, ViewportForTheWindowsShape) {
  const Shape& s = GetParam().shape;
  const Rect r =
      ScreenFit::viewportFor(static_cast<float>(s.width) / static_cast<float>(s.height), 16.0f / 9);
  const Rect& want = GetParam().viewport;
  EXPECT_FLOAT_EQ(r.x, want.x);
  EXPECT_NEAR(r.y, want.y, 1e-6);
  EXPECT_FLOAT_EQ(r.width, want.width);
  EXPECT_NEAR(r.height, want.height, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFitBand,
                         ::testing::Values(Band{SHAPES[0], {0, 0.125f, 1, 0.75f}},
                                           Band{SHAPES[1], {0, 0, 1, 1}}, Band{SHAPES[2], {0, 0, 1, 1}},
                                           Band{SHAPES[3], {0, 0, 1, 1}}));

// Stage 1 as the game has it, on every shape: the walls, floor and ceiling all in sight, and the
// stretched background behind all of what the camera shows.
class ScreenFitStage : public GameTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(ScreenFitStage, TheWholePlayfieldIsInSightAndTheBackgroundCoversTheView) {
  ScreenShapes window(GetParam().width, GetParam().height);
  engine().loadScene("Pantalla0");
  tick(3);
  const Camera* camera = Camera::main();
  ASSERT_TRUE(camera);
  const Bounds view = camera->viewBounds();
  // The inner faces of the walls, the floor's top and the ceiling's underside.
  EXPECT_LE(view.min().x, -25.0f + 1e-3f);
  EXPECT_GE(view.max().x, 21.4f - 1e-3f);
  EXPECT_LE(view.min().y, -11.5f);
  EXPECT_GE(view.max().y, 13.5f);
  EXPECT_NEAR(
      camera->pixelRect().width / camera->pixelRect().height,
      std::max(16.0f / 9, static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height)),
      1e-3);
  const Bounds back = GameObject::Find("pipe Valley")->GetComponent<SpriteRenderer>()->bounds();
  EXPECT_NEAR(back.min().x, view.min().x, 1e-3);
  EXPECT_NEAR(back.max().x, view.max().x, 1e-3);
  EXPECT_NEAR(back.min().y, view.min().y, 1e-3);
  EXPECT_NEAR(back.max().y, view.max().y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFitStage, ::testing::ValuesIn(SHAPES), [](const auto& named) {
  return std::to_string(named.param.width) + "x" + std::to_string(named.param.height);
});

}  // namespace
}  // namespace zapt::testing
