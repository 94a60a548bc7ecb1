/*
 * Checks a level's score label: the points, the blink after a gain, and the boss that enters when
 * the stage music nears its end. scoreLabel() builds the object and fills its fields before the
 * first frame; the tests then step frames and read the label, the music and the scene. The points
 * are static members, so they do not belong to one label object, and the final-points board can
 * show the same total.
 */
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/score/PuntosFinales.hpp"
#include "game/score/Puntuacion.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class PuntuacionTest : public EngineTest {
 protected:
  // The score label with its music source, as a level scene has it.
  Puntuacion& scoreLabel() {
    // The fields are filled before any frame runs. With playOnAwake off, music that plays after
    // the first tick was started by the score component and not by the source itself.
    GameObject& o = make("Puntuacion");
    o.setTag("puntuacion");
    label = &o.AddComponent<Text>();
    music = &o.AddComponent<AudioSource>();
    music->playOnAwake = false;
    music->setClip(&track);
    auto& score = o.AddComponent<Puntuacion>();
    score.audioSource = music;
    score.audioclip = &track;
    score.musicaBoss = &bossTrack;
    return score;
  }
  GameObject& bossTemplate() {
    GameObject& boss = make("Boss");
    boss.AddComponent<Rigidbody2D>().setGravityScale(0);
    return boss;
  }
  // The name has to match in full, so the template "Boss", which is itself an object of the scene,
  // is not counted along with "Boss(Clone)".
  size_t count(const std::string& name) {
    size_t n = 0;
    for (const auto& o : engine().scene().objects()) n += o->name() == name;
    return n;
  }
  // Frames until the label's text has been `text` for a whole frame; how many it took.
  int framesUntil(const std::string& text, int maxFrames = 120) {
    // A frame runs before each look, so a text that already shows counts as 1 and never as 0; -1
    // means it did not appear within maxFrames.
    for (int i = 1; i <= maxFrames; ++i) {
      tick();
      if (label->text == text) return i;
    }
    return -1;
  }

  // The track lasts 2 s, so its last tenth of a second starts at 1.9, the mark the boss tests work
  // around.
  AudioClip track{"stage.ogg", 2.0f};
  AudioClip bossTrack{"boss.ogg", 5.0f};
  // Both stay null until scoreLabel() has run, so framesUntil() must not be called before it.
  Text* label = nullptr;
  AudioSource* music = nullptr;
};

