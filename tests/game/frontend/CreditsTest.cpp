/*
 * Runs the credits scene and follows its video from preparation to the way out. The clip is
 * prepared, then played, and the placeholder goes shortly after; the video's end, a loop point or
 * the back button then leads to the menu through the loading scene, with the destination in
 * DatosFases. Tests wait for playback before they move the video's time, and jump close to its end
 * instead of sitting through it.
 */
#include <filesystem>

#include "engine/content/Scenes.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/LogCapture.hpp"
#include "engine/video/VideoClip.hpp"
#include "engine/video/VideoPlayer.hpp"
#include "game/flow/DatosFases.hpp"
#include "game/frontend/FinCreditos.hpp"
#include "game/frontend/MenuScene.hpp"
#include "game/frontend/PlayVideo.hpp"
#include "game/score/PuntosFinales.hpp"

namespace zapt::testing {
namespace {

class CreditsTest : public MenuScene {
 protected:
  void openCredits() {
    engine().loadScene("Pantalla5");
    tick();
  }
  VideoPlayer& video() { return *object("Creditos").GetComponent<VideoPlayer>(); }
  bool placeholderShown() { return object("Placeholder").GetComponent<SpriteRenderer>()->enabled(); }
  // Through the loading scene's hold to the scene it loads.
  void followTheLoadingScene() {
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
    // checks.
    ASSERT_EQ(Scenes::activeName(), "LoadingScreen");
    ASSERT_GT(framesUntil([] { return Scenes::activeName() != "LoadingScreen"; }, 300), 0);
    tick();
  }
};

TEST_F(CreditsTest, TheVideoPlaysAndThePlaceholderGoesAMomentAfterItStarts) {
  LogCapture log;
  openCredits();
  EXPECT_TRUE(placeholderShown());
  ASSERT_GT(framesUntil([&] { return video().isPlaying(); }, 10), 0);
  EXPECT_TRUE(log.contains("Done Preparing Video"));
  EXPECT_TRUE(log.contains("Playing Video"));
  EXPECT_TRUE(placeholderShown()) << "not in the frame playback starts";
  tick(2);
  EXPECT_FALSE(placeholderShown());
  // A second and a half at 60 frames a second, enough to pass the first whole second that the log
  // reports.
  tick(90);
  EXPECT_TRUE(log.contains("Video Time: 1"));
}

TEST_F(CreditsTest, AClipThatNeverGetsReadyKeepsThePlaceholderAndTheSequenceWaiting) {
  // No file is at this path, so preparation can't finish. The script is given only a pointer, so
  // the clip must outlive the frames run below.
  VideoClip missing(std::filesystem::path("no/such/credits.webm"), 28, 960, 540, 30);
  GameObject& screen = make("Screen");
  auto& placeholder = screen.AddComponent<SpriteRenderer>();
  // Turned off so that only PlayVideo could start the playback.
  screen.AddComponent<VideoPlayer>().playOnAwake = false;
  auto& play = screen.AddComponent<PlayVideo>();
  play.videoToPlay = &missing;
  play.spritePlaceholder = &placeholder;
  LogCapture log;
  tick(120);
  EXPECT_TRUE(placeholder.enabled());
  EXPECT_FALSE(screen.GetComponent<VideoPlayer>()->isPlaying());
  EXPECT_FALSE(log.contains("Done Preparing Video"));
}

TEST_F(CreditsTest, TheEndOfTheVideoLeavesForTheMenuWhichOpensOnTheArcadeAfterAResultBoard) {
  PuntosFinales::goToArcade = true;  // the fifth stage's board led here
  DatosFases::useGoButton = true;
  openCredits();
  ASSERT_GT(framesUntil([&] { return video().isPlaying(); }, 10), 0);
  // 0.05 s is three frames at 60 a second, so the end falls well within the ten frames allowed
  // below.
  video().setTime(video().length() - 0.05);
  ASSERT_GT(framesUntil([] { return Scenes::activeName() == "LoadingScreen"; }, 10), 0);
  EXPECT_EQ(DatosFases::fase, "MenuPrincipal");
  EXPECT_EQ(DatosFases::loadScreen, "Tutorial");
  EXPECT_TRUE(DatosFases::useGoButton);
  followTheLoadingScene();
  EXPECT_EQ(Scenes::activeName(), "MenuPrincipal");
  // The flag set at the top has lasted through the credits and the loading scene: the menu goes on
  // to the arcade screen at x 2000.
  ASSERT_GT(framesUntil([&] { return cameraPosition() == glm::vec3(2000, 0, -100); }, 60), 0);
}

TEST_F(CreditsTest, TheBackButtonLeavesAsTheVideosEndDoes) {
  openCredits();
  press("Canvas/Volver");
  tick();
  EXPECT_EQ(Scenes::activeName(), "LoadingScreen");
  EXPECT_EQ(DatosFases::fase, "MenuPrincipal");
  EXPECT_EQ(DatosFases::loadScreen, "Tutorial");
}

TEST_F(CreditsTest, ALoopingVideoLeavesAtItsFirstLoopPoint) {
  openCredits();
  ASSERT_GT(framesUntil([&] { return video().isPlaying(); }, 10), 0);
  // A looping video wraps round instead of stopping, so the exit has to come from reaching the
  // loop point.
  video().isLooping = true;
  video().setTime(video().length() - 0.05);
  tick(5);
  EXPECT_EQ(Scenes::activeName(), "LoadingScreen");
}

}  // namespace
}  // namespace zapt::testing
