/*
 * Checks that a window's placement survives being stored in the preferences and read back, and
 * that unusable placements are turned down. The fixture binds a store of its own to the static
 * Prefs, which store() and stored() then go through. visibleOn() needs no preferences and is tried
 * against lists of display areas.
 */
#include <gtest/gtest.h>

#include "engine/services/Prefs.hpp"
#include "engine/services/PrefsStore.hpp"
#include "platform/sdl/WindowPlacement.hpp"

namespace zapt {
namespace {

class WindowPlacementTest : public ::testing::Test {
 protected:
  WindowPlacementTest() { Prefs::bind(&store_); }
  // Unbinds before store_ is destroyed, so Prefs is not left pointing at it.
  ~WindowPlacementTest() override { Prefs::bind(nullptr); }

  PrefsStore store_;
};

TEST_F(WindowPlacementTest, WhatIsStoredComesBack) {
  EXPECT_FALSE(WindowPlacement::stored()) << "a first start opens the window at its usual size";
  WindowPlacement{140, 60, 1600, 900, true}.store();
  const auto back = WindowPlacement::stored();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, 140);
  EXPECT_EQ(back->y, 60);
  EXPECT_EQ(back->width, 1600);
  EXPECT_EQ(back->height, 900);
  EXPECT_TRUE(back->fullscreen);
  EXPECT_EQ(Prefs::GetString("fullscreen"), "true");
}

TEST_F(WindowPlacementTest, ASizeTooSmallToPlayInOrAMissingValueIsNotUsed) {
  WindowPlacement{0, 0, 200, 100, false}.store();
  EXPECT_FALSE(WindowPlacement::stored());
  // A usable size goes in first, so the missing windowY alone must cause the refusal.
  WindowPlacement{0, 0, 800, 600, false}.store();
  Prefs::DeleteKey("windowY");
  EXPECT_FALSE(WindowPlacement::stored());
}

TEST_F(WindowPlacementTest, AWindowIsPutBackOnlyWhereADisplayShowsItsMiddle) {
  // The displays span x from 0 to 1919 and from 1920 to 3199. A window at 2000 that is 800 wide
  // has its middle at 2400, on the second; one at 3300 has it at 3700, beyond both; one at -900
  // has it at -500, left of both.
  const std::vector<WindowPlacement::Area> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  EXPECT_TRUE((WindowPlacement{100, 100, 1280, 720}).visibleOn(displays));
  EXPECT_TRUE((WindowPlacement{2000, 200, 800, 600}).visibleOn(displays)) << "on the second display";
  EXPECT_FALSE((WindowPlacement{3300, 100, 800, 600}).visibleOn(displays)) << "the second display unplugged";
  EXPECT_FALSE((WindowPlacement{-900, 100, 800, 600}).visibleOn(displays));
  EXPECT_FALSE((WindowPlacement{100, 100, 800, 600}).visibleOn({}));
}

}  // namespace
}  // namespace zapt
