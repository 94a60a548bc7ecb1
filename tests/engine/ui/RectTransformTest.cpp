/*
 * Checks how anchors, pivot, size and position become a rectangle on the screen. Most tests use a
 * canvas at two pixels per unit: values are set in canvas units and corners are compared in
 * pixels. Setters take effect without a layout call, while a move made through the plain transform
 * is taken over by the next layout pass. The rest cover the canvas scale, mapping screen points
 * into a rectangle, and a tree loaded from content.
 */
#include "engine/content/ContentError.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIModule.hpp"
#include "engine/ui/UITest.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt {
namespace {

class RectTransformTest : public testing::UITest {
 protected:
  // The main case: a 1600 x 1200 screen over a layout made for 800 x 600, two pixels per unit.
  Canvas& scaledCanvas() {
    // Both ratios are 2 (1600 / 800 and 1200 / 600), so the balance between width and height has
    // no influence here.
    Screen::setSize(1600, 1200);
    Canvas& c = make("Canvas").AddComponent<Canvas>();
    c.referenceResolution = {800, 600};
    c.layout();
    return c;
  }

  static void expectScreenRect(const RectTransform& r, glm::vec2 min, glm::vec2 max) {
    // Corner 0 is the lower-left and corner 2 the upper-right; for an upright rectangle these two
    // settle the rest.
    const auto corners = r.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, min.x, 1e-3);
    EXPECT_NEAR(corners[0].y, min.y, 1e-3);
    EXPECT_NEAR(corners[2].x, max.x, 1e-3);
    EXPECT_NEAR(corners[2].y, max.y, 1e-3);
  }
};

TEST_F(RectTransformTest, AnchorsPivotSizeAndPositionLayOutUnderAScaledCanvas) {
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    glm::vec2 screenMin, screenMax;
  };
  // Size is the anchored span plus sizeDelta, and the pivot sits at the anchor plus
  // anchoredPosition. Stretched: 800 - 20 by 600 - 40 units, centred, leaves margins of 10 and 20
  // units, or 20 and 40 pixels. Pivot off centre: the left edge is 400 - 0.25 * 40 = 390 units, or
  // 780 pixels.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {700, 550}, {900, 650}},
      {"from the bottom-left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {20, 40}, {220, 140}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {20, 40}, {1580, 1160}},
      {"hung from the top-right", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10}, {1480, 1080}, {1580, 1180}},
      {"a bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {0, 1040}, {1600, 1200}},
      {"pivot off centre", {0.5f, 0}, {0.5f, 0}, {0.25f, 0}, {40, 40}, {0, 5}, {780, 10}, {860, 90}},
  };
  Canvas& canvas = scaledCanvas();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& object = make(c.what);
    object.transform().SetParent(&canvas.transform(), false);
    auto& r = object.AddComponent<RectTransform>();
    r.setAnchorMin(c.anchorMin);
    r.setAnchorMax(c.anchorMax);
    r.setPivot(c.pivot);
    r.setSizeDelta(c.sizeDelta);
    r.setAnchoredPosition(c.anchoredPosition);
    // Nothing runs a layout between the setters and this check, so the rectangle must already be
    // up to date.
    expectScreenRect(r, c.screenMin, c.screenMax);
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
  Canvas& canvas = scaledCanvas();
  RectTransform& panel = box(canvas, "Panel", {10, 20}, {100, 50});
  panel.setPivot({0, 0});
  RectTransform& corner = box(panel, "Corner", {0, 0}, {10, 10});
  corner.setAnchorMin({1, 1});
  corner.setAnchorMax({1, 1});
  corner.setPivot({0, 0});
  // The panel's top-right is at (10 + 100, 20 + 50) units, which is (220, 140) pixels, and the
  // child starts there.
  expectScreenRect(corner, {220, 140}, {240, 160});

  // Growing the parent carries the child anchored to its corner.
  panel.setSizeDelta({200, 50});
  expectScreenRect(corner, {420, 140}, {440, 160});
}

