/*
 * Checks a video player frame by frame against a clip of half a second. The first frame after Play
 * goes to preparing and each later one adds 1/60 s, so 31 frames bring a fresh player to its end.
 * An EndListener hooked to loopPointReached counts the ends in a static total, which outlives the
 * listeners and is set back to zero by the fixture.
 */
#include <gtest/gtest.h>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/video/VideoClip.hpp"
#include "engine/video/VideoPlayer.hpp"
#include "support/EngineTest.hpp"

namespace zapt {

// Counts the ends it hears, and may stop the player at the first.
class EndListener : public Component {
 public:
  inline static int ends = 0;  // of every listener, so a test can count past one's destruction
  bool stopAtEnd = false;
  void EndReached(VideoPlayer& player) {
    ++ends;
    if (stopAtEnd) player.Stop();
  }
};
ZAPT_COMPONENT(EndListener);

namespace {

class VideoPlayerTest : public testing::EngineTest {
 protected:
  VideoPlayerTest() { EndListener::ends = 0; }
  // "video_test/tiny" lasts half a second at 10 frames per second.
  VideoPlayer& player(const char* clip = "video_test/tiny") {
    VideoPlayer& p = make("Screen").AddComponent<VideoPlayer>();
    p.setClip(Resources::Load<VideoClip>(clip));
    return p;
  }
  EndListener& listenTo(VideoPlayer& p) {
    EndListener& l = p.gameObject().AddComponent<EndListener>();
    p.loopPointReached.add(&l, &EndListener::EndReached);
    return l;
  }
};

TEST_F(VideoPlayerTest, AClipKnowsItsFileSizeAndRate) {
  const VideoClip* clip = Resources::Load<VideoClip>("video_test/tiny");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->file(), testing::fixtureContent() / "resources" / "video_test" / "tiny.webm");
  EXPECT_EQ(clip->length(), 0.5);
  EXPECT_EQ(clip->width(), 16);
  EXPECT_EQ(clip->height(), 16);
  EXPECT_EQ(clip->frameRate(), 10);
}

TEST_F(VideoPlayerTest, PreparedOnTheNextFrameWhenTheFileIsThere) {
  VideoPlayer& present = player();
  VideoPlayer& absent = player("video_test/missing");
  // With playOnAwake off, Prepare alone can ready the players.
  present.playOnAwake = absent.playOnAwake = false;
  present.Prepare();
  absent.Prepare();
  EXPECT_FALSE(present.isPrepared());
  tick();
  EXPECT_TRUE(present.isPrepared());
  tick(30);
  EXPECT_FALSE(absent.isPrepared());
}

TEST_F(VideoPlayerTest, TimeRunsInGameTimeOncePrepared) {
  VideoPlayer& p = player();
  p.Play();  // prepares first
  EXPECT_TRUE(p.isPlaying());
  tick();
  EXPECT_EQ(p.time(), 0);
  // 12 / 60 = 0.2 s, and at 10 frames per second that is frame 2.
  tick(12);
  EXPECT_NEAR(p.time(), 0.2, 1e-9);
  EXPECT_EQ(p.frame(), 2);
  Time::setTimeScale(0);
  tick(12);
  EXPECT_NEAR(p.time(), 0.2, 1e-9);
  // Back to normal speed before the pause, so that the clock standing still below is down to Pause
  // and not to the scale.
  Time::setTimeScale(1);
  p.Pause();
  tick(6);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_NEAR(p.time(), 0.2, 1e-9);
}

TEST_F(VideoPlayerTest, ALoopingClipReachesItsEndOncePerPass) {
  VideoPlayer& p = player();
  p.isLooping = true;
  listenTo(p);
  p.Play();
  tick();
  // A pass takes 0.5 * 60 = 30 frames. The totals run on from row to row: 30 frames make the first
  // end, 59 still one, 60 two and 120 four.
  const struct {
    int frames;
    int ends;
  } table[] = {{29, 0}, {1, 1}, {29, 1}, {1, 2}, {60, 4}};
  for (const auto& row : table) {
    tick(row.frames);
    EXPECT_EQ(EndListener::ends, row.ends) << "after " << row.frames << " more frames";
  }
  EXPECT_TRUE(p.isPlaying());
  EXPECT_NEAR(p.time(), 0, 1e-9);
}

TEST_F(VideoPlayerTest, AClipThatDoesNotLoopStopsAtItsEndOnce) {
  VideoPlayer& p = player();
  listenTo(p);
  p.Play();
  tick(31);
  EXPECT_EQ(EndListener::ends, 1);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.time(), p.length());
  // At 0.5 s the rate would give frame 5, but the clip has frames 0 to 4, so the number holds at
  // the last.
  EXPECT_EQ(p.frame(), 4);
  tick(30);
  EXPECT_EQ(EndListener::ends, 1);
  p.Play();  // from the start again
  EXPECT_EQ(p.time(), 0);
}

TEST_F(VideoPlayerTest, HandlersAddedTwiceRunTwiceAndRemovedOnesNoMore) {
  VideoPlayer& p = player();
  p.isLooping = true;
  EndListener& listener = listenTo(p);
  p.loopPointReached.add(&listener, &EndListener::EndReached);
  p.Play();
  tick(31);
  EXPECT_EQ(EndListener::ends, 2);
  // Takes off one of the two registrations, so the next pass adds one: 2 + 1 = 3.
  p.loopPointReached.remove(&listener, &EndListener::EndReached);
  tick(30);
  EXPECT_EQ(EndListener::ends, 3);
  // The listener is still registered once when it is destroyed, and the next end must not reach
  // it.
  Destroy(&listener);
  tick(30);
  EXPECT_EQ(EndListener::ends, 3);
}

TEST_F(VideoPlayerTest, AHandlerThatStopsThePlayerEndsTheLoop) {
  VideoPlayer& p = player();
  p.isLooping = true;
  listenTo(p).stopAtEnd = true;
  p.Play();
  // The handler calls Stop from inside the end event, and that must win over the looping.
  tick(31);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_FALSE(p.isPrepared());
  EXPECT_EQ(p.time(), 0);
}

TEST_F(VideoPlayerTest, SettingTheTimeStaysWithinTheClip) {
  VideoPlayer& p = player();
  p.setTime(0.3);
  EXPECT_EQ(p.time(), 0.3);
  p.setTime(4);
  EXPECT_EQ(p.time(), 0.5);
  p.setTime(-1);
  EXPECT_EQ(p.time(), 0);
}

TEST_F(VideoPlayerTest, APlayerFromContentPlaysOnAwake) {
  GameObject* screen = Instantiate(*Resources::Load<GameObject>("video_test/screen"));
  VideoPlayer* p = screen->GetComponent<VideoPlayer>();
  EXPECT_TRUE(p->isLooping);
  EXPECT_TRUE(p->isPlaying());
  // One frame prepares and three play: 3 / 60 = 0.05 s.
  tick(4);
  EXPECT_TRUE(p->isPrepared());
  EXPECT_NEAR(p->time(), 3 / 60.0, 1e-9);
  screen->SetActive(false);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_FALSE(p->isPrepared());
}

}  // namespace
}  // namespace zapt
