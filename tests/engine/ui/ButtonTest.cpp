/*
 * Drives buttons with made-up touches, key presses and scene files, and checks what they report,
 * how they are drawn and what content may bind to them. The usual path is to build boxes on a
 * canvas with probe, run the layout, send touch phases straight to the event system and read the
 * counters. One test goes through the input module and a whole frame instead, and the tests of
 * bindings call Invoke on the events directly.
 */
#include <algorithm>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIModule.hpp"
#include "engine/ui/UITest.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt {

// Stands in for a game component whose methods content binds buttons to.
class Switchboard : public Component {
 public:
  int presses = 0;
  int level = 0;
  float speed = 0;
  void press() { ++presses; }
  void changeLevel(int l) { level = l; }
  void MoveRight(float s) { speed = s; }
};
ZAPT_COMPONENT(Switchboard);
// The scenes below name these methods in their bindings. Together they cover a method without an
// argument, one with an int and one with a float.
ZAPT_ACTIONS(Switchboard, ACTION(press), ACTION(changeLevel), ACTION(MoveRight));

namespace {

class ButtonTest : public testing::UITest {
 protected:
  EventSystem& events() { return engine().module<UIModule>()->eventSystem(); }
  // Goes straight to the event system, so the effect can be checked on the next line without
  // running a frame.
  void touch(int finger, glm::vec2 at, PointerPhase phase) { events().process({finger, at, phase}); }
  // Press and release at one point, with no move between them, which makes a click when an
  // interactable button is there.
  void tap(glm::vec2 at) {
    touch(0, at, PointerPhase::Began);
    touch(0, at, PointerPhase::Ended);
  }

  // A button with an image, and counters of what it reported.
  struct Probe {
    Button* button;
    int downs = 0, ups = 0, clicks = 0;
  };
  // The position is the centre of the box when the parent is a canvas: 100 with a size of 100
  // covers 50 to 150. The tests below choose their touch points by this.
  Probe& probe(Component& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    RectTransform& r = box(parent, name, position, size);
    r.gameObject().AddComponent<Image>();
    auto& p = probes_.emplace_back(std::make_unique<Probe>());
    p->button = &r.gameObject().AddComponent<Button>();
    // The listeners capture the plain Probe pointer and not p, which refers to a slot of the
    // vector and would dangle once the vector grows.
    p->button->onDown.AddListener([q = p.get()] { ++q->downs; });
    p->button->onUp.AddListener([q = p.get()] { ++q->ups; });
    p->button->onClick.AddListener([q = p.get()] { ++q->clicks; });
    return *p;
  }

