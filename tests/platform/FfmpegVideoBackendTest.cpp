/*
 * Plays a clip through a VideoPlayer component and checks pixels of the offscreen frame it is
 * painted into. A test first writes the clip and its JSON description to the content folder, then
 * draw() loads a scene naming it and ticks once, frames() ticks further, and at() samples the
 * result.
 */
#include "engine/core/GameObject.hpp"
#include "engine/services/LogCapture.hpp"
#include "platform/PaintedFrameTest.hpp"
#include "platform/sdl/FfmpegVideoBackend.hpp"
#include "support/ChildProcess.hpp"

namespace zapt::testing {
namespace {

class FfmpegVideoBackendTest : public PaintedFrameTest {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp, so no engine is built. TearDown still runs after a skip and
    // then resets pointers that are still empty.
    if (!ChildProcess::onPath("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
    PaintedFrameTest::SetUp();
  }

  // A one-second red clip of the given size, as content "clip".
  void makeClip(int width, int height) {
    const auto file = content() / "resources" / "clip.webm";
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // Ten pictures a second for one second, matching the fps and length that describeClip()
    // writes.
    ASSERT_EQ(ChildProcess::run({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                                 "color=c=red:s=" + size + ":r=10:d=1", "-c:v", "libvpx", file.string()}),
              0);
    describeClip(width, height);
  }
  void describeClip(int width, int height) {
    std::ofstream(content() / "resources" / "clip.video.json")
        << Json{{"file", "clip.webm"}, {"length", 1.0}, {"width", width}, {"height", height}, {"fps", 10}}
               .dump();
  }

  static Json player(const std::string& renderMode) {
    return {{"name", "Screen"},
            {"components",
             {{{"type", "VideoPlayer"}, {"clip", {{"clip", "clip"}}}, {"renderMode", renderMode}}}}};
  }
  static Json blueSprite() { return sprite("Front", "white", Json::object(), {{"color", {0, 0, 1, 1}}}); }
  bool prepared() const { return GameObject::Find("Screen")->GetComponent<VideoPlayer>()->isPrepared(); }
};

TEST_F(FfmpegVideoBackendTest, AFarPlaneVideoFillsTheCameraBehindItsSprites) {
  makeClip(64, 48);
  draw({player("CameraFarPlane"), blueSprite()});
  frames(3);
  ASSERT_TRUE(prepared());
  // The 2 x 2 unit sprite covers 20 x 20 pixels around the centre, about 70 to 90 across and 50 to
  // 70 down, so this point is on it and the two corner points below see the video.
  EXPECT_TRUE(near(at(80, 60), BLUE));
  EXPECT_TRUE(near(at(3, 3), RED));
  EXPECT_TRUE(near(at(156, 116), RED));
}

TEST_F(FfmpegVideoBackendTest, ANearPlaneVideoCoversTheCamerasSprites) {
  makeClip(64, 48);
  draw({player("CameraNearPlane"), blueSprite()});
  frames(3);
  EXPECT_TRUE(near(at(80, 60), RED));
}

TEST_F(FfmpegVideoBackendTest, APictureOfOtherProportionsIsFittedWithBars) {
  makeClip(64, 32);  // 2:1 in a 4:3 view: 160 x 80 pixels, centred
  draw({player("CameraFarPlane")});
  frames(3);
  EXPECT_TRUE(near(at(80, 60), RED));
  // 80 of the 120 rows hold the picture, leaving 20 above and 20 below. Row 22 is just inside it;
  // rows 17 and 103 are just outside.
  EXPECT_TRUE(near(at(80, 22), RED));
  EXPECT_TRUE(near(at(80, 17), BLACK));
  EXPECT_TRUE(near(at(80, 103), BLACK));
}

TEST_F(FfmpegVideoBackendTest, AClipThatFailsToOpenIsLoggedOnceAndNeverPrepared) {
  std::ofstream(content() / "resources" / "clip.webm") << "not a video";
  describeClip(64, 48);
  LogCapture log;
  draw({player("CameraFarPlane"), blueSprite()});
  frames(10);
  EXPECT_FALSE(prepared());
  // Ten more frames with the same broken clip add no second line.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("clip.webm"));
  EXPECT_TRUE(near(at(3, 3), BLACK));
  EXPECT_TRUE(near(at(80, 60), BLUE));
}

}  // namespace
}  // namespace zapt::testing
