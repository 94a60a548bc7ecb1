#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UIModule.hpp"
#include "engine/ui/UITest.hpp"

namespace zapt {

// A script that does whatever the test asks in its Update.
class Scripted : public Component {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};
ZAPT_COMPONENT(Scripted);

namespace {

// The layout places only what changed since its last pass; these are the changes it must not miss.
// A canvas made for 640 x 360 on a 1280 x 720 screen: two pixels per unit.
class UIModuleTest : public testing::UITest {
 protected:
  UIModuleTest() {
    canvas_.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas_.referenceResolution = {640, 360};
    canvas_.matchWidthOrHeight = 0.5f;
    script_ = &make("Script").AddComponent<Scripted>();
    tick();
  }

  // A bar along the top of `parent`, and a button hung from the bar's right end.
  struct Tree {
    RectTransform* bar;
    RectTransform* button;
  };
  Tree tree(Component& parent) {
    RectTransform& bar = box(parent, "Bar", {0, 0}, {0, 40});
    bar.setAnchorMin({0, 1});
    bar.setAnchorMax({1, 1});
    bar.setPivot({0.5f, 1});
    RectTransform& button = box(bar, "Button", {-10, 0}, {40, 20});
    button.setAnchorMin({1, 0.5f});
    button.setAnchorMax({1, 0.5f});
    button.setPivot({1, 0.5f});
    button.gameObject().AddComponent<Image>();
    auto& b = button.gameObject().AddComponent<Button>();
    b.onDown.AddListener([this] { ++presses_; });
    return {&bar, &button};
  }

  // Lower-left and upper-right corners on the screen.
  static std::pair<glm::vec2, glm::vec2> onScreen(const RectTransform& r) {
    const auto corners = r.GetWorldCorners();
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
  }
  static void expectOnScreen(const RectTransform& r, glm::vec2 min, glm::vec2 max) {
    const auto [lo, hi] = onScreen(r);
    EXPECT_NEAR(lo.x, min.x, 1e-3);
    EXPECT_NEAR(lo.y, min.y, 1e-3);
    EXPECT_NEAR(hi.x, max.x, 1e-3);
    EXPECT_NEAR(hi.y, max.y, 1e-3);
  }

  // A press at a screen point (from the lower-left), taken at the start of the next frame.
  void pressAt(glm::vec2 at) {
    InputEvents& reports = engine().module<InputModule>()->events();
    reports.touchDown(0, at.x, static_cast<float>(Screen::height()) - at.y);
    tick();
    reports.touchUp(0, at.x, static_cast<float>(Screen::height()) - at.y);
    tick();
  }