  // Held through pointers so that a Probe keeps its address when another is added; the tests and
  // the listeners both hold on to it.
  std::vector<std::unique_ptr<Probe>> probes_;
};

// Each AddListener gives an id of its own, even for the same function. Two calls come from the
// first Invoke and one from the second, after one id is removed, so the count stops at 3.
TEST_F(ButtonTest, AListenerAddedTwiceFiresTwiceAndRemovedFiresNoMore) {
  UIEvent event;
  int calls = 0;
  auto count = [&] { ++calls; };
  const ListenerId first = event.AddListener(count);
  const ListenerId second = event.AddListener(count);
  event.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(event.RemoveListener(first));
  EXPECT_FALSE(event.RemoveListener(first));
  event.Invoke();
  EXPECT_EQ(calls, 3);
  event.RemoveAllListeners();
  event.Invoke();
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(event.RemoveListener(second));
}

TEST_F(ButtonTest, AListenerRemovedDuringACallStillRunsInThatCall) {
  UIEvent event;
  std::vector<int> order;
  // Declared ahead of the first listener, which captures it by reference, and filled in once the
  // second listener exists.
  ListenerId second = 0;
  event.AddListener([&] {
    order.push_back(1);
    event.RemoveListener(second);
  });
  second = event.AddListener([&] { order.push_back(2); });
  event.Invoke();
  event.Invoke();
  // The first Invoke gives 1 and 2 although the second listener is removed during it. The second
  // Invoke gives just 1.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}

TEST_F(ButtonTest, PressAndReleaseReachTheTopmostButtonOnly) {
  Canvas& c = canvas();
  Probe& below = probe(c, "Below", {100, 100}, {100, 100});
  Probe& above = probe(c, "Above", {120, 120}, {100, 100});  // a later sibling: drawn over Below
  // No frame runs before the touches, so the layout has to be brought up to date by hand or the
  // boxes would not be in place yet.
  UIModule::layoutAll();

  // Below covers 50 to 150 and Above 70 to 170 on both axes, so this point lies in both and the
  // drawing order decides.
  touch(0, {130, 130}, PointerPhase::Began);
  EXPECT_EQ(above.downs, 1);
  EXPECT_TRUE(above.button->isPressed());
  // A move that stays on the button does not spoil the click.
  touch(0, {135, 130}, PointerPhase::Moved);
  touch(0, {135, 130}, PointerPhase::Ended);
  EXPECT_EQ(above.ups, 1);
  EXPECT_EQ(above.clicks, 1);
  EXPECT_EQ(below.downs + below.ups + below.clicks, 0);

  tap({60, 60});  // only Below is here
  EXPECT_EQ(below.clicks, 1);
  EXPECT_EQ(above.clicks, 1);
}

TEST_F(ButtonTest, ReleasingElsewhereEndsTheHoldWithoutAClick) {
  Canvas& c = canvas();
  Probe& left = probe(c, "Left", {100, 100}, {100, 100});
  Probe& right = probe(c, "Right", {300, 100}, {100, 100});
  UIModule::layoutAll();
  touch(0, {100, 100}, PointerPhase::Began);
  touch(0, {300, 100}, PointerPhase::Moved);
  // The release belongs to Left, where the touch began, so Left gets the up. Right never saw a
  // press and reports nothing.
  touch(0, {300, 100}, PointerPhase::Ended);
  EXPECT_EQ(left.downs, 1);
  EXPECT_EQ(left.ups, 1);
  EXPECT_EQ(left.clicks, 0);
  EXPECT_EQ(right.downs + right.ups + right.clicks, 0);

  touch(0, {100, 100}, PointerPhase::Began);
  // A cancelled touch ends the hold like a release but never clicks, even though it is still over
  // the button.
  touch(0, {100, 100}, PointerPhase::Canceled);
  EXPECT_EQ(left.ups, 2);
  EXPECT_EQ(left.clicks, 0);
}

TEST_F(ButtonTest, TwoFingersHoldTwoButtons) {
  Canvas& c = canvas();
  Probe& left = probe(c, "Left", {100, 100}, {100, 100});
  Probe& right = probe(c, "Right", {300, 100}, {100, 100});
  UIModule::layoutAll();
  touch(0, {100, 100}, PointerPhase::Began);
  touch(1, {300, 100}, PointerPhase::Began);
  // Holds are kept by finger, so lifting finger 0 must leave the button under finger 1 pressed.
  touch(0, {100, 100}, PointerPhase::Ended);
  EXPECT_FALSE(left.button->isPressed());
  EXPECT_TRUE(right.button->isPressed());
  EXPECT_EQ(right.ups, 0);
  touch(1, {300, 100}, PointerPhase::Ended);
  EXPECT_EQ(right.clicks, 1);
}

TEST_F(ButtonTest, ALaterCanvasCoversAnEarlierOneAndAPanelSwallowsTouches) {
  // Front is created first but has the higher number, so it is that number and not the order of
  // creation that puts it on top.
  Canvas& front = canvas("Front", 5);
  Canvas& back = canvas("Back", 0);
  Probe& covered = probe(back, "Covered", {100, 100}, {100, 100});
  Probe& top = probe(front, "Top", {100, 100}, {50, 50});
  // The panel has an image but no button. It still stops the touch, so UnderPanel below it hears
  // nothing.
  box(front, "Panel", {300, 100}, {100, 100}).gameObject().AddComponent<Image>();
  Probe& underPanel = probe(back, "UnderPanel", {300, 100}, {100, 100});
  UIModule::layoutAll();

  tap({100, 100});
  EXPECT_EQ(top.clicks, 1);
  EXPECT_EQ(covered.clicks, 0);
  tap({140, 140});  // outside Top, inside Covered
  EXPECT_EQ(covered.clicks, 1);
  tap({300, 100});
  EXPECT_EQ(underPanel.downs, 0);

  // A graphic that does not take touches lets them through.
  GameObject::Find("Panel")->GetComponent<Image>()->raycastTarget = false;
  tap({300, 100});
  EXPECT_EQ(underPanel.clicks, 1);
  // So does a hidden canvas.
  front.setEnabled(false);
  tap({100, 100});
  EXPECT_EQ(covered.clicks, 2);
}

TEST_F(ButtonTest, ALabelOnAButtonPassesTheTouchToIt) {
  Canvas& c = canvas();
  Probe& p = probe(c, "Play", {100, 100}, {100, 40});
  // The label's position counts from the button's lower-left corner, so 50, 20 is its middle and
  // the tap meets the label first. The label has no button of its own, so the touch goes up to its
  // parent.
  box(*p.button, "Label", {50, 20}, {80, 30}).gameObject().AddComponent<Image>();
  UIModule::layoutAll();
  tap({100, 100});
  EXPECT_EQ(p.clicks, 1);
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableDoesNothing) {
  Canvas& c = canvas();
  Probe& p = probe(c, "Locked", {100, 100}, {100, 100});
  p.button->interactable = false;
  UIModule::layoutAll();
  tap({100, 100});
  EXPECT_EQ(p.downs + p.ups + p.clicks, 0);

  // Locked while held: the release still comes, so a hold never sticks.
  p.button->interactable = true;
  touch(0, {100, 100}, PointerPhase::Began);
  p.button->interactable = false;
  touch(0, {100, 100}, PointerPhase::Ended);
  EXPECT_EQ(p.ups, 1);
  // The lock is checked again at the release, so the hold ends with an up but without a click.
  EXPECT_EQ(p.clicks, 0);
}

TEST_F(ButtonTest, AButtonDestroyedWhileHeldIsForgotten) {
  Canvas& c = canvas();
  Probe& under = probe(c, "Under", {100, 100}, {100, 100});
  Probe& gone = probe(c, "Gone", {100, 100}, {100, 100});
  UIModule::layoutAll();
  touch(0, {100, 100}, PointerPhase::Began);
  EXPECT_EQ(gone.downs, 1);
  Destroy(&gone.button->gameObject());
  // The frame lets the destruction take effect. From here on gone.button must not be used, though
  // the counters in the probe stay valid.
  tick();
  touch(0, {100, 100}, PointerPhase::Moved);
  touch(0, {100, 100}, PointerPhase::Ended);
  // The held touch died with its button; it does not wander to the one below.
  EXPECT_EQ(under.downs + under.ups + under.clicks, 0);
  // A new touch looks for its target afresh and now finds the button that was covered.
  tap({100, 100});
  EXPECT_EQ(under.clicks, 1);
}

TEST_F(ButtonTest, TheFramesTouchesReachTheButtonsBeforeUpdate) {
  Canvas& c = canvas();
  Probe& p = probe(c, "Fire", {100, 100}, {100, 100});
  InputEvents& reports = engine().module<InputModule>()->events();
  // The window is 720 high and measures y downwards, while the canvas measures it upwards, so this
  // arrives at 110, 90, inside the button.
  reports.touchDown(0, 110, 720 - 90);  // the window counts from its top-left corner
  tick();
  EXPECT_EQ(p.downs, 1);
  EXPECT_TRUE(p.button->isPressed());
  // A finger that stays down reports one press, however many frames pass.
  tick(2);
  EXPECT_EQ(p.downs, 1);
  reports.touchUp(0, 110, 720 - 90);
  tick();
  EXPECT_EQ(p.ups, 1);
  EXPECT_EQ(p.clicks, 1);
}

TEST_F(ButtonTest, ContentBindsButtonsToComponentMethods) {
  testing::ScratchFolder scratch;
  scratch.put("s.json", R"({"name": "S", "objects": [
      {"name": "Quorl", "components": [{"type": "Switchboard"}]},
      {"name": "Go", "components": [{"type": "Button",
        "onClick": [{"target": {"object": "Quorl", "component": "Switchboard"}, "method": "press"},
                    {"target": {"object": "Quorl", "component": "Switchboard"}, "method": "changeLevel", "argument": 3}],
        "onDown": [{"target": {"object": "Quorl", "component": "Switchboard"}, "method": "MoveRight", "argument": 1}]}]}]})");
  // Go has no image here, as no touch is involved: the events are invoked by hand to test the
  // bindings alone.
  engine().loadSceneFile(scratch / "s.json");
  auto* board = GameObject::Find("Quorl")->GetComponent<Switchboard>();
  Button* go = GameObject::Find("Go")->GetComponent<Button>();
  int runtime = 0;
  go->onClick.AddListener([&] { ++runtime; });
  go->onClick.Invoke();
  EXPECT_EQ(board->presses, 1);
  EXPECT_EQ(board->level, 3);
  EXPECT_EQ(runtime, 1);
  go->onDown.Invoke();
  // The scene gives the argument as the whole number 1, which has to reach the float parameter as
  // 1.0.
  EXPECT_FLOAT_EQ(board->speed, 1.0f);
  // Dumps show the bindings as content writes them.
  const Json dumped = FieldCodec<UIEvent>::write(go->onClick);
  ASSERT_EQ(dumped.size(), 2u);
  EXPECT_EQ(dumped[1]["method"], "changeLevel");
  EXPECT_EQ(dumped[1]["argument"], 3);
  EXPECT_EQ(dumped[1]["target"]["component"], "Switchboard");
  // press takes no argument, so the dump leaves the key out and does not write a null.
  EXPECT_FALSE(dumped[0].contains("argument"));