TEST_F(PuntuacionTest, ALevelStartsAtZeroWhateverThePreviousLevelScored) {
  // The points are static and would carry over; the first frame of the new label has to wipe the
  // 470.
  Puntuacion::pntos = 470;
  scoreLabel();
  tick();
  EXPECT_EQ(Puntuacion::pntos, 0);
  EXPECT_EQ(label->text, "0");
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(PuntuacionTest, TheLifeBarIsFoundAndHiddenOnStart) {
  GameObject& bar = make("LifeBar");
  bar.setTag("lifebar");
  scoreLabel();
  tick();
  EXPECT_EQ(Puntuacion::lifebar.get(), &bar);
  EXPECT_FALSE(bar.activeSelf());
}

TEST_F(PuntuacionTest, AGainBlanksTheLabelForAboutThreeTenthsThenShowsTheTotalAndStopsBlinking) {
  scoreLabel();
  tick();
  // Two gains before the same frame add up to 80 and share one blink.
  Puntuacion::add_puntos(30);
  Puntuacion::add_puntos(50);
  EXPECT_EQ(Puntuacion::pntos, 80);
  EXPECT_EQ(framesUntil(""), 1);
  const int shown = framesUntil("80");
  // At 60 frames a second 0.3 s is 18 frames; the range leaves room for rounding of the frame
  // times.
  EXPECT_GE(shown, 17);
  EXPECT_LE(shown, 20);
  // The flag drops 0.5 s after the gain; from then on the label holds the total.
  tick(32 - shown);
  EXPECT_FALSE(Puntuacion::isBlinking);
  for (int frame = 0; frame < 60; ++frame) {
    tick();
    ASSERT_EQ(label->text, "80") << "frame " << frame << " after the blinking stopped";
  }
}

TEST_F(PuntuacionTest, PointsGainedDuringABlinkShowInTheTotalWhenItEnds) {
  scoreLabel();
  tick();
  Puntuacion::add_puntos(30);
  // Twelve frames are 0.2 s, so the second gain falls inside the blink of the first, and the total
  // must become 30 + 7.
  tick(12);
  Puntuacion::add_puntos(7);
  tick(120);
  EXPECT_EQ(label->text, "37");
  EXPECT_FALSE(Puntuacion::isBlinking);
}

TEST_F(PuntuacionTest, ResetClearsThePoints) {
  scoreLabel();
  tick();
  Puntuacion::add_puntos(12);
  Puntuacion::reset_puntos();
  tick(60);
  EXPECT_EQ(label->text, "0");
}

TEST_F(PuntuacionTest, TheBossEntersOnceInTheLastTenthOfTheTrackAndTheBossMusicLoops) {
  Puntuacion& score = scoreLabel();
  score.Boss = &bossTemplate();
  tick();
  music->setTime(1.5f);
  float before = music->time();
  // From 1.5 the window at 1.9 is 24 frames away. `before` keeps the position ahead of the latest
  // frame, which shows that the boss did not come a frame late.
  for (int frame = 0; frame < 60 && count("Boss(Clone)") == 0; ++frame) {
    before = music->time();
    tick();
  }
  ASSERT_EQ(count("Boss(Clone)"), 1u);
  EXPECT_LT(before, 1.9f);
  GameObject* boss = GameObject::Find("Boss(Clone)");
  EXPECT_EQ(glm::vec3(boss->transform().position()), glm::vec3(-4.3f, 6, -11.82f));
  EXPECT_EQ(boss->GetComponent<Rigidbody2D>()->velocity(), glm::vec2(-2, 2));
  EXPECT_EQ(music->clip(), &bossTrack);
  EXPECT_TRUE(music->loop());
  EXPECT_TRUE(music->isPlaying());
  // `Boss` is the template, while `boss` is a flag that is true until the entry has happened.
  EXPECT_FALSE(score.boss);
  tick(600);  // the boss track loops past its own end twice
  EXPECT_EQ(count("Boss(Clone)"), 1u);
}

TEST_F(PuntuacionTest, TheEntryHappensInTheFrameThePositionReachesTheWindow) {
  Puntuacion& score = scoreLabel();
  score.Boss = &bossTemplate();
  tick();
  music->setTime(1.85f);
  tick(2);  // 1.883, then 1.9: the track has reached its last tenth
  EXPECT_EQ(count("Boss(Clone)"), 0u);
  tick();
  EXPECT_EQ(count("Boss(Clone)"), 1u);
}

TEST_F(PuntuacionTest, APausedTrackHoldsTheBossBack) {
  Puntuacion& score = scoreLabel();
  score.Boss = &bossTemplate();
  tick();
  // From 1.8 the window is six running frames away, so 120 frames would bring the boss if the
  // pause did not hold it, and ten are enough after the track resumes.
  music->setTime(1.8f);
  music->Pause();
  tick(120);
  EXPECT_EQ(count("Boss(Clone)"), 0u);
  music->UnPause();
  tick(10);
  EXPECT_EQ(count("Boss(Clone)"), 1u);
}

TEST_F(PuntuacionTest, TheInfiniteModeNeverBringsABoss) {
  Puntuacion& score = scoreLabel();
  score.Boss = &bossTemplate();
  score.infinite_mode = true;
  tick();
  music->setTime(1.5f);
  tick(60);
  EXPECT_EQ(count("Boss(Clone)"), 0u);
  EXPECT_EQ(music->clip(), &track);
  EXPECT_TRUE(score.boss);
}

TEST_F(PuntuacionTest, WithoutABossTemplateTheMusicStillTurnsToTheBossTrack) {
  scoreLabel();
  tick();
  music->setTime(1.95f);
  tick();
  EXPECT_EQ(music->clip(), &bossTrack);
}

TEST_F(PuntuacionTest, TheFinalPointsLabelShowsTheLevelsPointsAndMarksTheWayBackToTheArcade) {
  scoreLabel();
  tick();
  Puntuacion::add_puntos(130);
  GameObject& board = make("PuntosFinales");
  Text& finalLabel = board.AddComponent<Text>();
  board.AddComponent<PuntosFinales>();
  // Adding the component leaves the flag down; the frame that follows fills the label and raises
  // it.
  EXPECT_FALSE(PuntosFinales::goToArcade);
  tick();
  EXPECT_EQ(finalLabel.text, "130");
  EXPECT_TRUE(PuntosFinales::goToArcade);
}

}  // namespace
}  // namespace zapt::testing
