/*
 * Checks that the stored sound setting reaches the audio sources, first in running objects and
 * then in the built content. The running tests put Mute_audios beside an AudioSource, or spawn a
 * template, and change the preference. The content test reads the JSON files without the engine
 * and collects every source that lacks the component, so a new sound without it fails here.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/content/Resources.hpp"
#include "engine/services/Prefs.hpp"
#include "game/frontend/Mute_audios.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class Mute_audiosTest : public GameTest {
 protected:
  AudioSource& quietSource() {
    GameObject& object = make("Source");
    auto& source = object.AddComponent<AudioSource>();
    object.AddComponent<Mute_audios>();
    return source;
  }
};

TEST_F(Mute_audiosTest, TheSettingReachesTheSourceWithinAFrameOfEveryChange) {
  AudioSource& source = quietSource();
  tick();
  EXPECT_FALSE(source.mute()) << "no setting: sound on";
  // Only the exact text "true" mutes. "anything" comes after a "true", so it has to switch the
  // sound back on and can't pass by leaving things as they were.
  for (const char* value : {"true", "false", "true", "anything"}) {
    SCOPED_TRACE(value);
    Prefs::SetString("mute", value);
    tick();
    EXPECT_EQ(source.mute(), std::string(value) == "true");
  }
}

TEST_F(Mute_audiosTest, ASpawnedEffectIsSilentFromTheMomentItAppears) {
  Prefs::SetString("mute", "true");
  const GameObject* pop = Resources::Load<GameObject>("Explosion1");
  ASSERT_NE(pop, nullptr);
  GameObject* copy = Instantiate(*pop);
  // No frame runs after the copy is made, so the setting must already apply then; otherwise the
  // start of the effect could be heard.
  EXPECT_TRUE(copy->GetComponent<AudioSource>()->mute());
}

// Every object of every scene and template that carries its own audio source obeys the setting
// (a template placement is checked in the template itself).
TEST(Mute_audiosContent, EveryAudioSourceInTheGameObeysTheSoundSetting) {
  std::vector<std::string> unmuted;
  // A lambda can't call itself by name, so it is handed to itself as `self` to walk down the tree.
  const auto check = [&](const nlohmann::json& object, const std::string& where, auto& self) -> void {
    if (!object.is_object()) return;
    bool source = false, muter = false;
    if (!object.contains("template")) {
      for (const auto& c : object.value("components", nlohmann::json::array())) {
        source = source || c.value("type", "") == "AudioSource";
        muter = muter || c.value("type", "") == "Mute_audios";
      }
    }
    // The path grows with each level, so a failure tells where the source sits. An object without
    // a name goes by its template, or by "?".
    const std::string path = where + "/" + object.value("name", object.value("template", "?"));
    if (source && !muter) unmuted.push_back(path);
    // Children and a scene's top objects are walked alike; a key that is absent gives an empty
    // array and ends the descent.
    for (const auto& child : object.value("children", nlohmann::json::array())) self(child, path, self);
    for (const auto& child : object.value("objects", nlohmann::json::array())) self(child, path, self);
  };
  int files = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(ZAPT_BUILD_CONTENT))) {
    const std::string name = entry.path().filename().string();
    // Only names with a single dot are read: "a.json" is, "a.b.json" is not.
    if (entry.path().extension() != ".json" || name.find('.') != name.rfind('.')) continue;
    std::ifstream in(entry.path());
    // Parsing without exceptions gives a discarded value for a malformed file, which is then
    // skipped.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !(doc.contains("components") || doc.contains("objects")))
      continue;
    ++files;
    check(doc, entry.path().lexically_relative(ZAPT_BUILD_CONTENT).string(), check);
  }
  // Guards against an empty search: with no files read, the list of offenders would be empty and
  // the test would pass.
  EXPECT_GT(files, 20);
  EXPECT_TRUE(unmuted.empty()) << ::testing::PrintToString(unmuted);
}

}  // namespace
}  // namespace zapt::testing
