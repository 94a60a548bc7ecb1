/*
 * Drives the on-screen sticks with made-up touches and checks the values they report and where
 * their parts move. Each test builds a stick through the fixture, which runs a frame so that it
 * has started and been laid out. Touches then go straight to the event system, and the results are
 * read at once with no frame in between. Offsets are in screen pixels, and a background 200 wide
 * gives a radius of 100, so 50 pixels read as 0.5.
 */
#include "engine/ui/DynamicJoystick.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/UIModule.hpp"
#include "engine/ui/UITest.hpp"

namespace zapt {
namespace {

class JoystickTest : public testing::UITest {
 protected:
  EventSystem& events() { return engine().module<UIModule>()->eventSystem(); }
  // Pointer id 0 throughout, so Began, Moved and Ended belong to the same finger.
  void touch(glm::vec2 at, PointerPhase phase) { events().process({0, at, phase}); }

  // A stick whose background is 200 x 200 pixels, centred on its touch area.
  template <class J = Joystick>
  J& stick(glm::vec2 areaCentre = {640, 360}, glm::vec2 areaSize = {200, 200}) {
    Canvas& c = canvas();
    RectTransform& area = box(c, "Joystick", areaCentre, areaSize);
    area.gameObject().AddComponent<Image>();
    auto& j = area.gameObject().AddComponent<J>();
    // box places a child from its parent's lower-left corner, so half the area's size is its
    // centre.
    RectTransform& background = box(area, "Background", areaSize / 2.0f, {200, 200});
    background.gameObject().AddComponent<Image>();
    // Both parts must be assigned before the tick below, in which the stick starts.
    j.background = &background;
    j.handle = &box(background, "Handle", {100, 100}, {60, 60});
    j.handle->gameObject().template AddComponent<Image>();
    tick();  // Start, and the first layout
    return j;
  }
};

TEST_F(JoystickTest, DeadZoneCapAndSnapping) {
  struct Case {
    const char* what;
    float deadZone;
    AxisOptions axes;
    bool snapX, snapY;
    glm::vec2 offset;  // from the centre, in pixels; the radius is 100
    float horizontal, vertical;
  };
  // The offset is divided by the radius and cut to length 1: (-150, 200) is 250 long and gives
  // (-0.6, 0.8). Outside the dead zone the value is not rescaled, so 0.5 stays 0.5. With both axes
  // on, snapping depends on the angle: (50, 10) snaps x to 1, while (10, 50), close to vertical,
  // snaps it to 0. With one axis on, the sign alone decides, so (10, 90) snaps to 1.
  const Case cases[] = {
      {"inside the dead zone", 0.2f, AxisOptions::Both, false, false, {10, 5}, 0, 0},
      {"just outside it", 0.2f, AxisOptions::Both, false, false, {50, 0}, 0.5f, 0},
      {"beyond the rim", 0, AxisOptions::Both, false, false, {300, 0}, 1, 0},
      {"beyond the rim at an angle", 0, AxisOptions::Both, false, false, {-150, 200}, -0.6f, 0.8f},
      {"snapped while mostly sideways", 0, AxisOptions::Both, true, false, {50, 10}, 1, 0.1f},
      {"snapped to 0 near straight up", 0, AxisOptions::Both, true, false, {10, 50}, 0, 0.5f},
      {"snapped to 0 near straight down", 0, AxisOptions::Both, true, false, {-10, -50}, 0, -0.5f},
      {"snapped left", 0, AxisOptions::Both, true, false, {-30, -5}, -1, -0.05f},
      {"vertical snapping near the horizontal", 0, AxisOptions::Both, false, true, {50, 10}, 0.5f, 0},
      {"vertical snapping off the horizontal", 0, AxisOptions::Both, false, true, {20, 30}, 0.2f, 1},
      {"horizontal only", 0, AxisOptions::Horizontal, false, false, {10, 90}, 0.1f, 0},
      {"horizontal only, snapped", 0, AxisOptions::Horizontal, true, false, {10, 90}, 1, 0},
      {"horizontal only, the dead zone sees x alone",
       0.2f,
       AxisOptions::Horizontal,
       false,
       false,
       {10, 90},
       0,
       0},
  };
  // The touch area fills the screen, so that a press 300 pixels from the centre still lands on it.
  Joystick& j = stick({640, 360}, {1280, 720});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    j.deadZone = c.deadZone;
    j.axisOptions = c.axes;
    j.snapX = c.snapX;
    j.snapY = c.snapY;
    touch(glm::vec2(640, 360) + c.offset, PointerPhase::Began);
    EXPECT_NEAR(j.Horizontal(), c.horizontal, 1e-5);
    EXPECT_NEAR(j.Vertical(), c.vertical, 1e-5);
    EXPECT_EQ(j.Direction(), glm::vec2(j.Horizontal(), j.Vertical()));
    // Lifting the finger must return the stick to rest, and it also keeps one case from leaking
    // into the next.
    touch(glm::vec2(640, 360) + c.offset, PointerPhase::Ended);
    EXPECT_EQ(j.Horizontal(), 0);
  }
}

TEST_F(JoystickTest, TheHandleFollowsTheFingerWithinItsRange) {
  Joystick& j = stick({640, 360}, {1280, 720});
  j.handleRange = 0.5f;
  touch({690, 360}, PointerPhase::Began);
  // 50 pixels is half the radius, and the range of 0.5 halves the handle's travel again: 0.5 * 100
  // * 0.5 = 25.
  EXPECT_EQ(j.handle->anchoredPosition(), glm::vec2(25, 0));
  touch({640, 160}, PointerPhase::Moved);
  // 200 pixels down is capped at -1, so the handle stops at 50 while the value still reaches its
  // full range.
  EXPECT_EQ(j.handle->anchoredPosition(), glm::vec2(0, -50));
  EXPECT_EQ(j.Vertical(), -1);
  touch({640, 160}, PointerPhase::Ended);
  EXPECT_EQ(j.handle->anchoredPosition(), glm::vec2(0));
}

TEST_F(JoystickTest, ATouchElsewhereLeavesTheStickAlone) {
  Joystick& j = stick();
  touch({100, 100}, PointerPhase::Began);
  // This point is on the stick and would read 0.5, but the press began outside the area, which
  // spans 540 to 740 by 260 to 460. Where a touch begins decides who gets its moves.
  touch({690, 360}, PointerPhase::Moved);
  EXPECT_EQ(j.Horizontal(), 0);
}

TEST_F(JoystickTest, TheDynamicStickAppearsWhereTheFingerLandsAndFollowsIt) {
  // The touch area is the left half of the screen.
  auto& j = stick<DynamicJoystick>({320, 360}, {640, 720});
  GameObject& background = j.background->gameObject();
  EXPECT_FALSE(background.activeSelf());

  touch({300, 200}, PointerPhase::Began);
  EXPECT_TRUE(background.activeSelf());
  EXPECT_EQ(glm::vec2(j.background->transform().position()), glm::vec2(300, 200));
  // The background is centred under the finger, so landing alone gives no input.
  EXPECT_EQ(j.Horizontal(), 0);

  touch({350, 200}, PointerPhase::Moved);
  EXPECT_NEAR(j.Horizontal(), 0.5f, 1e-5);
  // Two radii out with a threshold of one: the stick is dragged along, one radius behind.
  touch({500, 200}, PointerPhase::Moved);
  EXPECT_NEAR(j.Horizontal(), 1, 1e-5);
  // The finger is 200 from the centre at 300; the 100 beyond the radius moves the centre to 400.
  EXPECT_EQ(glm::vec2(j.background->transform().position()), glm::vec2(400, 200));
  touch({420, 200}, PointerPhase::Moved);
  // Measured from the dragged centre: (420 - 400) / 100. From the first centre at 300 it would
  // still be capped at 1.
  EXPECT_NEAR(j.Horizontal(), 0.2f, 1e-5);

  touch({420, 200}, PointerPhase::Ended);
  EXPECT_FALSE(background.activeSelf());
  EXPECT_EQ(j.Horizontal(), 0);

  // The next touch brings it up at the new place.
  touch({100, 600}, PointerPhase::Began);
  EXPECT_EQ(glm::vec2(j.background->transform().position()), glm::vec2(100, 600));
}

}  // namespace
}  // namespace zapt
