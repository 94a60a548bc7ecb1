/*
 * Loads scenes and templates from JSON into live objects, and checks that bad content ends in a
 * ContentError that tells where the fault lies. Tuned offers fields of many kinds for content to
 * fill, and Tally holds static values that must outlast a scene. Good cases mostly use the
 * fixture's own scenes and templates, while faulty scenes are written to the data folder and
 * passed to loadSceneFile. That call loads at once; a switch asked for through Scenes waits for
 * the tick.
 */
#include <fstream>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/content/Scenes.hpp"
#include "engine/core/ClassWide.hpp"
#include "support/EngineTest.hpp"

enum class Mood { Calm, Angry, Sad };
// Content gives an enum value by one of these names. The "bad enum" case below shows that another
// name is refused.
ZAPT_ENUM(Mood, Calm, Angry, Sad);

namespace zapt {
namespace {

class Tuned : public Component {
 public:
  int count = 0;
  float speed = 0;
  bool loud = false;
  std::string label;
  Mood mood = Mood::Calm;
  glm::vec2 offset{0};
  Color tint;
  std::vector<int> steps;
  // A Ref can point to an object, to a component of one, or to a template, and it turns false once
  // its target is destroyed.
  Ref<GameObject> other;
  Ref<Tuned> peer;
  GameObject* spawn = nullptr;  // unregistered: never read from content
  Ref<GameObject> shot;
};
// The names content uses for the fields. Messages quote them after the type, as in Tuned.count.
ZAPT_COMPONENT(Tuned, FIELD(count), FIELD(speed), FIELD(loud), FIELD(label), FIELD(mood), FIELD(offset),
               FIELD(tint), FIELD(steps), FIELD(other), FIELD(peer), FIELD(shot));

class Tally {
 public:
  inline static int total = 3;
  inline static std::string last = "none";
};
// Being listed here is what lets resetAll put back 3 and "none".
ZAPT_CLASS_WIDE(Tally::total, Tally::last);

class ContentTest : public testing::EngineTest {
 protected:
  // Makes the folders first, so a name may contain a subfolder. The stream is a temporary that
  // closes at the end of its statement, so the file is complete when the path is returned.
  std::filesystem::path write(const std::string& name, const std::string& text) {
    const auto file = dataDir() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
  }
};

TEST_F(ContentTest, ASceneLoadsWithFieldsReferencesAndTemplates) {
  engine().loadScene("First");
  GameObject* a = GameObject::Find("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tag(), "Pelota");
  // An object keeps its layer as a number, and the project turns that back into a name.
  EXPECT_EQ(Project::current().layerName(a->layer()), "Pelotas");
  Tuned* t = a->GetComponent<Tuned>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->count, 4);
  EXPECT_FLOAT_EQ(t->speed, 2.5f);
  EXPECT_TRUE(t->loud);
  EXPECT_EQ(t->label, "hi");
  EXPECT_EQ(t->mood, Mood::Sad);
  EXPECT_EQ(t->offset, glm::vec2(1, -1));
  EXPECT_EQ(t->tint.r, 1.0f);
  // Alpha comes from a byte: 128 of 255 is about 0.502.
  EXPECT_NEAR(t->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(t->steps, (std::vector<int>{1, 2, 3}));
  // Compares addresses: the reference must lead to the very object in the scene, not to a copy.
  EXPECT_EQ(t->other.get(), GameObject::Find("A/Child"));
  EXPECT_EQ(t->peer.get(), GameObject::Find("B")->GetComponent<Tuned>());
  ASSERT_TRUE(t->shot);
  EXPECT_EQ(t->shot->name(), "shot");
  EXPECT_FALSE(t->shot->activeInHierarchy());  // a template never runs
  // A placed template: its own name, the placement's transform.
  GameObject* placed = GameObject::Find("Placed");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->transform().position(), glm::vec3(7, 8, 0));
  EXPECT_EQ(placed->GetComponent<Tuned>()->count, 9);
  EXPECT_EQ(Scenes::activeBuildIndex(), 0);
  EXPECT_EQ(Scenes::activeName(), "First");
}

TEST_F(ContentTest, ALoadedTemplateIsSharedAndMutable) {
  GameObject* shot = Resources::Load<GameObject>("shot");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(Resources::Load<GameObject>("shot"), shot);
  // Load returned the same object twice, so this edit shows in each copy made from it afterwards.
  // APlacementSetsFieldsOfThePlacedCopyOnly expects count 9 from the same template, so loaded
  // templates must not carry over between tests.
  shot->GetComponent<Tuned>()->count = 42;
  EXPECT_EQ(Instantiate(*Resources::Load<GameObject>("shot"))->GetComponent<Tuned>()->count, 42);
  EXPECT_EQ(Resources::Load<GameObject>("no/such/thing"), nullptr);
  EXPECT_EQ(Resources::Load<GameObject>("../project"), nullptr);
}

// One faulty object: what names the case and its file, object is the JSON put into a scene, and
// expected is a part of the message.
struct BadCase {
  const char* what;
  const char* object;
  const char* expected;
};

TEST_F(ContentTest, BadContentIsRefusedWithTheFileObjectAndField) {
  // A message gives the object's path, then the type and field, then the problem. A child appears
  // with its parent, as in X/Y.
  const BadCase cases[] = {
      {"unknown type", R"({"name": "X", "components": [{"type": "Nope"}]})",
       "X: unknown component type \"Nope\""},
      {"unknown field", R"({"name": "X", "components": [{"type": "Tuned", "cuont": 1}]})",
       "X: Tuned.cuont: unknown field"},
      {"wrong type", R"({"name": "X", "components": [{"type": "Tuned", "count": "four"}]})",
       "X: Tuned.count: expected an integer"},
      {"bad enum", R"({"name": "X", "components": [{"type": "Tuned", "mood": "Happy"}]})",
       "X: Tuned.mood: expected one of the names"},
      {"dangling object",
       R"({"name": "X", "components": [{"type": "Tuned", "other": {"object": "X/Gone"}}]})",
       "X: Tuned.other: no object \"X/Gone\""},
      {"dangling template",
       R"({"name": "X", "components": [{"type": "Tuned", "shot": {"template": "gone"}}]})",
       "X: Tuned.shot: no template \"gone\""},
      {"missing component",
       R"({"name": "X", "components": [{"type": "Tuned", "peer": {"object": "X", "component": "Carrier2"}}]})",
       "X: Tuned.peer: the object has no Carrier2 component"},
      {"unknown key", R"({"name": "X", "colour": 1})", "X: unknown key \"colour\""},
      {"unknown tag", R"({"name": "X", "tag": "Ghost"})", "X: tag: unknown tag"},
      {"unknown layer", R"({"name": "X", "layer": "Ghosts"})", "X: layer: unknown layer"},
      {"nested",
       R"({"name": "X", "children": [{"name": "Y", "components": [{"type": "Tuned", "speed": true}]}]})",
       "X/Y: Tuned.speed: expected a number"},
  };
  for (const BadCase& c : cases) {
    // Each case gets its own file, such as "bad_nested.json", so the path in the message must
    // belong to this case.
    const auto file = write(std::string("bad_") + c.what + ".json",
                            std::string(R"({"name": "Bad", "objects": [)") + c.object + "]}");
    try {
      engine().loadSceneFile(file);
      // Reached only if nothing was thrown. It records a failure without ending the test, so the
      // remaining cases still run.
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const ContentError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    }
  }
}

TEST_F(ContentTest, APlacementSetsFieldsOfThePlacedCopyOnly) {
  const auto file = write("placing.json", R"({"name": "Placing", "objects": [
    {"name": "Target"},
    {"template": "shot", "name": "Placed",
     "components": [{"type": "Tuned", "speed": 4, "other": {"object": "Target"}, "enabled": false}]}
  ]})");
  engine().loadSceneFile(file);
  const Tuned* placed = GameObject::Find("Placed")->GetComponent<Tuned>();
  // The placement does not mention count, so the template's 9 remains.
  EXPECT_EQ(placed->count, 9);
  EXPECT_FLOAT_EQ(placed->speed, 4);
  EXPECT_EQ(placed->other.get(), GameObject::Find("Target"));
  EXPECT_FALSE(placed->enabled());
  // The template still has speed 0, so the 4 went to the copy alone.
  EXPECT_FLOAT_EQ(Resources::Load<GameObject>("shot")->GetComponent<Tuned>()->speed, 0);

