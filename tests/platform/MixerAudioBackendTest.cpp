/*
 * Drives MixerAudioBackend by source id and checks the outcome both through its own queries and in
 * SDL_mixer's state, where channel -1 makes Mix_Playing and Mix_Paused count over all channels. A
 * source has one clip of its own plus any number of one-shots. Small clips start inside play(),
 * while files above ChunkLibrary::BACKGROUND_BYTES are decoded in the background and start in a
 * later update().
 */
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.hpp"
#include "engine/services/LogCapture.hpp"
#include "platform/MixerTest.hpp"
#include "platform/sdl/ChunkLibrary.hpp"
#include "platform/sdl/MixerAudioBackend.hpp"

namespace zapt::testing {
namespace {

// Every clip here lasts long enough that nothing ends by itself while a test runs, and is short
// enough to decode at once.
class MixerAudioBackendTest : public MixerTest {
 protected:
  void SetUp() override {
    MixerTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this check the
    // backend would be built with no device open.
    if (HasFatalFailure()) return;
    music_ = std::make_unique<AudioClip>(writeWav("music.wav", 2.5), 2.5f);
    blip_ = std::make_unique<AudioClip>(writeWav("blip.wav", 2), 2.0f);
    backend_ = std::make_unique<MixerAudioBackend>();
  }
  void TearDown() override {
    // The backend goes first, while the device that MixerTest::TearDown closes is still open.
    backend_.reset();
    MixerTest::TearDown();
  }