TEST_F(RectTransformTest, TheCanvasScalerMatchesWidthHeightOrBetween) {
  struct Case {
    glm::ivec2 screen;
    float match;
    float scale;
  };
  // A match of 0 takes the width ratio, 1 the height ratio. Halfway is their geometric mean,
  // sqrt(2 * 1) = 1.414, not the average 1.5. At 400 x 300 both ratios are 0.5, so any match gives
  // the same scale.
  const Case cases[] = {
      {{1600, 600}, 0, 2}, {{1600, 600}, 1, 1}, {{1600, 600}, 0.5f, 1.41421356f}, {{400, 300}, 0.3f, 0.5f}};
  Canvas& canvas = make("Canvas").AddComponent<Canvas>();
  canvas.referenceResolution = {800, 600};
  for (const Case& c : cases) {
    Screen::setSize(c.screen.x, c.screen.y);
    canvas.matchWidthOrHeight = c.match;
    // The scale follows the new screen at once; the transform takes it on in the layout below.
    EXPECT_NEAR(canvas.screenScale(), c.scale, 1e-5)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
    canvas.layout();
    EXPECT_NEAR(canvas.transform().lossyScale().x, c.scale, 1e-5);
    EXPECT_EQ(glm::vec2(canvas.transform().position()), glm::vec2(c.screen) / 2.0f);
  }
}

TEST_F(RectTransformTest, AMoveMadeThroughTheTransformIsKept) {
  Canvas& canvas = scaledCanvas();
  RectTransform& r = box(canvas, "Widget", {100, 100}, {20, 20});
  r.transform().setPosition(r.transform().position() + glm::vec3(30, -10, 0));  // screen pixels
  UIModule::layoutAll();
  // 30 pixels are 15 units, so 100 becomes 115, and -10 pixels turn 100 into 95. A pass that
  // placed the widget from its old anchored position would undo the move.
  EXPECT_NEAR(r.anchoredPosition().x, 115, 1e-4);
  EXPECT_NEAR(r.anchoredPosition().y, 95, 1e-4);
  // A later change of the anchors lays it out from the new anchored position.
  r.setAnchorMin({1, 1});
  r.setAnchorMax({1, 1});
  // Changing the anchors leaves anchoredPosition at 115, now counted from the right edge at 800
  // units.
  EXPECT_NEAR(r.transform().position().x, (800 + 115) * 2.0f, 1e-3);
}

TEST_F(RectTransformTest, AScreenPointMapsIntoTheRectangle) {
  Canvas& canvas = scaledCanvas();
  RectTransform& r = box(canvas, "Widget", {100, 100}, {20, 20});
  EXPECT_EQ(r.ScreenPointToLocalPoint({200, 200}), glm::vec2(0, 0));
  // Local points are canvas units from the widget's centre: (20, -10) pixels become (10, -5).
  EXPECT_EQ(r.ScreenPointToLocalPoint({220, 190}), glm::vec2(10, -5));
  // The widget spans 180 to 220 pixels each way; these points lie one pixel either side of its
  // border.
  EXPECT_TRUE(r.ContainsScreenPoint({219, 181}));
  EXPECT_FALSE(r.ContainsScreenPoint({221, 200}));
}

TEST_F(RectTransformTest, ContentLaysOutTheTreeAsItIsRead) {
  testing::ScratchFolder scratch;
  scratch.put("ui.json", R"({"name": "UI", "objects": [{"name": "Canvas", "components": [
      {"type": "Canvas", "referenceResolution": [640, 360]}],
      "children": [{"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                    "pivot": [0.5, 1], "sizeDelta": [0, 40]}]}]}]})");
  engine().loadSceneFile(scratch / "ui.json");
  tick();
  const RectTransform* bar = GameObject::Find("Canvas/Bar")->GetComponent<RectTransform>();
  ASSERT_NE(bar, nullptr);
  // Two pixels per unit make the bar 80 high, hanging from the top edge at 720.
  expectScreenRect(*bar, {0, 640}, {1280, 720});
}

}  // namespace
}  // namespace zapt
