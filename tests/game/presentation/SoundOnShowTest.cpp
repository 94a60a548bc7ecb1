/*
 * Checks that a cue plays when an object passes from outside the camera's view to inside it. The
 * fixture parks a sign off screen and runs a frame, so that the sign has been hidden before a test
 * moves it. OneShots takes the audio backend's place and counts the plays.
 */
#include "engine/audio/AudioClip.hpp"
#include "engine/content/Resources.hpp"
#include "engine/render/Camera.hpp"
#include "game/bosses/OneShots.hpp"
#include "game/presentation/SoundOnShow.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

constexpr const char* CUE = "sfx/boss/coreWarning";
const glm::vec3 PARKED{-6.31f, 99, -11};
const glm::vec3 SHOWN{-18.41f, -12.6f, -10.92f};

// The stage's camera and a sign parked out of view, as the core's warning waits.
class SoundOnShowTest : public GameTest {
 protected:
  SoundOnShowTest() {
    engine().module<AudioModule>()->setBackend(&sounds);
    GameObject& eye = make("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({-1.6f, 0, -30});
    // Half the view's height, so y from -13.5 to 13.5 is in sight: SHOWN at -12.6 is inside,
    // PARKED at 99 far outside.
    eye.AddComponent<Camera>().orthographicSize = 13.5f;
    sign = &make("aviso_rayo");
    sign->transform().setPosition(PARKED);
    sign->AddComponent<SoundOnShow>().clip = Resources::Load<AudioClip>(CUE);
    tick();
  }
  // The member sounds is destroyed before the GameTest base, so the audio module must let go of it
  // first.
  ~SoundOnShowTest() override { engine().module<AudioModule>()->setBackend(nullptr); }

  OneShots sounds;
  GameObject* sign;
};

TEST_F(SoundOnShowTest, TheCueIsHeardOnceEachTimeTheSignComesIntoView) {
  EXPECT_EQ(sounds.heard(CUE), 0) << "parked off screen";
  sign->transform().setPosition(SHOWN);
  tick();
  EXPECT_EQ(sounds.heard(CUE), 1);
  tick(30);
  EXPECT_EQ(sounds.heard(CUE), 1) << "staying in view is no new arrival";
  sign->transform().setPosition(PARKED);
  // Without this frame the component would not see the sign out of view, and its return would be
  // no new arrival.
  tick();
  sign->transform().setPosition(SHOWN);
  tick();
  EXPECT_EQ(sounds.heard(CUE), 2);
}

TEST_F(SoundOnShowTest, ASignInViewWhenTheSceneStartsIsSilent) {
  GameObject& already = make("aviso");
  already.transform().setPosition(SHOWN);
  already.AddComponent<SoundOnShow>().clip = Resources::Load<AudioClip>(CUE);
  tick(5);
  EXPECT_EQ(sounds.heard(CUE), 0);
}

}  // namespace
}  // namespace zapt::testing