  std::unique_ptr<AudioClip> music_, blip_;
  std::unique_ptr<MixerAudioBackend> backend_;
};

TEST_F(MixerAudioBackendTest, PlayFromTheStartOrPartWayAndStop) {
  // 1.25 is half way through the 2.5 second music.
  for (double from : {0.0, 1.25}) {
    for (bool loop : {false, true}) {
      backend_->play(1, *music_, from, loop);
      backend_->update();
      EXPECT_TRUE(backend_->sounding(1)) << "from " << from << " loop " << loop;
      backend_->stop(1);
      backend_->update();
      EXPECT_FALSE(backend_->sounding(1)) << "from " << from << " loop " << loop;
    }
  }
}

TEST_F(MixerAudioBackendTest, PauseHoldsEverythingTheSourcePlaysAndResumeGoesOn) {
  backend_->play(1, *music_, 0, true);
  backend_->playOneShot(1, *blip_, 0.5f);
  backend_->pause(1);
  // The own clip and the one-shot take a channel each, hence two paused; the one-shot started
  // during the pause makes three.
  EXPECT_EQ(Mix_Paused(-1), 2);
  backend_->playOneShot(1, *blip_, 1);
  EXPECT_EQ(Mix_Paused(-1), 3) << "a one-shot of a paused source waits with it";
  backend_->update();
  EXPECT_TRUE(backend_->sounding(1)) << "a paused clip is still the source's";
  backend_->resume(1);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(backend_->oneShotsSounding(1), 2);
}

TEST_F(MixerAudioBackendTest, StopEndsTheOneShotsTooAndPlayReplacesTheOwnClip) {
  backend_->play(1, *music_, 0, false);
  backend_->playOneShot(1, *blip_, 1);
  backend_->playOneShot(1, *blip_, 1);
  EXPECT_EQ(backend_->oneShotsSounding(1), 2);
  backend_->play(1, *blip_, 0, false);
  // One own clip and two one-shots. Had the music not been replaced, there would be four.
  EXPECT_EQ(Mix_Playing(-1), 3) << "playing again replaces the own clip and keeps the one-shots";
  backend_->stop(1);
  EXPECT_EQ(backend_->oneShotsSounding(1), 0);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioBackendTest, SourcesSharingAClipOrAChannelLeaveEachOtherAlone) {
  backend_->play(1, *music_, 0, false);
  backend_->play(2, *music_, 0, false);
  backend_->stop(1);
  EXPECT_TRUE(backend_->sounding(2));
  // Source 3's one-shot ends; the channel goes to source 4; source 3 must not reach it any more.
  backend_->playOneShot(3, *blip_, 1);
  backend_->stop(3);
  backend_->play(4, *blip_, 0, false);
  backend_->pause(3);
  backend_->stop(3);
  backend_->setVolume(3, 0);
  EXPECT_TRUE(backend_->sounding(4));
  EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(MixerAudioBackendTest, VolumeAndMuteApplyToWhatPlaysAndWhatComesLater) {
  // Lists the volumes of the playing channels in channel order; passing -1 to Mix_Volume reads the
  // volume without changing it. The expected lists rely on sounds taking channels in the order
  // they were started.
  const auto volumes = [] {
    std::vector<int> found;
    for (int channel = 0; channel < MixerDevice::CHANNELS; ++channel) {
      if (Mix_Playing(channel)) found.push_back(Mix_Volume(channel, -1));
    }
    return found;
  };
  backend_->setVolume(1, 0.5f);
  backend_->play(1, *music_, 0, true);
  backend_->playOneShot(1, *blip_, 0.5f);
  // SDL_mixer's full volume is 128, so the music gets 0.5 * 128 = 64 and the one-shot 0.5 * 0.5 *
  // 128 = 32.
  EXPECT_EQ(volumes(), (std::vector<int>{64, 32}));
  backend_->setMute(1, true);
  backend_->playOneShot(1, *blip_, 1);
  EXPECT_EQ(volumes(), (std::vector<int>{0, 0, 0}));
  backend_->setMute(1, false);
  // The one-shot started while muted was asked for at full scale, so it comes back at 0.5 * 1 *
  // 128 = 64. Each sound's own scale outlives muting and volume changes.
  EXPECT_EQ(volumes(), (std::vector<int>{64, 32, 64}));
  backend_->setVolume(1, 1);
  EXPECT_EQ(volumes(), (std::vector<int>{128, 64, 128}));
}

TEST_F(MixerAudioBackendTest, EndingALoopPartWayKeepsTheSoundGoing) {
  backend_->play(1, *music_, 0, true);
  backend_->setLoop(1, false);
  backend_->update();
  EXPECT_TRUE(backend_->sounding(1)) << "the rest of the pass plays";
  backend_->setLoop(1, true);
  // A quarter of a second before the end of the clip.
  backend_->seek(1, 2.25);
  backend_->update();
  EXPECT_TRUE(backend_->sounding(1));
}

TEST_F(MixerAudioBackendTest, AClipThatCannotBeLoadedIsSilentAndLoggedOnce) {
  std::ofstream(folder() / "broken.ogg") << "not a sound";
  const AudioClip broken(folder() / "broken.ogg", 1.0f);
  const AudioClip missing(folder() / "missing.ogg", 1.0f);
  LogCapture log;
  // Both files are asked for twice, yet two lines are expected in all: one for each file.
  for (int i = 0; i < 2; ++i) {
    backend_->play(1, broken, 0, false);
    backend_->playOneShot(1, missing, 1);
  }
  backend_->update();
  EXPECT_FALSE(backend_->sounding(1));
  EXPECT_EQ(backend_->oneShotsSounding(1), 0);
  EXPECT_EQ(log.lines().size(), 2u);
}

// Music long enough to decode in the background.
class MixerAudioBackendMusicTest : public MixerAudioBackendTest {
 protected:
  void SetUp() override {
    MixerAudioBackendTest::SetUp();
    if (HasFatalFailure()) return;
    long_ = std::make_unique<AudioClip>(writeWav("long.wav", 4), 4.0f);
    // Four seconds at 44100 frames of 4 bytes, plus a 44-byte header, make 705644 bytes. If the
    // threshold rose above that, the tests below would no longer reach background decoding, so
    // they stop here instead.
    ASSERT_GT(std::filesystem::file_size(long_->file()), ChunkLibrary::BACKGROUND_BYTES);
  }
  // Frames pass until the source sounds; false if it never does.
  bool soundsSoon(AudioBackend::SourceId source) {
    // Waits about ten seconds at most. Each round needs update(), since that is where a decoded
    // clip gets started.
    for (int frame = 0; frame < 1000; ++frame) {
      backend_->update();
      if (backend_->sounding(source)) return true;
      SDL_Delay(10);
    }
    return false;
  }

  std::unique_ptr<AudioClip> long_;
};

TEST_F(MixerAudioBackendMusicTest, ALongClipStartsOnceDecodedWithoutHoldingUpTheFrame) {
  backend_->play(1, *long_, 0, true);
  EXPECT_FALSE(backend_->sounding(1)) << "play returns before the clip is decoded";
  EXPECT_TRUE(soundsSoon(1));
}

TEST_F(MixerAudioBackendMusicTest, WhatHappensWhileAClipDecodesHoldsWhenItArrives) {
  backend_->play(1, *long_, 0, false);
  backend_->stop(1);
  backend_->play(2, *long_, 1.0, false);
  backend_->pause(2);
  // Source 3 asks for the same clip and is left alone, so once it sounds the decoding is known to
  // be over. Without it, silence from source 1 could just mean that the clip had not arrived yet.
  backend_->play(3, *long_, 0, false);
  ASSERT_TRUE(soundsSoon(3));
  backend_->update();
  EXPECT_FALSE(backend_->sounding(1)) << "stopped before its clip arrived";
  EXPECT_TRUE(backend_->sounding(2));
  // Source 2 holds its channel but is paused, and source 3 plays on, so the count is one.
  EXPECT_EQ(Mix_Paused(-1), 1) << "paused before its clip arrived";
}

TEST(MixerDevice, NoSoundDeviceMeansOneLogLineAndNoDevice) {
  std::string problem;
  const auto system = SdlSystem::start(SdlSystem::Video::None, problem);
  ASSERT_TRUE(system) << problem;
  // Set after SDL has started but before open(), the point at which MixerTest picks its driver
  // too.
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  EXPECT_EQ(MixerDevice::open(), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
  SDL_setenv("SDL_AUDIODRIVER", "", 1);
}

}  // namespace
}  // namespace zapt::testing
