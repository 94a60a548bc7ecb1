/*
 * Drives keyboard focus over a cross of five buttons and a Back button kept out of the arrows'
 * way. The fixture holds the buttons by name and records clicks in order, so a test taps keys and
 * then compares the focused name or the click list. A tap takes two frames, and a button pressed
 * by key clicks some frames later, so the tests tick on before they look for the click.
 */
#include "engine/input/InputModule.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UIModule.hpp"
#include "engine/ui/UINavigation.hpp"
#include "engine/ui/UITest.hpp"

namespace zapt {
namespace {

// A menu laid out as a cross, keys pressed as a keyboard would:
//
//          Top
//   Left  Middle  Right
//         Bottom          and a Back button in the corner.
class UINavigationTest : public testing::UITest {
 protected:
  UINavigationTest() {
    Canvas& c = canvas();
    for (const auto& [name, at] : {std::pair{"Middle", glm::vec2{640, 360}},
                                   {"Top", {640, 560}},
                                   {"Bottom", {640, 160}},
                                   {"Left", {340, 380}},
                                   {"Right", {940, 340}}}) {
      buttons_[name] = &add(c, name, at);
    }
    Button& back = add(c, "Back", {80, 660});
    back.navigable = false;
    back.cancel = true;
    buttons_["Back"] = &back;
    tick();
  }
  Button& add(Canvas& c, const std::string& name, glm::vec2 at) {
    RectTransform& r = box(c, name, at, {160, 60});
    r.gameObject().AddComponent<Image>();
    auto& b = r.gameObject().AddComponent<Button>();
    // `name` is copied into the handler, because the string made from the loop's literal dies when
    // add returns.
    b.onClick.AddListener([this, name] { clicked_.push_back(name); });
    return b;
  }
  // Down and up get a frame each, so that the press and the release are not both handed over at
  // once.
  void tap(Key key) {
    engine().module<InputModule>()->events().keyDown(key);
    tick();
    engine().module<InputModule>()->events().keyUp(key);
    tick();
  }
  std::string focused() {
    Button* b = engine().module<UINavigation>()->focused();
    return b ? b->gameObject().name() : "";
  }

  std::map<std::string, Button*> buttons_;
  std::vector<std::string> clicked_;
};

TEST_F(UINavigationTest, TheFirstKeyShowsTheFocusOnTheFirstButtonAndArrowsMoveItTheirWay) {
  EXPECT_EQ(focused(), "");
  tap(Key::Down);
  EXPECT_EQ(focused(), "Middle");
  EXPECT_TRUE(buttons_["Middle"]->focused());
  // The second Up stays on Top although Back lies higher, because Back is not navigable. Left
  // stands 20 above Middle and Right 20 below, so a sideways move need not be level. From Right at
  // (940, 340) the one navigable button lower down is Bottom, hence the last step.
  const std::pair<Key, const char*> moves[] = {
      {Key::Up, "Top"},       {Key::Up, "Top"},      {Key::Down, "Middle"}, {Key::Left, "Left"},
      {Key::Right, "Middle"}, {Key::Right, "Right"}, {Key::Down, "Bottom"}};
  for (const auto& [key, expected] : moves) {
    tap(key);
    EXPECT_EQ(focused(), expected);
  }
  EXPECT_FALSE(buttons_["Middle"]->focused());
  EXPECT_TRUE(clicked_.empty());
}

TEST_F(UINavigationTest, ReturnPressesTheFocusedButtonAndEscapeTheCancelOne) {
  tap(Key::Return);
  EXPECT_EQ(focused(), "Middle");
  EXPECT_TRUE(clicked_.empty()) << "the first key only shows the focus";
  tap(Key::Right);
  tap(Key::Return);
  // The tap's two frames are over, yet the button is still held and has not clicked; the click
  // comes within KEY_PRESS_FRAMES.
  EXPECT_TRUE(buttons_["Right"]->isPressed());
  EXPECT_TRUE(clicked_.empty());
  tick(Button::KEY_PRESS_FRAMES);
  EXPECT_EQ(clicked_, std::vector<std::string>{"Right"});
  tap(Key::Joystick1Button0);
  tick(Button::KEY_PRESS_FRAMES);
  tap(Key::Escape);
  tick(Button::KEY_PRESS_FRAMES);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Right", "Right", "Back"}));
}

TEST_F(UINavigationTest, OnlyButtonsATouchCouldReachTakeTheFocus) {
  buttons_["Top"]->interactable = false;
  buttons_["Left"]->gameObject().SetActive(false);
  // A panel over Right: the touch would land on the panel.
  Canvas& over = canvas("Over", 1);
  // Sorting order 1 puts this 300 x 200 panel above the 160 x 60 button at the same point, so it
  // covers Right whole.
  box(over, "Panel", {940, 340}, {300, 200}).gameObject().AddComponent<Image>();
  // Off the screen, as a menu's other screens stand.
  add(canvas("Far"), "Far", {2000, 360});
  tick();
  tap(Key::Down);
  for (Key key : {Key::Up, Key::Left, Key::Right}) {
    tap(key);
    EXPECT_EQ(focused(), "Middle");
  }
  EXPECT_FALSE(UINavigation::reachableAt(*buttons_["Right"]));
  EXPECT_TRUE(UINavigation::reachableAt(*buttons_["Bottom"]));
}

TEST_F(UINavigationTest, ATouchPutsTheFocusAway) {
  tap(Key::Down);
  ASSERT_EQ(focused(), "Middle");
  engine().module<InputModule>()->events().touchDown(0, 5, 5);
  tick();
  EXPECT_EQ(focused(), "");
  EXPECT_FALSE(buttons_["Middle"]->focused());
}

}  // namespace
}  // namespace zapt
