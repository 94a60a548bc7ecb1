#include <algorithm>
#include <functional>
#include <vector>

#include "engine/content/ContentError.hpp"
#include "engine/content/ContentFile.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Scenes.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/LogCapture.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

constexpr double HOLD = 0.5;
constexpr int HOLD_FRAMES = 30;  // HOLD in frames of 1/60 s

// The fixture content with a project that holds background loads for HOLD seconds, and any more
// project keys given. A base of the test, so the folder is written before the engine reads it.
class HeldContent {
 protected:
  explicit HeldContent(const Json& moreKeys = Json::object()) {
    for (const char* part : {"scenes", "resources"}) {
      std::filesystem::copy(fixtureContent() / part, folder_ / part,
                            std::filesystem::copy_options::recursive);
    }
    Json project = readContentFile(fixtureContent() / "project.json");
    project["minBackgroundLoadSeconds"] = HOLD;
    project.update(moreKeys);
    folder_.put("project.json", project.dump());
  }
  const std::filesystem::path& heldContent() const { return folder_.path(); }

 private:
  ScratchFolder folder_;
};

class HeldLoadTest : private HeldContent, public EngineTest {
 protected:
  HeldLoadTest() : EngineTest(heldContent()) {}
};

// Loads of scenes that do not exist go to "Second" instead.
class StandInTest : private HeldContent, public EngineTest {
 protected:
  StandInTest() : HeldContent(Json{{"sceneWhenMissing", "Second"}}), EngineTest(heldContent()) {}
};

// The fixture project sets no minimum.
class InstantLoadTest : public EngineTest {};

// One more frame finishes the load of "Second" from "First"; the frame after switches to it.
void expectDoneThenSwitched(const std::function<void()>& frame, const AsyncLoad& load) {
  frame();
  EXPECT_TRUE(load.isDone());
  EXPECT_EQ(load.progress(), 1.0f);
  EXPECT_EQ(Scenes::activeName(), "First");
  frame();
  EXPECT_EQ(Scenes::activeName(), "Second");
}

TEST_F(InstantLoadTest, WithoutAMinimumALoadIsDoneAtTheEndOfItsFrameAndSwitchesAtTheNext) {
  for (const double scale : {1.0, 0.0}) {
    SCOPED_TRACE(scale);
    engine().loadScene("First");
    Time::setTimeScale(scale);
    auto load = Scenes::LoadAsync("Second");
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(load->progress(), 0.0f);
    expectDoneThenSwitched([this] { tick(); }, *load);
  }
}

TEST_F(HeldLoadTest, ALoadHoldsForTheMinimumInRealTimeWhateverTheTimeScale) {
  for (const double scale : {1.0, 0.0, 3.0}) {
    SCOPED_TRACE(scale);
    engine().loadScene("First");
    Time::setTimeScale(scale);
    auto load = Scenes::LoadAsync("Second");
    std::vector<float> progress;
    for (int frame = 1; frame < HOLD_FRAMES; ++frame) {
      tick();
      ASSERT_FALSE(load->isDone()) << "frame " << frame;
      progress.push_back(load->progress());
    }
    EXPECT_GT(progress.front(), 0.0f);
    EXPECT_LT(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.front(), progress.back());

    expectDoneThenSwitched([this] { tick(); }, *load);
    EXPECT_NE(GameObject::Find("OnlyInSecond"), nullptr);
  }
}

// The hold counts from the request, not from the start of the scene.
TEST_F(HeldLoadTest, TheHoldStartsAtTheRequest) {
  engine().loadScene("First");
  tick(100);
  auto load = Scenes::LoadAsync("Second");
  tick(HOLD_FRAMES - 1);
  EXPECT_FALSE(load->isDone());
  tick();
  EXPECT_TRUE(load->isDone());
}

TEST_F(HeldLoadTest, AMissingSceneOnlyLogsAndTheLoadNeverEnds) {
  engine().loadScene("First");
  LogCapture log;
  auto load = Scenes::LoadAsync("NoSuchScene");
  tick(3 * HOLD_FRAMES);
  EXPECT_TRUE(log.contains("Scene not found: NoSuchScene"));
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(load->progress(), 0.0f);
  EXPECT_EQ(Scenes::activeName(), "First");
}

TEST_F(StandInTest, AMissingSceneSaysSoOnceAndTheStandInComesUpAtTheEndOfThatFrame) {
  for (const bool background : {false, true}) {
    SCOPED_TRACE(background ? "background load" : "direct load");
    engine().loadScene("First");
    LogCapture log;
    if (background) {
      Scenes::LoadAsync("NoSuchScene");
    } else {
      Scenes::Load("NoSuchScene");
    }
    tick();
    EXPECT_EQ(Scenes::activeName(), "Second");
    EXPECT_NE(GameObject::Find("OnlyInSecond"), nullptr);
    tick(3 * HOLD_FRAMES);
    EXPECT_EQ(Scenes::activeName(), "Second");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Scene not found: NoSuchScene; loading Second"}));
  }
}

// A direct load asked for during the hold wins, at the end of its own frame.
TEST_F(HeldLoadTest, ADirectLoadDuringTheHoldReplacesIt) {
  engine().loadScene("Second");
  auto load = Scenes::LoadAsync("First");
  tick(HOLD_FRAMES / 2);
  Scenes::Load("Second");
  tick();
  EXPECT_NE(GameObject::Find("OnlyInSecond"), nullptr);
  tick(2 * HOLD_FRAMES);
  EXPECT_EQ(Scenes::activeName(), "Second");
  EXPECT_FALSE(load->isDone());
}

TEST(ProjectTest, TheMinimumLoadingTimeIsZeroOrMoreSecondsAndZeroWhenAbsent) {
  const struct {
    const char* value;  // nullptr: the key is left out
    double seconds;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {nullptr, 0.0, nullptr},
      {"1.5", 1.5, nullptr},
      {"0", 0.0, nullptr},
      {"-0.1", 0.0, "minBackgroundLoadSeconds: must be 0 or more"},
      {"\"soon\"", 0.0, "minBackgroundLoadSeconds: expected a number"},
  };
  ScratchFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "absent");
    folder.put("project.json",
               c.value ? std::string(R"({"minBackgroundLoadSeconds": )") + c.value + "}" : "{}");
    if (c.error) {
      try {
        Project::load(folder / "project.json");
        ADD_FAILURE() << "accepted";
      } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
      }
    } else {
      EXPECT_DOUBLE_EQ(Project::load(folder / "project.json").minBackgroundLoadSeconds(), c.seconds);
    }
  }
}

}  // namespace
}  // namespace zapt::testing
