/*
 * Checks the list of things to draw that is collected from the scene: one pass for each camera,
 * holding its sprites and world canvases, and an overlay with the screen canvases. A test builds a
 * scene, lays out the UI if it has any, calls Collect directly without running a frame, and then
 * inspects the items. Since items carry no object name, the fixture hides an index into its name
 * list in the red channel of the tint, and drawn() turns the items of a pass back into names in
 * drawing order.
 */
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIModule.hpp"
#include "engine/ui/UITest.hpp"

namespace zapt {
namespace {

// The main camera at z = -10 shows x in [-8.9, 8.9] and y in [-5, 5] on the 1280 x 720 screen.
class DrawListTest : public testing::UITest {
 protected:
  DrawListTest() {
    GameObject& cam = make("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    mainCamera_ = &cam.AddComponent<Camera>();
  }

  SpriteRenderer& sprite(const std::string& name, glm::vec3 position, int order = 0) {
    GameObject& object = make(name);
    object.transform().setPosition(position);
    auto& r = object.AddComponent<SpriteRenderer>();
    r.sprite = Resources::Load<Sprite>("dot");
    r.sortingOrder = order;
    // The tint names the sprite, so the order of the items can be read back.
    r.color = Color{static_cast<float>(names_.size()), 0, 0, 1};
    // This has to follow the tint, which took the list's size as the index this name is about to
    // get. The first sprite gets red 0, the second red 1.
    names_.push_back(name);
    return r;
  }

  std::vector<std::string> drawn(const CameraDraw& pass) const {
    std::vector<std::string> out;
    // Small whole numbers survive the trip through a float exactly. The result means something
    // only if the items of the pass were tinted with an index into names_; at() throws on an index
    // past the end.
    for (const DrawItem& item : pass.items) out.push_back(names_.at(static_cast<size_t>(item.color.r)));
    return out;
  }

  Camera* mainCamera_;
  std::vector<std::string> names_;
};

TEST_F(DrawListTest, SpritesGoBackToFrontByDepthThenSortingOrderThenSceneOrder) {
  sprite("near", {0, 0, -5});
  sprite("far", {0, 0, 5});
  // The four visible sprites at z = 0 share a depth, so their sorting orders -1, 0, 0 and 2
  // decide, and the two with 0 keep the order in which they were made. Depth goes before sorting
  // order: "near" has order 0 and still paints after "middle high" with 2.
  sprite("middle high", {1, 0, 0}, 2);
  sprite("middle low", {-1, 0, 0}, -1);
  sprite("middle first", {2, 0, 0});
  sprite("middle second", {3, 0, 0});
  // x = 30 is far past the view's edge at 8.9, so this one is left out just like the disabled one
  // after it.
  sprite("off screen", {30, 0, 0});
  sprite("hidden", {0, 0, 0}).setEnabled(false);

  const DrawList list = DrawList::Collect();
  ASSERT_EQ(list.cameras().size(), 1u);
  EXPECT_EQ(drawn(list.cameras()[0]), (std::vector<std::string>{"far", "middle low", "middle first",
                                                                "middle second", "middle high", "near"}));
}

TEST_F(DrawListTest, ASpriteLandsOnItsScreenPixelsWithItsTextureCorners) {
  // "dot" is one unit square; the view is 10 units tall on 720 pixels.
  SpriteRenderer& r = sprite("dot", {1, 2, 0});
  r.flipX = true;
  const DrawList list = DrawList::Collect();
  const CameraDraw& pass = list.cameras()[0];
  EXPECT_EQ(pass.pixelRect, (Rect{0, 0, 1280, 720}));
  ASSERT_EQ(pass.items.size(), 1u);
  const DrawItem& item = pass.items[0];
  EXPECT_EQ(item.kind, DrawItem::Kind::Sprite);
  EXPECT_EQ(item.sprite, r.sprite);
  // A plain sprite is one quad, cut into two triangles of three vertices.
  ASSERT_EQ(item.triangles.size(), 6u);
  // The image's top-left corner, flipped to the right-hand side.
  EXPECT_NEAR(item.triangles[0].position.x, 640 + 1.5f * 72, 1e-3);
  EXPECT_NEAR(item.triangles[0].position.y, 360 + 2.5f * 72, 1e-3);
  // The flip moves the vertex to the other side but leaves its texture coordinate alone, and that
  // is what mirrors the picture.
  EXPECT_EQ(item.triangles[0].uv, r.sprite->uv({0, 1}));
}

TEST_F(DrawListTest, CamerasPaintInDepthOrderIntoTheirViewports) {
  GameObject& side = make("Side");
  side.transform().setPosition({100, 0, -10});
  Camera& inset = side.AddComponent<Camera>();
  inset.depth = 1;
  // These fractions of 1280 x 720 become a rectangle at 960, 540 that is 320 x 180 pixels large.
  inset.viewport = Rect{0.75f, 0.75f, 0.25f, 0.25f};
  inset.backgroundColor = Color{0, 0, 1, 1};
  mainCamera_->depth = 0;
  // The two sprites are 100 units apart, so each is in view of just one camera. This shows that a
  // pass holds what its own camera sees and not the whole scene.
  sprite("here", {0, 0, 0});
  sprite("there", {100, 0, 0});

  const DrawList list = DrawList::Collect();
  ASSERT_EQ(list.cameras().size(), 2u);
  EXPECT_EQ(list.cameras()[0].camera, mainCamera_);
  EXPECT_EQ(drawn(list.cameras()[0]), std::vector<std::string>{"here"});
  EXPECT_EQ(list.cameras()[1].camera, &inset);
  EXPECT_EQ(list.cameras()[1].pixelRect, (Rect{960, 540, 320, 180}));
  EXPECT_EQ(list.cameras()[1].backgroundColor, inset.backgroundColor);
  EXPECT_EQ(drawn(list.cameras()[1]), std::vector<std::string>{"there"});
}

TEST_F(DrawListTest, ScreenCanvasesComeLastInTheirOrderAndWorldCanvasesSortWithSprites) {
  // Made first but with the higher order, so the overlay must be sorted by canvas order for the
  // backdrop to come out below the label.
  Canvas& top = canvas("Top", 3);
  auto& label = box(top, "Label", {100, 50}, {200, 40}).gameObject().AddComponent<Text>();
  label.text = "Power Up: 12";
  label.fontSize = 20;
  label.bold = true;
  label.alignment = TextAnchor::MiddleCenter;
  Canvas& bottom = canvas("Bottom", 1);
  box(bottom, "Backdrop", {640, 360}, {1280, 720}).gameObject().AddComponent<Image>();

  sprite("behind", {0, 0, 2});
  sprite("before", {0, 0, -2});
  GameObject& board = make("Board");
  board.transform().setPosition({0, 0, 0});
  // At this scale a 100 x 100 box becomes one world unit square. The board's z = 0 puts it between
  // the sprites at 2 and -2.
  board.transform().setLocalScale(glm::vec3(0.01f));
  auto& world = board.AddComponent<Canvas>();
  world.renderMode = RenderMode::WorldSpace;
  // The sign takes its index by hand in the same way as sprite() does, so that drawn() can name it
  // among the sprites.
  box(world, "Sign", {0, 0}, {100, 100}).gameObject().AddComponent<Image>().color =
      Color{static_cast<float>(names_.size()), 0, 0, 1};
  names_.push_back("sign");
  // No frame runs in this test, so the boxes are laid out by hand before their rectangles are
  // collected.
  UIModule::layoutAll();

  const DrawList list = DrawList::Collect();
  EXPECT_EQ(drawn(list.cameras()[0]), (std::vector<std::string>{"behind", "sign", "before"}));
  // The sign is one unit wide at the centre of the view: 72 pixels.
  const DrawItem& sign = list.cameras()[0].items[1];
  // Vertices 0 and 2 lie on opposite sides of the quad, so their distance in x is its full width.
  EXPECT_NEAR(sign.triangles[2].position.x - sign.triangles[0].position.x, 72, 1e-3);

  ASSERT_EQ(list.overlay().size(), 2u);
  EXPECT_EQ(list.overlay()[0].kind, DrawItem::Kind::Image);
  const DrawItem& text = list.overlay()[1];
  EXPECT_EQ(text.kind, DrawItem::Kind::Text);
  EXPECT_EQ(text.text, "Power Up: 12");
  // The box is given by its centre and size, the item by its lower corner: 100 - 200 / 2 = 0 and
  // 50 - 40 / 2 = 30.
  EXPECT_EQ(text.rect, (Rect{0, 30, 200, 40}));
  EXPECT_FLOAT_EQ(text.fontSize, 20);
  EXPECT_TRUE(text.bold);
  EXPECT_EQ(text.alignment, TextAnchor::MiddleCenter);
}

// A shake moves the camera's picture, sprites and world canvases alike, and nothing else: the
// camera's transform and its conversions, which the game reads, and the screen-space HUD stay put.
TEST_F(DrawListTest, ACamerasDrawOffsetMovesOnlyItsPicture) {
  sprite("dot", {1, 2, 0});
  GameObject& board = make("Board");
  board.transform().setLocalScale(glm::vec3(0.01f));
  auto& world = board.AddComponent<Canvas>();
  world.renderMode = RenderMode::WorldSpace;
  box(world, "Sign", {0, 0}, {100, 100}).gameObject().AddComponent<Image>();
  box(canvas("Hud"), "Badge", {100, 100}, {50, 50}).gameObject().AddComponent<Image>();
  UIModule::layoutAll();
  // Collected before the offset is set, as the picture to compare with. The same goes for the
  // converted point on the next line.
  const DrawList still = DrawList::Collect();
  const glm::vec3 screenBefore = mainCamera_->WorldToScreenPoint({1, 2, 0});

  // The offset is in screen pixels, the unit of the vertices, so it is added to them as it stands,
  // whatever the size of the view.
  mainCamera_->drawOffset = {7, -3};
  const DrawList shaken = DrawList::Collect();
  const auto& a = still.cameras()[0].items;
  const auto& b = shaken.cameras()[0].items;
  // The loop walks both lists with one index, so their sizes are asserted first. The two items are
  // the sprite and the sign.
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t v = 0; v < a[i].triangles.size(); ++v) {
      EXPECT_EQ(b[i].triangles[v].position - a[i].triangles[v].position, glm::vec2(7, -3)) << i;
    }
  }
  // The badge belongs to the overlay, which is no camera's picture, so its vertices must be the
  // same in both lists.
  EXPECT_EQ(shaken.overlay()[0].triangles[0].position, still.overlay()[0].triangles[0].position);
  EXPECT_EQ(mainCamera_->transform().position(), glm::vec3(0, 0, -10));
  EXPECT_EQ(mainCamera_->WorldToScreenPoint({1, 2, 0}), screenBefore);
}

}  // namespace
}  // namespace zapt