  // Removing the run-time listeners keeps the content's bindings.
  go->onClick.RemoveAllListeners();
  go->onClick.Invoke();
  EXPECT_EQ(board->presses, 2);
  EXPECT_EQ(runtime, 1);

  // A copy keeps the bindings, pointed at the copy's own objects, but no run-time listener.
  go->onClick.AddListener([&] { ++runtime; });
  GameObject* copy = Instantiate(go->gameObject());
  copy->GetComponent<Button>()->onClick.Invoke();
  // Quorl is not part of the copied object, so the copy's binding still reaches the original board
  // and raises its count from 2 to 3.
  EXPECT_EQ(board->presses, 3);
  EXPECT_EQ(runtime, 1);
}

TEST_F(ButtonTest, BadBindingsAreRefused) {
  // One mistake each, in this order: an unknown method, an argument left out, one of the wrong
  // type, one that is not wanted, a component the object does not have, an unknown key, and no
  // target.
  const char* bindings[] = {
      R"({"target": {"object": "Quorl", "component": "Switchboard"}, "method": "explode"})",
      R"({"target": {"object": "Quorl", "component": "Switchboard"}, "method": "changeLevel"})",
      R"({"target": {"object": "Quorl", "component": "Switchboard"}, "method": "changeLevel", "argument": "3"})",
      R"({"target": {"object": "Quorl", "component": "Switchboard"}, "method": "press", "argument": 1})",
      R"({"target": {"object": "Quorl", "component": "Button"}, "method": "press"})",
      R"({"target": {"object": "Quorl", "component": "Switchboard"}, "method": "press", "when": 1})",
      R"({"method": "press"})",
  };
  testing::ScratchFolder scratch;
  for (const char* binding : bindings) {
    // Adds the binding to a failure message, since the failing line is the same for each turn of
    // the loop.
    SCOPED_TRACE(binding);
    scratch.put("s.json", std::string(R"({"name": "S", "objects": [
        {"name": "Quorl", "components": [{"type": "Switchboard"}]},
        {"name": "Go", "components": [{"type": "Button", "onClick": [)") +
                              binding + "]}]}]}");
    EXPECT_THROW(engine().loadSceneFile(scratch / "s.json"), ContentError);
  }
}

// What a graphic adds to the frame, drawn alone.
std::vector<DrawItem> drawnBy(const Graphic& g) {
  std::vector<DrawItem> out;
  g.appendDraw(out);
  return out;
}

// The width between the leftmost and the rightmost corner. The item needs at least one vertex,
// because the first one starts both bounds.
float widthOf(const DrawItem& item) {
  float lo = item.triangles[0].position.x, hi = lo;
  for (const DrawVertex& v : item.triangles) {
    lo = std::min(lo, v.position.x);
    hi = std::max(hi, v.position.x);
  }
  return hi - lo;
}

TEST_F(ButtonTest, AHeldButtonAndItsLabelAreDrawnDarkerAndSmallerUntilLetGo) {
  Canvas& c = canvas();
  Probe& p = probe(c, "Play", {100, 100}, {100, 40});
  auto& label = box(*p.button, "Label", {50, 20}, {80, 30}).gameObject().AddComponent<Text>();
  label.text = "PLAY";
  UIModule::layoutAll();
  auto& image = *p.button->GetComponent<Image>();
  // Measured before the touch, so that both the shrunken width and the return to normal can be
  // compared with it.
  const float before = widthOf(drawnBy(image)[0]);

  touch(0, {100, 100}, PointerPhase::Began);
  const DrawItem held = drawnBy(image)[0];
  EXPECT_EQ(held.color, p.button->pressedColor);
  EXPECT_NEAR(widthOf(held), before * p.button->pressedScale, 1e-3);
  // The label is a separate graphic but takes its colour and scale from the button above it, so
  // the two change together.
  EXPECT_EQ(drawnBy(label)[0].color, p.button->pressedColor);
  EXPECT_NEAR(drawnBy(label)[0].rect.width, 80 * p.button->pressedScale, 1e-3);
  // The touch still meets the button as laid out: a click near its edge counts.
  touch(0, {148, 100}, PointerPhase::Ended);
  // The layout covers x from 50 to 150, so the release at 148 is inside it even while the image is
  // drawn narrower.
  EXPECT_EQ(p.clicks, 1);
  EXPECT_EQ(drawnBy(image)[0].color, Color::white());
  EXPECT_NEAR(widthOf(drawnBy(image)[0]), before, 1e-3);
}

TEST_F(ButtonTest, AKeysPressIsShownHeldForAFewFramesThenClicks) {
  Canvas& c = canvas();
  Probe& p = probe(c, "Play", {100, 100}, {100, 40});
  UIModule::layoutAll();
  p.button->PressByKey();
  EXPECT_EQ(p.downs, 1);
  EXPECT_TRUE(p.button->isPressed());
  EXPECT_TRUE(p.button->pressedThisFrame());
  p.button->PressByKey();  // a second press while the first is shown is the same press
  // Stops one frame short of the end to show that the click has not come yet; the single tick
  // further down brings the up and the click together.
  tick(Button::KEY_PRESS_FRAMES - 1);
  EXPECT_EQ(p.clicks, 0);
  EXPECT_FALSE(p.button->pressedThisFrame());
  tick();
  // Still one down after two calls, so the second call neither started a new press nor put off the
  // end of the first.
  EXPECT_EQ(p.downs, 1);
  EXPECT_EQ(p.ups, 1);
  EXPECT_EQ(p.clicks, 1);
  EXPECT_FALSE(p.button->isPressed());
}

TEST_F(ButtonTest, TheFocusedButtonIsFramedAndSlightlyLarger) {
  Canvas& c = canvas();
  Probe& p = probe(c, "Play", {100, 100}, {100, 40});
  UIModule::layoutAll();
  auto& image = *p.button->GetComponent<Image>();
  ASSERT_EQ(drawnBy(image).size(), 1u);
  p.button->setFocused(true);
  const auto framed = drawnBy(image);
  // Focus adds a second item after the image itself: first the enlarged button, then its frame.
  ASSERT_EQ(framed.size(), 2u);
  EXPECT_NEAR(widthOf(framed[0]), 100 * Button::FOCUSED_SCALE, 1e-3);
  EXPECT_EQ(framed[1].color, GraphicLook::FRAME_COLOUR);
  // The frame sticks out by its own width on the left and on the right, hence twice FRAME_WIDTH on
  // top of the enlarged 100.
  EXPECT_NEAR(widthOf(framed[1]), 100 * Button::FOCUSED_SCALE + 2 * GraphicLook::FRAME_WIDTH, 1e-3);
  p.button->setFocused(false);
  EXPECT_EQ(drawnBy(image).size(), 1u);
}

}  // namespace
}  // namespace zapt
