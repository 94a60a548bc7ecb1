/*
 * Checks a store of ints and strings that is kept as one JSON object in prefs.json. A test either
 * lets a store write that file or puts its own text there, then opens a fresh store on the same
 * folder to see what survives a load. The scratch folder and the log capture belong to the
 * fixture, so a test can also tell a silent load from one that reported a problem.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/services/LogCapture.hpp"
#include "engine/services/PrefsStore.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt {
namespace {

using testing::ScratchFolder;

class PrefsStoreTest : public ::testing::Test {
 protected:
  // A new store on the same folder starts from what is on disk, so it shows whether a change was
  // really written and not just held in memory.
  PrefsStore reload() const { return PrefsStore(DataFolder(scratch.path())); }
  // Parsing throws on text that is not JSON, so a comparison with this also proves that the file
  // is well formed.
  nlohmann::json saved() const { return nlohmann::json::parse(scratch.contents("prefs.json")); }

  ScratchFolder scratch;
  LogCapture log;
};

TEST_F(PrefsStoreTest, ValuesSurviveAReloadWithoutAnExplicitSave) {
  {
    // The store ends with this block, before the reload. The next test reads the file while its
    // store is still alive, which shows that a set alone is enough.
    PrefsStore store = reload();
    store.setInt("Level", 7);
    store.setInt("Lowest", INT_MIN);
    store.setInt("Highest", INT_MAX);
    // The quotes need escaping in JSON, and the last two bytes are one UTF-8 letter, so both must
    // come back unchanged.
    store.setString("Name", "Quorl \"Z\" \xc3\xa9");
    store.setString("Empty", "");
    store.setInt("Level", 8);
  }
  const PrefsStore store = reload();
  EXPECT_EQ(store.getInt("Level", 0), 8);
  EXPECT_EQ(store.getInt("Lowest", 0), INT_MIN);
  EXPECT_EQ(store.getInt("Highest", 0), INT_MAX);
  EXPECT_EQ(store.getString("Name", "?"), "Quorl \"Z\" \xc3\xa9");
  EXPECT_EQ(store.getString("Empty", "?"), "");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsStoreTest, TheFileIsOneJsonObjectOfTheValues) {
  PrefsStore store = reload();
  store.setInt("Level", 3);
  store.setString("Name", "Quorl");
  EXPECT_EQ(saved(), nlohmann::json({{"Level", 3}, {"Name", "Quorl"}}));
  // No other name may be left in the folder, so a helper file used while saving would have to be
  // gone by now.
  EXPECT_EQ(scratch.names(), std::set<std::string>{"prefs.json"});
}

TEST_F(PrefsStoreTest, AMissingFileGivesAnEmptyStoreSilently) {
  const PrefsStore store = reload();
  EXPECT_FALSE(store.hasKey("Level"));
  EXPECT_EQ(store.getInt("Level", 5), 5);
  EXPECT_TRUE(log.lines().empty());
  // Opening and reading a store must not create the file; the first change does that.
  EXPECT_TRUE(scratch.names().empty());
}

TEST_F(PrefsStoreTest, MissingKeysReadAsTheDefault) {
  const PrefsStore store = reload();
  EXPECT_EQ(store.getInt("Level", -2), -2);
  EXPECT_EQ(store.getString("Name", "nobody"), "nobody");
}

// A read of the wrong type neither converts nor removes: the string "12" does not become 12, and
// hasKey still finds both keys.
TEST_F(PrefsStoreTest, AKeyOfTheOtherTypeReadsAsTheDefault) {
  PrefsStore store = reload();
  store.setInt("Level", 4);
  store.setString("Name", "12");
  EXPECT_EQ(store.getString("Level", "none"), "none");
  EXPECT_EQ(store.getInt("Name", -1), -1);
  EXPECT_TRUE(store.hasKey("Level"));
  EXPECT_TRUE(store.hasKey("Name"));
}

TEST_F(PrefsStoreTest, ASetOfTheOtherTypeReplacesTheValue) {
  PrefsStore store = reload();
  store.setInt("Level", 4);
  store.setString("Level", "four");
  EXPECT_EQ(reload().getString("Level", ""), "four");
  EXPECT_EQ(reload().getInt("Level", -1), -1);
}

TEST_F(PrefsStoreTest, DeleteKeyAndDeleteAllAreSaved) {
  PrefsStore store = reload();
  store.setInt("Level", 4);
  store.setInt("Lives", 3);
  store.setString("Name", "Quorl");

  store.deleteKey("Level");
  // Deleting a key that was never set must leave the other values alone.
  store.deleteKey("NeverSet");
  EXPECT_FALSE(reload().hasKey("Level"));
  EXPECT_EQ(reload().getInt("Lives", 0), 3);

  store.deleteAll();
  EXPECT_FALSE(store.hasKey("Lives"));
  // The file stays, holding an empty object, so a later load finds valid JSON and not a missing
  // file.
  EXPECT_EQ(saved(), nlohmann::json::object());
  EXPECT_FALSE(reload().hasKey("Name"));
}

TEST_F(PrefsStoreTest, AStoreWithoutAFolderKeepsValuesInMemory) {
  PrefsStore store;
  store.setInt("Level", 2);
  EXPECT_EQ(store.getInt("Level", 0), 2);
  // With no folder there is nothing to write, and that counts as success, not as a failed save.
  EXPECT_TRUE(store.save());
  EXPECT_TRUE(scratch.names().empty());
}

TEST_F(PrefsStoreTest, AFailedSaveKeepsTheValuesInMemoryAndSaysSo) {
  // The folder would lie beneath prefs.json, which the next line makes a plain file. No folder can
  // be created under a file, so the save has to fail.
  PrefsStore store(DataFolder(scratch / "prefs.json" / "folder"));
  scratch.put("prefs.json", "{}");
  store.setInt("Level", 2);
  EXPECT_EQ(store.getInt("Level", 0), 2);
  EXPECT_FALSE(store.save());
  EXPECT_FALSE(log.lines().empty());
}

// One damaged file: what becomes the name of the test, contents goes into prefs.json byte for
// byte.
struct CorruptFile {
  const char* what;
  std::string contents;
};

class CorruptPrefs : public PrefsStoreTest, public ::testing::WithParamInterface<CorruptFile> {};

TEST_P(CorruptPrefs, GiveOneLogLineAndAnEmptyStore) {
  scratch.put("prefs.json", GetParam().contents);

  PrefsStore store = reload();

  EXPECT_FALSE(store.hasKey("Level"));
  // The files hold one fault each, either the whole text or a single value, so one line is
  // expected for every case.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains((scratch / "prefs.json").string()));

  // The next change writes a sound file over the corrupt one.
  store.setInt("Level", 1);
  EXPECT_EQ(saved(), nlohmann::json({{"Level", 1}}));
}

// 2147483648 and -2147483649 lie one step outside int, so they must be refused and not wrapped.
// The binary case passes its length, because a string built from the bare literal would stop at
// the first zero byte and repeat the empty case.
INSTANTIATE_TEST_SUITE_P(
    PrefsStore, CorruptPrefs,
    ::testing::Values(
        CorruptFile{"empty", ""}, CorruptFile{"not json", "Level=3"},
        CorruptFile{"cut short", "{\"Level\": 3, \"Na"}, CorruptFile{"array", "[1, 2]"},
        CorruptFile{"number", "3"}, CorruptFile{"null", "null"}, CorruptFile{"real", "{\"Level\": 3.5}"},
        CorruptFile{"bool", "{\"Sound\": true}"}, CorruptFile{"null value", "{\"Level\": null}"},
        CorruptFile{"object value", "{\"Level\": {\"n\": 1}}"}, CorruptFile{"list value", "{\"Level\": [1]}"},
        CorruptFile{"above int", "{\"Level\": 2147483648}"},
        CorruptFile{"below int", "{\"Level\": -2147483649}"},
        CorruptFile{"bad utf-8", "{\"Name\": \"\xff\"}"}, CorruptFile{"binary", std::string("\0\1\2", 3)}),
    [](const ::testing::TestParamInfo<CorruptFile>& test) {
      std::string name = test.param.what;
      // googletest does not accept spaces or dashes in these names, so "bad utf-8" becomes
      // "badutf8". The cast matters because isalnum is undefined for a negative char. The names
      // must still differ once stripped.
      std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
      return name;
    });

TEST_F(PrefsStoreTest, AKeyOfAnUnexpectedTypeIsDroppedAndTheOthersKept) {
  scratch.put("prefs.json", R"({"Level": 4, "Sound": true, "Name": "Quorl", "Best": 1.5, "Lives": 3})");

  PrefsStore store = reload();

  EXPECT_EQ(store.getInt("Level", 0), 4);
  EXPECT_EQ(store.getString("Name", ""), "Quorl");
  EXPECT_EQ(store.getInt("Lives", 0), 3);
  EXPECT_FALSE(store.hasKey("Sound"));
  EXPECT_FALSE(store.hasKey("Best"));
  // One line for each dropped key, here two, while the three keys around them load as usual.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("\"Sound\""));
  EXPECT_TRUE(log.contains("\"Best\""));
  store.setInt("Level", 5);
  // The save writes what the store holds, so the dropped keys leave the file with the first
  // change.
  EXPECT_EQ(saved(), nlohmann::json({{"Level", 5}, {"Name", "Quorl"}, {"Lives", 3}}));
}

TEST_F(PrefsStoreTest, AFileThatCannotBeParsedIsKeptAsADatedBadCopy) {
  const std::string damaged = "{\"Level\": 3, \"Na";
  scratch.put("prefs.json", damaged);

  PrefsStore store = reload();
  store.setInt("Level", 1);

  std::set<std::string> names = scratch.names();
  ASSERT_EQ(names.size(), 2u);
  // Taking out the new file leaves the set with a single name, that of the copy set aside.
  names.erase("prefs.json");
  const std::string aside = *names.begin();
  EXPECT_TRUE(aside.starts_with("prefs.json.20") && aside.ends_with("Z.bad")) << aside;
  // The copy keeps the damaged text exactly, so a player's data can still be recovered by hand.
  EXPECT_EQ(scratch.contents(aside), damaged);
  EXPECT_TRUE(log.contains(aside));
  EXPECT_EQ(saved(), nlohmann::json({{"Level", 1}}));
}

class UnusableSave : public PrefsStoreTest, public ::testing::WithParamInterface<const char*> {};

// A pipe or a device in place of the file gives empty preferences at once (never a wait for a
// writer or an endless read) and is set aside.
TEST_P(UnusableSave, GivesEmptyPreferencesAndALogLine) {
  const std::filesystem::path file = scratch / "prefs.json";
  if (std::string(GetParam()) == "fifo") {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  } else {
    // A link stands in for the device itself, since creating a device node usually needs special
    // rights.
    std::filesystem::create_symlink(GetParam(), file);
  }

  PrefsStore store = reload();

  EXPECT_FALSE(store.hasKey("Level"));
  EXPECT_TRUE(log.contains(file.string()));
  store.setInt("Level", 1);
  // Had the save gone through the link into /dev/null, nothing could be read back and the parse
  // would throw.
  EXPECT_EQ(saved(), nlohmann::json({{"Level", 1}}));
}

INSTANTIATE_TEST_SUITE_P(PrefsStore, UnusableSave, ::testing::Values("fifo", "/dev/zero", "/dev/null"),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                           std::string name = test.param;
                           std::erase_if(name,
                                         [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

TEST_F(PrefsStoreTest, AGoodFileWithBothTypesLoads) {
  // Both limits of int are given exactly and must load, where one step further is refused in the
  // corrupt cases above.
  scratch.put("prefs.json", R"({"Level": 3, "Name": "Quorl", "Lowest": -2147483648, "Highest": 2147483647})");
  const PrefsStore store = reload();
  EXPECT_EQ(store.getInt("Level", 0), 3);
  EXPECT_EQ(store.getString("Name", ""), "Quorl");
  EXPECT_EQ(store.getInt("Lowest", 0), INT_MIN);
  EXPECT_EQ(store.getInt("Highest", 0), INT_MAX);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace zapt
