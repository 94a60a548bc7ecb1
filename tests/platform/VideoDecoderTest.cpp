#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/services/LogCapture.hpp"
#include "platform/TempFolder.hpp"
#include "platform/sdl/VideoLibrary.hpp"
#include "support/ChildProcess.hpp"

namespace zapt::testing {
namespace {

// Decoding through the build's video module, loaded as a run loads it. The clip is two seconds at
// 10 frames a second: red for the first, blue for the second, a key frame every half second so that
// seeking has somewhere to land.
class VideoDecoderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!ChildProcess::onPath("ffmpeg")) return;
    folder_ = std::make_unique<TempFolder>();
    ChildProcess::run({"ffmpeg",
                       "-v",
                       "error",
                       "-y",
                       "-f",
                       "lavfi",
                       "-i",
                       "color=c=red:s=64x48:r=10:d=1",
                       "-f",
                       "lavfi",
                       "-i",
                       "color=c=blue:s=64x48:r=10:d=1",
                       "-filter_complex",
                       "[0:v][1:v]concat=n=2:v=1:a=0",
                       "-c:v",
                       "libvpx",
                       "-g",
                       "5",
                       "-b:v",
                       "400k",
                       clip().string()});
  }
  static void TearDownTestSuite() { folder_.reset(); }
  void SetUp() override {
    if (!folder_) GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_TRUE(std::filesystem::exists(clip())) << "ffmpeg made no clip";
  }
  static std::filesystem::path clip() { return *folder_ / "redblue.webm"; }
  static std::unique_ptr<VideoDecoder> open(const std::filesystem::path& file) {
    return VideoLibrary(ZAPT_VIDEO_MODULE).open(file);
  }

  enum class Shade { Red, Blue, Other };
  static Shade shadeOf(const std::uint8_t* rgba) {
    if (!rgba) return Shade::Other;
    if (rgba[0] > 200 && rgba[2] < 60) return Shade::Red;
    if (rgba[2] > 200 && rgba[0] < 60) return Shade::Blue;
    return Shade::Other;
  }

  inline static std::unique_ptr<TempFolder> folder_;
};

TEST_F(VideoDecoderTest, ReportsThePictureSizeAndLength) {
  const auto video = open(clip());
  ASSERT_TRUE(video);
  EXPECT_EQ(video->width(), 64);
  EXPECT_EQ(video->height(), 48);
  EXPECT_NEAR(video->length(), 2.0, 0.15);
}

TEST_F(VideoDecoderTest, TheFrameShownFollowsTheTimeForwardBackAndPastTheEnd) {
  const auto video = open(clip());
  ASSERT_TRUE(video);
  struct Step {
    double time;
    Shade shade;
    double frameStart;
  };
  const Step steps[] = {
      {0.0, Shade::Red, 0.0},   {0.55, Shade::Red, 0.5},
      {1.25, Shade::Blue, 1.2}, {0.3, Shade::Red, 0.3},  // back: seeks
      {1.95, Shade::Blue, 1.9},                          // beyond the next key frame
      {5.0, Shade::Blue, 1.9},                           // past the end: the last frame stays
      {0.05, Shade::Red, 0.0},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(shadeOf(video->frameAt(step.time)), step.shade) << "at " << step.time;
    EXPECT_NEAR(video->shownTime(), step.frameStart, 1e-3) << "at " << step.time;
  }
}

TEST_F(VideoDecoderTest, AFileThatIsNotAVideoOpensAsNothingWithOneLogLine) {
  TempFolder folder;
  std::ofstream(folder / "notes.webm") << "not a video";
  for (const auto& file : {folder / "notes.webm", folder / "missing.webm"}) {
    LogCapture log;
    EXPECT_EQ(open(file), nullptr) << file;
    ASSERT_EQ(log.lines().size(), 1u) << file;
    EXPECT_TRUE(log.contains(file.filename().string()));
  }
}

// A run whose video module is missing plays no clip, and says so for each one, as for a missing file.
TEST_F(VideoDecoderTest, WithoutTheVideoModuleEveryClipOpensAsNothingWithOneLogLine) {
  TempFolder folder;
  VideoLibrary library(folder / "quorl-video.so");
  for (int attempt = 0; attempt < 2; ++attempt) {
    LogCapture log;
    EXPECT_EQ(library.open(clip()), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("redblue.webm"));
    EXPECT_TRUE(log.contains("quorl-video.so"));
  }
}

}  // namespace
}  // namespace zapt::testing
