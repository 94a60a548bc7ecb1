/*
 * Builds a small level from templates and checks what its pause button stops, what it leaves
 * running and what a second press brings back. Presses invoke the button's click event directly,
 * so their effect on time scale, controller, music and picture is checked before another frame
 * runs. Frames are then ticked to see what stands still. The pause state and the first-touch flag
 * are static, so they belong to no single button or hero.
 */
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/balls/BallScene.hpp"
#include "game/flow/Pause.hpp"
#include "game/player/Controller.hpp"
#include "game/player/Player.hpp"

namespace zapt::testing {
namespace {

// A touch level's hero, referee, sound sources and music, with the pause button of the level UI.
class PauseTest : public BallScene {
 protected:
  PauseTest() {
    for (const char* path : {"StartEnd", "level/AudioSources", "level/Walls"}) place(path);
    hero = &place("Quorl");
    GameObject& score = make("Puntuacion");
    score.setTag("puntuacion");
    music = &score.AddComponent<AudioSource>();
    music->setClip(Resources::Load<AudioClip>("music/stage1"));
    button = &place("ui/PauseButton");
    pause = button->GetComponent<Pause>();
    tick();
    music->Play();
  }
  // Puts a copy of the template into the scene. A wrong path throws with its name, instead of
  // failing later on a null pointer.
  GameObject& place(const std::string& path) {
    GameObject* tmpl = Resources::Load<GameObject>(path);
    if (!tmpl) throw std::runtime_error("no template " + path);
    return *Instantiate(*tmpl);
  }
  void press() { button->GetComponent<Button>()->onClick.Invoke(); }
  std::string picture() const {
    const Sprite* sprite = button->GetComponent<Image>()->sprite;
    return sprite ? sprite->name() : std::string();
  }
  Controller& controller() const { return *hero->GetComponent<Controller>(); }
  float heroX() const { return hero->transform().position().x; }
  static int shots() {
    int count = 0;
    // An object marked for destruction can still be in the scene's list, so it is left out of the
    // count.
    for (GameObject* o : Scene::current()->objects())
      count += o->name() == "balaPeque(Clone)" && !o->destroying();
    return count;
  }
  // Past the hero's start lock, so that he may walk.
  void settle() { tick(static_cast<int>(Player::MOVE_LOCK * 60) + 3); }

  GameObject* hero;
  GameObject* button;
  Pause* pause;
  AudioSource* music;
};

TEST_F(PauseTest, ALevelStartsRunning) {
  EXPECT_TRUE(Pause::stoped);
  EXPECT_TRUE(Pause::getIsPause());
  EXPECT_EQ(picture(), "pause");
}

TEST_F(PauseTest, APressFreezesTimeTheControlsAndTheMusicAndShowsPlay) {
  tick(30);
  press();
  EXPECT_FALSE(Pause::stoped);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(controller().enabled());
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(picture(), "play");
  // Both clocks are read after the press and must be exactly equal 60 frames later: the music's
  // position and the game time.
  const float at = music->time();
  const double now = Time::time();
  tick(60);
  EXPECT_EQ(music->time(), at);
  EXPECT_EQ(Time::time(), now);
}

TEST_F(PauseTest, TwoPressesComeBackToExactlyTheRunningState) {
  tick(30);
  // Taken before the first press. The 20 paused frames must not move the music, and resuming must
  // neither rewind it nor skip ahead.
  const float at = music->time();
  press();
  tick(20);
  press();
  EXPECT_TRUE(Pause::stoped);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(controller().enabled());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->time(), at);
  EXPECT_EQ(picture(), "pause");
}

TEST_F(PauseTest, FireWhilePausedShootsNothingAndIsNotTheFirstTouch) {
  settle();
  press();
  controller().Shoot();
  // Gives a shot that was merely delayed the chance to appear. After the resume, the same call has
  // to make its shot without a frame in between.
  tick(5);
  EXPECT_EQ(shots(), 0);
  EXPECT_FALSE(Controller::firtsTouch);
  press();
  controller().Shoot();
  EXPECT_EQ(shots(), 1);
  EXPECT_TRUE(Controller::firtsTouch);
}

TEST_F(PauseTest, AMovementButtonHeldDuringThePauseActsOnceTheGameRuns) {
  settle();
  press();
  const float before = heroX();
  // The push is not repeated after the resume, so the step to the right further down can only come
  // from the button still being held.
  controller().pushRight();
  tick(10);
  EXPECT_EQ(heroX(), before);
  press();
  tick();
  EXPECT_GT(heroX(), before);
}

TEST_F(PauseTest, WhatMovesByTheFrameGoesOnWhilePhysicsStandsStill) {
  settle();
  GameObject& b = ball({8, 5});
  tick();
  controller().Shoot();
  ASSERT_EQ(shots(), 1);
  GameObject* shot = GameObject::Find("balaPeque(Clone)");
  press();
  // Both positions are taken after the press, with no frame in between, so any difference arises
  // during the pause. The ball must keep its place exactly while the shot goes on rising.
  const glm::vec2 ballAt = position(b);
  const float shotY = shot->transform().position().y;
  tick(5);
  EXPECT_EQ(position(b), ballAt);
  EXPECT_GT(shot->transform().position().y, shotY);
}

TEST_F(PauseTest, ANewLevelRunsEvenIfTheLastOneWasLeftPaused) {
  press();
  ASSERT_EQ(Time::timeScale(), 0);
  // A second button stands for the next level's: its start alone must set the time scale back to
  // 1, without a press.
  place("ui/PauseButton");
  tick();
  EXPECT_TRUE(Pause::stoped);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(PauseTest, WithoutAHeroOrMusicThePressesStillToggleTime) {
  Destroy(hero);
  Destroy(&music->gameObject());
  // Lets the destruction take effect, so that the presses find neither hero nor music.
  tick();
  press();
  EXPECT_EQ(Time::timeScale(), 0);
  press();
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace zapt::testing