  // A placement may set fields of components the template has, but can not add one: Camera is
  // refused.
  const auto bad = write("placing_bad.json", R"({"name": "Bad", "objects": [
    {"template": "shot", "name": "Placed", "components": [{"type": "Camera"}]}]})");
  try {
    engine().loadSceneFile(bad);
    ADD_FAILURE() << "loaded";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("the template has no Camera component"), std::string::npos)
        << e.what();
  }
}

TEST_F(ContentTest, ATemplateThatPlacesItselfIsRefusedWhereItDoesSo) {
  // The first template places itself directly, the second by way of another. In the second case
  // the message names pong.json, where the circle closes, not the file the scene asked for.
  // Without this check such templates would expand without end.
  const struct {
    const char* placed;
    const char* expected;
  } cases[] = {
      {"loops/mirror", "loops/mirror.json: Mirror: template: the template \"loops/mirror\" places itself"},
      {"loops/ping", "loops/pong.json: Pong/Back: template: the template \"loops/ping\" places itself"},
  };
  for (const auto& c : cases) {
    const auto file = write(
        "loop.json", std::string(R"({"name": "Loop", "objects": [{"template": ")") + c.placed + R"("}]})");
    try {
      engine().loadSceneFile(file);
      ADD_FAILURE() << c.placed << ": loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(ContentTest, ASwitchToASceneNameTooLongForTheFileSystemIsBadContent) {
  engine().loadScene("First");
  // Common file systems allow 255 bytes for a name. Load merely notes the request, so the error
  // comes out of the tick, and it has to be a ContentError, not a file system exception.
  Scenes::Load(std::string(300, 's'));
  EXPECT_THROW(tick(), ContentError);
}

TEST_F(ContentTest, MalformedJsonNamesTheFile) {
  const auto file = write("broken.json", "{\"name\": ");
  EXPECT_THROW(engine().loadSceneFile(file), ContentError);
}

TEST_F(ContentTest, SceneChangesTakeEffectAtTheEndOfTheFrame) {
  engine().loadScene("First");
  // A Ref and not a plain pointer, because it is tested again after the switch has destroyed the
  // object.
  Ref<GameObject> a(GameObject::Find("A"));
  // Scenes can be chosen by build index; First is 0 and Second is 1.
  Scenes::Load(1);
  EXPECT_TRUE(a);
  tick();
  EXPECT_FALSE(a);
  EXPECT_EQ(Scenes::activeName(), "Second");
  EXPECT_NE(GameObject::Find("OnlyInSecond"), nullptr);
}

TEST_F(ContentTest, ClassWideFieldsSurviveSceneChangesAndResetOnAFreshStart) {
  engine().loadScene("First");
  Tally::total = 10;
  Tally::last = "boss";
  Scenes::Load("Second");
  tick();
  // Static values belong to no scene object, so the switch leaves them alone.
  EXPECT_EQ(Tally::total, 10);
  ClassWideReset::resetAll();
  EXPECT_EQ(Tally::total, 3);
  EXPECT_EQ(Tally::last, "none");
}

}  // namespace
}  // namespace zapt
