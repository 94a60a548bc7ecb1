/*
 * Tests a share button on its own: its message, the half-second wait before sending, and when the
 * next share may begin. A press takes the score into the message and starts a wait unless one is
 * under way; the text then goes to the application's request log, and the button stays busy until
 * the game has the focus. Ticks drive the wait, and focus changes come in as input events.
 */
#include <string>
#include <vector>

#include "engine/app/ApplicationModule.hpp"
#include "engine/content/Project.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/ui/Button.hpp"
#include "game/frontend/shareButton.hpp"
#include "game/score/Puntuacion.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

// A share button on its own, as the result board has it.
class shareButtonTest : public GameTest {
 protected:
  shareButtonTest() {
    GameObject& object = make("Compartir");
    button = &object.AddComponent<Button>();
    share = &object.AddComponent<shareButton>();
    // Given before the first frame, so the script has its button when it starts.
    share->shareButtons = button;
    tick();
  }
  void pressWith(int points) {
    // The score must be in place before the press, which builds the message from it.
    Puntuacion::pntos = points;
    button->onClick.Invoke();
  }
  const std::vector<AppRequestLog::SharedText>& shared() {
    return engine().module<ApplicationModule>()->requests().sharedTexts();
  }
  void reportFocus(bool focused) { engine().module<InputModule>()->events().focus(focused); }
  // Spells the message out again instead of asking shareButton for it, so a change of wording
  // there shows up.
  static std::string text(const std::string& points) {
    return "Te reto a superar mi puntuacion de " + points + " puntos en Quorl Zapt. " +
           Project::current().link("store");
  }

  Button* button = nullptr;
  shareButton* share = nullptr;
};

TEST_F(shareButtonTest, TheChallengeCarriesTheScoreAndEndsOnTheStorePage) {
  EXPECT_EQ(shareButton::challenge(0), text("0"));
  EXPECT_EQ(shareButton::challenge(1250), text("1250"));
  EXPECT_TRUE(Project::current().link("store").starts_with("https://"));
}

TEST_F(shareButtonTest, ThePressIsSharedHalfASecondAfterItsFrameUnderTheChoosersTitle) {
  pressWith(0);
  EXPECT_TRUE(share->processing());
  // Half a second at 60 frames a second, counted from after the press's own frame, so the share
  // goes out in the 31st.
  tick(30);
  EXPECT_TRUE(shared().empty());
  tick();
  ASSERT_EQ(shared().size(), 1u);
  EXPECT_EQ(shared()[0].text, text("0"));
  EXPECT_EQ(shared()[0].title, "Share your high score");
  tick();
  EXPECT_FALSE(share->processing()) << "the game never lost the focus, so a new press is welcome";
}

TEST_F(shareButtonTest, APressDuringTheWaitChangesWhatIsSentButStartsNoSecondShare) {
  pressWith(100);
  tick(10);
  pressWith(250);
  EXPECT_EQ(share->message(), text("250"));
  // A wait begun by the second press would end 41 frames after the first. By now 50 have run, so a
  // second share would be in the log.
  tick(40);
  ASSERT_EQ(shared().size(), 1u);
  EXPECT_EQ(shared()[0].text, text("250"));
}

TEST_F(shareButtonTest, TheNextShareWaitsUntilThePlayerIsBackInTheGame) {
  pressWith(5);
  tick(20);
  reportFocus(false);  // the share sheet is in front
  // Losing the focus doesn't stop a wait already begun: 60 frames after the press the share has
  // gone out.
  tick(40);
  ASSERT_EQ(shared().size(), 1u);
  // This press is dropped, not queued: once the focus is back, the next text sent is the one for
  // 7.
  pressWith(6);
  tick(60);
  EXPECT_EQ(shared().size(), 1u);
  EXPECT_TRUE(share->processing());
  reportFocus(true);
  tick(2);
  EXPECT_FALSE(share->processing());
  pressWith(7);
  tick(40);
  ASSERT_EQ(shared().size(), 2u);
  EXPECT_EQ(shared()[1].text, text("7"));
}

TEST_F(shareButtonTest, APausedGameHoldsTheShareUntilTimeRunsAgain) {
  Time::setTimeScale(0);
  pressWith(9);
  // At time scale 0 these two seconds of frames add nothing to the wait, so the full 31 frames are
  // still needed afterwards.
  tick(120);
  EXPECT_TRUE(shared().empty());
  Time::setTimeScale(1);
  tick(31);
  EXPECT_EQ(shared().size(), 1u);
}

}  // namespace
}  // namespace zapt::testing
