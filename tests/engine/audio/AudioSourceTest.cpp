/*
 * Checks the playback state of AudioSource and the calls it passes on to the sound device. A
 * source's position moves on with tick, 1/60 s a frame, so most tests need no backend of their
 * own. Two tests install RecordingBackend through AudioModule and compare the lines of text it
 * writes. The test clip lasts half a second, or 30 frames, and the frame counts build on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/LogCapture.hpp"
#include "support/EngineTest.hpp"

namespace zapt {
namespace {

// Writes down what the sources ask of the sound device.
class RecordingBackend : public AudioBackend {
 public:
  // Lines carry no source id, so a test that reads them should use a single source. Numbers go
  // through std::to_string, which prints six decimals: 0.5 becomes "0.500000".
  std::vector<std::string> calls;

  void play(SourceId, const AudioClip& clip, double position, bool loop) override {
    calls.push_back("play " + clip.path() + " at " + std::to_string(position) + (loop ? " looping" : ""));
  }
  void pause(SourceId) override { calls.push_back("pause"); }
  void resume(SourceId) override { calls.push_back("resume"); }
  void stop(SourceId) override { calls.push_back("stop"); }
  void seek(SourceId, double position) override { calls.push_back("seek " + std::to_string(position)); }
  void setLoop(SourceId, bool loop) override { calls.push_back(loop ? "loop on" : "loop off"); }
  void playOneShot(SourceId, const AudioClip& clip, float volumeScale) override {
    calls.push_back("one-shot " + clip.path() + " at " + std::to_string(volumeScale));
  }
  void setVolume(SourceId, float volume) override { calls.push_back("volume " + std::to_string(volume)); }
  void setMute(SourceId, bool mute) override { calls.push_back(mute ? "mute" : "unmute"); }
};

class AudioSourceTest : public testing::EngineTest {
 protected:
  // The engine outlives this fixture's members: its sources still stop on the way out.
  ~AudioSourceTest() override { engine().module<AudioModule>()->setBackend(nullptr); }
  AudioClip* beep() { return Resources::Load<AudioClip>("sfx_test/beep"); }  // half a second
  AudioSource& source(bool loop = false) {
    AudioSource& s = make("Speaker").AddComponent<AudioSource>();
    s.setClip(beep());
    s.setLoop(loop);
    return s;
  }
  void useBackend() { engine().module<AudioModule>()->setBackend(&backend_); }
  std::vector<std::string> takeCalls() { return std::exchange(backend_.calls, {}); }

  // Destroyed before the base class that holds the engine, which is why the destructor has to
  // detach it first.
  RecordingBackend backend_;
};

TEST_F(AudioSourceTest, AClipKnowsItsFileAndLength) {
  AudioClip* clip = beep();
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(clip->file(), testing::fixtureContent() / "resources" / "sfx_test" / "beep.wav");
  EXPECT_EQ(Resources::Load<AudioClip>("sfx_test/none"), nullptr);
}

TEST_F(AudioSourceTest, ThePositionAdvancesInRealTimeWhilePlaying) {
  AudioSource& s = source();
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
  tick(6);
  EXPECT_NEAR(s.time(), 0.1, 1e-5);
  // Scale 0 would freeze a position that ran on game time. It still moves from 0.1 to 0.2 in these
  // six frames.
  Time::setTimeScale(0);
  tick(6);
  EXPECT_NEAR(s.time(), 0.2, 1e-5);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayGoesOnFromIt) {
  AudioSource& s = source();
  s.Play();
  tick(6);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  // These 12 paused frames add nothing. The two later runs of six frames bring the position to 0.2
  // and 0.3.
  tick(12);
  EXPECT_NEAR(s.time(), 0.1, 1e-5);
  s.Play();
  tick(6);
  EXPECT_NEAR(s.time(), 0.2, 1e-5);
  s.Pause();
  s.UnPause();
  tick(6);
  EXPECT_NEAR(s.time(), 0.3, 1e-5);
}

TEST_F(AudioSourceTest, ALoopWrapsAndAClipThatDoesNotLoopStopsAtItsEnd) {
  AudioSource& looping = source(true);
  AudioSource& once = source(false);
  looping.Play();
  once.Play();
  // One frame short of the clip's 30; the next tick ends it and puts the position back to 0.
  tick(29);
  EXPECT_TRUE(once.isPlaying());
  tick(1);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.time(), 0);
  tick(10);
  EXPECT_TRUE(looping.isPlaying());
  // 40 frames in all, less the 30 of one full pass.
  EXPECT_NEAR(looping.time(), 10 / 60.0, 1e-5);
}

TEST_F(AudioSourceTest, PlayingAgainStartsOverAndStopGoesBackToTheStart) {
  AudioSource& s = source();
  s.Play();
  tick(12);
  // Play on a playing source starts over, whereas Play after Pause carries on.
  s.Play();
  EXPECT_EQ(s.time(), 0);
  tick(3);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
  // A position set while stopped is kept as the starting point: 0.25 plus three frames gives 0.3.
  s.setTime(0.25f);
  s.Play();
  tick(3);
  EXPECT_NEAR(s.time(), 0.3, 1e-5);
  // A position past the end is held to the clip's length.
  s.setTime(9);
  EXPECT_FLOAT_EQ(s.time(), 0.5f);
}

TEST_F(AudioSourceTest, AOneShotLeavesTheSourcesOwnClipAlone) {
  useBackend();
  AudioSource& s = source();
  s.setVolume(0.5f);
  // Sent while the source is stopped, so isPlaying must stay false.
  s.PlayOneShot(beep(), 0.8f);
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  tick(6);
  // The scale reaches the backend as given, even above 1.
  s.PlayOneShot(beep(), 2);
  tick(6);
  EXPECT_TRUE(s.isPlaying());
  // 12 frames since Play: the one-shot halfway did not restart or shift the source's own clip.
  EXPECT_NEAR(s.time(), 0.2, 1e-5);
  const std::vector<std::string> calls = takeCalls();
  EXPECT_EQ(calls.front(), "volume 0.500000");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "one-shot sfx_test/beep at 0.800000"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "one-shot sfx_test/beep at 2.000000"), calls.end());
}

TEST_F(AudioSourceTest, TheBackendHearsEachChange) {
  AudioSource& s = source();
  // Set after the source exists, so the backend has yet to learn its settings. That is why volume
  // and mute state come before "play" in the list below. The second Play follows a Pause and
  // arrives as "resume".
  useBackend();
  s.Play();
  s.Pause();
  s.Play();
  s.setTime(0.25f);
  s.setLoop(true);
  s.setMute(true);
  s.Stop();
  EXPECT_EQ(takeCalls(),
            (std::vector<std::string>{"volume 1.000000", "unmute", "play sfx_test/beep at 0.000000", "pause",
                                      "resume", "seek 0.250000", "loop on", "mute", "stop"}));
}

TEST_F(AudioSourceTest, ANewClipOrADisabledSourceStopsThePlaying) {
  AudioSource& s = source();
  s.Play();
  s.setClip(nullptr);
  EXPECT_FALSE(s.isPlaying());
  s.setClip(beep());
  s.Play();
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  LogCapture log;
  // Refused with a log line; the source does not start and nothing is thrown.
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(log.contains("Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, ASourceFromContentPlaysOnAwakeWithItsSettings) {
  // The copy plays without a call to Play.
  GameObject* speaker = Instantiate(*Resources::Load<GameObject>("sfx_test/speaker"));
  AudioSource* s = speaker->GetComponent<AudioSource>();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(s->loop());
  EXPECT_FLOAT_EQ(s->volume(), 0.5f);
  tick(45);
  // 45 frames are 0.75 s, and the loop takes off one pass of 0.5 s.
  EXPECT_NEAR(s->time(), 0.25, 1e-5);
  speaker->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  speaker->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  // Activating the object again starts the clip from the beginning, not from the 0.25 s it had
  // reached.
  EXPECT_EQ(s->time(), 0);
}

}  // namespace
}  // namespace zapt