  Canvas& canvas_ = canvas();
  Scripted* script_ = nullptr;
  int presses_ = 0;
};

TEST_F(UIModuleTest, AResizeOrANewScalerPlacesEveryRectDownTheTreeAgain) {
  struct Case {
    const char* what;
    glm::ivec2 screen;
    glm::vec2 referenceResolution;
    // The button, hung from the right end of the bar along the top.
    glm::vec2 buttonMin, buttonMax;
  };
  const Case cases[] = {
      {"twice the reference", {1280, 720}, {640, 360}, {1180, 660}, {1260, 700}},
      {"a larger window", {1920, 1080}, {640, 360}, {1770, 990}, {1890, 1050}},
      {"a square window", {800, 800}, {640, 360}, {716.6667f, 750}, {783.3333f, 783.3333f}},
      {"the scaler's reference changed", {1280, 720}, {1280, 720}, {1230, 690}, {1270, 710}},
  };
  const Tree t = tree(canvas_);
  tick();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen::setSize(c.screen.x, c.screen.y);
    canvas_.referenceResolution = c.referenceResolution;
    tick();
    expectOnScreen(*t.button, c.buttonMin, c.buttonMax);
    // Just as a tree built from nothing at this size.
    const Tree fresh = tree(canvas_);
    tick();
    EXPECT_EQ(onScreen(*t.button), onScreen(*fresh.button));
    EXPECT_EQ(onScreen(*t.bar), onScreen(*fresh.bar));
    Destroy(&fresh.bar->gameObject());
    tick();
  }
}

TEST_F(UIModuleTest, ARectMovedInUpdateIsDrawnAndTouchedWhereItNowIs) {
  const Tree t = tree(canvas_);
  tick();
  // The script moves the button 100 pixels left, after this frame's touches were routed.
  script_->onUpdate = [&] {
    t.button->transform().setPosition(t.button->transform().position() - glm::vec3(100, 0, 0));
    script_->onUpdate = nullptr;
  };
  tick();
  EXPECT_NEAR(t.button->anchoredPosition().x, -60, 1e-4);  // kept as a move of 50 units
  expectOnScreen(*t.button, {1080, 660}, {1160, 700});
  // And the frame's drawing shows it there.
  const DrawList list = DrawList::Collect();
  ASSERT_EQ(list.overlay().size(), 1u);
  float left = 1e9f;
  for (const auto& corner : list.overlay()[0].triangles) left = std::min(left, corner.position.x);
  EXPECT_NEAR(left, 1080, 1e-3);

  pressAt({1200, 680});  // where it was
  EXPECT_EQ(presses_, 0);
  pressAt({1100, 680});
  EXPECT_EQ(presses_, 1);

  // A parent that changes afterwards carries the moved button from where it was moved to.
  t.bar->setSizeDelta({-100, 40});
  expectOnScreen(*t.button, {980, 660}, {1060, 700});
}

TEST_F(UIModuleTest, TouchesMeetARectMovedOrShownSinceTheLastDrawing) {
  struct Case {
    const char* what;
    std::function<void(const Tree&)> hide, show;
    bool movedDown;  // 200 pixels
  };
  const Case cases[] = {
      {"moved between frames", [](const Tree&) {},
       [](const Tree& t) {
         t.button->transform().Translate({0, -200, 0}, Space::World);
       },
       true},
      {"its canvas shown again", [this](const Tree&) { canvas_.gameObject().SetActive(false); },
       [this](const Tree&) { canvas_.gameObject().SetActive(true); }, false},
      {"its panel shown again", [](const Tree& t) { t.bar->gameObject().SetActive(false); },
       [](const Tree& t) { t.bar->gameObject().SetActive(true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen::setSize(1280, 720);
    const Tree t = tree(canvas_);
    tick();
    c.hide(t);
    tick();
    // While hidden, the window turns square (the button is now at 717..783 x 750..783); then the
    // button comes back, and a finger lands on it at the start of the very next frame.
    Screen::setSize(800, 800);
    tick(3);
    c.show(t);
    presses_ = 0;
    pressAt({750, c.movedDown ? 566 : 766});
    EXPECT_EQ(presses_, 1);
    Destroy(&t.bar->gameObject());
    tick();
  }
}

// A tree made in Update, or a button hung from another bar there, is drawn and touched where it
// belongs from that frame on.
TEST_F(UIModuleTest, ARectMadeOrReparentedInUpdateIsDrawnAndTouchedInItsPlace) {
  Tree made{};
  script_->onUpdate = [&] {
    made = tree(canvas_);
    script_->onUpdate = nullptr;
  };
  tick();
  expectOnScreen(*made.button, {1180, 660}, {1260, 700});
  EXPECT_EQ(DrawList::Collect().overlay().size(), 1u);
  pressAt({1200, 680});
  EXPECT_EQ(presses_, 1);

  // A lower bar, 100 pixels narrower on the right; the button moves over to it in Update.
  RectTransform& lower = box(canvas_, "Lower", {0, 0}, {-100, 40});
  lower.setAnchorMin({0, 0.5f});
  lower.setAnchorMax({1, 0.5f});
  lower.setPivot({0.5f, 0.5f});
  tick();
  script_->onUpdate = [&] {
    made.button->transform().SetParent(&lower.transform(), false);
    script_->onUpdate = nullptr;
  };
  tick();
  // Its place in the bar is kept: 10 units in from the right end of the lower bar.
  expectOnScreen(*made.button, {1080, 340}, {1160, 380});
  pressAt({1100, 360});
  EXPECT_EQ(presses_, 2);
}

// Each pass looks only at what moved since the one before: these are the rects it must look at,
// and the places every rect must come out at, just as if every one were placed afresh.
TEST_F(UIModuleTest, APassLooksOnlyAtTheRectsThatMovedAndTheTreesThatHoldThem) {
  struct Case {
    const char* what;
    std::function<void(const Tree&, const Tree&)> change;
    int looked;  // rects, of the four
  };
  const Case cases[] = {
      {"nothing moved", [](const Tree&, const Tree&) {}, 0},
      {"a button moved through its transform: it and its bar",
       [](const Tree& a, const Tree&) {
         a.button->transform().Translate({0, -30, 0}, Space::World);
       },
       2},
      {"a bar moved: the button goes with it, placed where it was in the bar",
       [](const Tree& a, const Tree&) {
         a.bar->transform().Translate({0, -50, 0}, Space::World);
       },
       1},
      {"a bar scaled",
       [](const Tree& a, const Tree&) {
         a.bar->transform().setLocalScale({1, 2, 1});
       },
       1},
      {"a bar resized: its button is placed at once, and looked at no more",
       [](const Tree& a, const Tree&) {
         a.bar->setSizeDelta({-200, 60});
       },
       1},
      {"a button hung from the other bar: that bar and the button",
       [](const Tree& a, const Tree& b) { a.button->transform().SetParent(&b.bar->transform(), false); }, 2},
      {"a panel hidden is placed as before",
       [](const Tree& a, const Tree&) { a.bar->gameObject().SetActive(false); }, 0},
      {"a new screen: every rect", [](const Tree&, const Tree&) { Screen::setSize(1000, 700); }, 4},
      {"a new scale: every rect",
       [this](const Tree&, const Tree&) {
         canvas_.referenceResolution = {500, 360};
       },
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen::setSize(1280, 720);
    canvas_.referenceResolution = {640, 360};
    const Tree a = tree(canvas_), b = tree(canvas_);
    tick();
    c.change(a, b);
    EXPECT_EQ(UIModule::layoutAll(), c.looked);
    EXPECT_EQ(UIModule::layoutAll(), 0);  // and a second pass finds nothing more to do
    const std::vector<RectTransform*> rects{a.bar, a.button, b.bar, b.button};
    std::vector<std::pair<glm::vec2, glm::vec2>> placed;
    for (const RectTransform* r : rects) placed.push_back(onScreen(*r));
    // Every rect placed again from nothing: a screen of another size, then this one once more.
    const glm::ivec2 screen(Screen::width(), Screen::height());
    Screen::setSize(screen.x + 100, screen.y);
    EXPECT_EQ(UIModule::layoutAll(), 4);
    Screen::setSize(screen.x, screen.y);
    EXPECT_EQ(UIModule::layoutAll(), 4);
    for (size_t i = 0; i < rects.size(); ++i)
      EXPECT_EQ(onScreen(*rects[i]), placed[i]) << rects[i]->gameObject().name();
    Destroy(&a.bar->gameObject());
    Destroy(&b.bar->gameObject());
    tick();
  }
}

TEST_F(UIModuleTest, ARectDeepInATreeIsLookedAtAlongItsPathOnly) {
  // Five levels down one branch, beside a sibling tree of three; the deepest rect moves.
  RectTransform* deepest = nullptr;
  Component* parent = &canvas_;
  for (int level = 0; level < 5; ++level) {
    deepest = &box(*parent, "Level" + std::to_string(level), {10, 10}, {200, 200});
    parent = deepest;
  }
  const Tree beside = tree(canvas_);
  box(*beside.button, "Label", {0, 0}, {10, 10});
  tick();
  EXPECT_EQ(UIModule::layoutAll(), 0);
  deepest->transform().setLocalPosition(deepest->transform().localPosition() + glm::vec3(5, 0, 0));
  EXPECT_EQ(UIModule::layoutAll(), 5);
  EXPECT_NEAR(deepest->anchoredPosition().x, 15, 1e-4);  // the move is kept
  // A new rect under the deepest is placed in its rectangle, its path looked at once more.
  const RectTransform& added = box(*deepest, "Added", {0, 0}, {20, 20});
  EXPECT_EQ(UIModule::layoutAll(), 6);
  EXPECT_EQ(UIModule::layoutAll(), 0);
  EXPECT_NEAR(added.transform().localPosition().x, -100, 1e-4);  // from the corner, 200 wide
}

// A screen-space canvas hung from something that moves (a life bar over the hero) stays on the
// screen: placed again whenever anything above it moves, left alone while nothing does.
TEST_F(UIModuleTest, ACanvasHungFromAMovingObjectStaysOnTheScreen) {
  GameObject& hero = make("Hero");
  Canvas& hung = make("Hung").AddComponent<Canvas>();
  hung.transform().SetParent(&hero.transform(), false);
  const Tree t = tree(hung);
  tick();
  const auto before = onScreen(*t.button);
  const std::function<void()> moves[] = {
      [&] {
        hero.transform().Translate({30, -12, 0});
      },
      [&] {
        hero.transform().Rotate({0, 0, 40});
      },
      [&] {
        hung.transform().setLocalPosition({5, 5, 0});
      },
  };
  for (const auto& move : moves) {
    move();
    tick();
    EXPECT_NEAR(hung.transform().position().x, 640, 1e-3);
    EXPECT_NEAR(hung.transform().position().y, 360, 1e-3);
    const auto now = onScreen(*t.button);
    EXPECT_NEAR(now.first.x, before.first.x, 1e-2);
    EXPECT_NEAR(now.second.y, before.second.y, 1e-2);
    EXPECT_EQ(UIModule::layoutAll(), 0);
  }
}

}  // namespace
}  // namespace zapt
