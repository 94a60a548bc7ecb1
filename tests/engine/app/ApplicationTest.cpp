/*
 * Checks what Application's static calls hand to the backend, and how a change of focus reaches
 * components. Requests to open an address, quit or share land in the log that ApplicationModule
 * offers, unless a test sets another backend. Focus travels the other way: an event given to
 * InputModule reaches the components' OnApplicationFocus during the following tick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Application.hpp"
#include "engine/app/ApplicationModule.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/services/LogCapture.hpp"
#include "support/EngineTest.hpp"

namespace zapt {

class FocusWatcher : public Component {
 public:
  std::vector<bool> heard;
  void OnApplicationFocus(bool focused) override { heard.push_back(focused); }
};
ZAPT_COMPONENT(FocusWatcher);

namespace {

class ApplicationTest : public testing::EngineTest {
 protected:
  const AppRequestLog& requests() { return engine().module<ApplicationModule>()->requests(); }
  // Runs a frame after the event, so components have heard of it by the time this returns.
  void reportFocus(bool focused) {
    engine().module<InputModule>()->events().focus(focused);
    tick();
  }
};

TEST_F(ApplicationTest, WebAddressesAreOpenedOthersRefused) {
  LogCapture log;
  for (const char* url : {"https://example.org/privacy", "http://example.org", "file:///etc/passwd", "--help",
                          "https://", "https://example.org/a b", "javascript:alert(1)"}) {
    Application::OpenURL(url);
  }
  EXPECT_EQ(requests().openedURLs(),
            (std::vector<std::string>{"https://example.org/privacy", "http://example.org"}));
  EXPECT_TRUE(log.contains("OpenURL refused: file:///etc/passwd"));
}

TEST_F(ApplicationTest, QuitGoesToTheBackendAndStopsTheEngine) {
  EXPECT_FALSE(engine().quitRequested());
  Application::Quit();
  EXPECT_EQ(requests().quitRequests(), 1);
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(ApplicationTest, ARuntimeBackendTakesTheRequestsInstead) {
  AppRequestLog runtime;
  engine().module<ApplicationModule>()->setBackend(&runtime);
  Application::OpenURL("https://example.org");
  Application::Quit();
  EXPECT_EQ(runtime.openedURLs().size(), 1u);
  EXPECT_EQ(runtime.quitRequests(), 1);
  // The module's own log stays empty, so a backend that is set replaces it and does not merely
  // listen along.
  EXPECT_TRUE(requests().openedURLs().empty());
}

TEST_F(ApplicationTest, SharedTextsGoToTheBackendWithTheirTitle) {
  Application::Share("Te reto", "Share your high score");
  EXPECT_EQ(requests().sharedTexts(),
            (std::vector<AppRequestLog::SharedText>{{"Te reto", "Share your high score"}}));
}

TEST_F(ApplicationTest, FocusChangesReachEveryActiveEnabledComponent) {
  FocusWatcher& awake = make("Awake").AddComponent<FocusWatcher>();
  FocusWatcher& disabled = make("Disabled").AddComponent<FocusWatcher>();
  // Two separate ways to miss the event: this component is switched off itself, while the next one
  // sits on an inactive object.
  disabled.setEnabled(false);
  GameObject& hidden = make("Hidden");
  FocusWatcher& inactive = hidden.AddComponent<FocusWatcher>();
  hidden.SetActive(false);
  EXPECT_TRUE(Application::isFocused());
  reportFocus(true);  // no change: nobody hears it
  reportFocus(false);
  EXPECT_FALSE(Application::isFocused());
  reportFocus(true);
  // Three reports were made, but the first matched the starting state, so just the two changes are
  // heard.
  EXPECT_EQ(awake.heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(disabled.heard.empty());
  EXPECT_TRUE(inactive.heard.empty());
}

}  // namespace
}  // namespace zapt
