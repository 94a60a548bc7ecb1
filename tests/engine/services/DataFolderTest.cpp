/*
 * Checks which file names a game may use in its data folder, when that folder is created, and
 * where it lies for the current user. Names go through resolve(), which gives a path below the
 * root or nothing, and read and write refuse the same names. The location comes from environment
 * variables, so those tests set them through an object that puts the old values back.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/services/DataFolder.hpp"
#include "engine/services/LogCapture.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt {
namespace {

using testing::ScratchFolder;

// Sets or clears one environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      // Copied, because the pointer from getenv may no longer hold the old value once the variable
      // is changed.
      old_ = old;
    }
    // A null value clears the variable, which is not the same as setting it to an empty string.
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  // A copy would restore the variable a second time, perhaps over a value set since.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Just the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

class RefusedName : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusedName, IsRefusedWithALogLine) {
  // Resolving works on the name alone, so this folder need not exist.
  const DataFolder folder("/tmp/zapt-data");
  LogCapture log;
  EXPECT_EQ(folder.resolve(GetParam()), std::nullopt);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("/tmp/zapt-data"));
}

// A name is refused for its form, not just for where it leads: "./prefs.json" and
// "saves//prefs.json" would stay inside and are still turned down. Backslashes are refused as
// well. The last name is 10 + 1 + 4 = 15 characters, with the length given to keep what follows
// the zero byte.
INSTANTIATE_TEST_SUITE_P(DataFolder, RefusedName,
                         ::testing::Values("", "/etc/passwd", "..", "../prefs.json", "saves/../../prefs.json",
                                           "saves/..", ".", "./prefs.json", "saves//prefs.json", "saves/",
                                           "..\\prefs.json", "saves\\prefs.json",
                                           std::string("prefs.json\0.txt", 15)));

class AcceptedName : public ::testing::TestWithParam<std::string> {};

TEST_P(AcceptedName, ResolvesInsideTheFolder) {
  const DataFolder folder("/tmp/zapt-data");
  EXPECT_EQ(folder.resolve(GetParam()), std::filesystem::path("/tmp/zapt-data") / GetParam());
}

// Two dots matter only when they are a whole part of the path, so "a..b" and "..hidden" are
// ordinary names.
INSTANTIATE_TEST_SUITE_P(DataFolder, AcceptedName,
                         ::testing::Values("prefs.json", "lives", "a..b", "..hidden", "saves/slot 1.json"));

TEST(DataFolder, IsCreatedOnTheFirstWriteOnly) {
  ScratchFolder scratch;
  const DataFolder folder(scratch / "QuorlZapt");
  EXPECT_EQ(folder.read("prefs.json"), std::nullopt);
  // Reading must leave no empty folder behind. The write below then makes both the root and
  // "saves" in it.
  EXPECT_FALSE(std::filesystem::exists(folder.root()));

  ASSERT_TRUE(folder.write("saves/prefs.json", "{}"));
  EXPECT_EQ(folder.read("saves/prefs.json"), "{}");
}

TEST(DataFolder, ARefusedNameIsNeitherReadNorWritten) {
  ScratchFolder scratch;
  // This file lies beside the data folder, exactly where "../outside" would lead.
  scratch.put("outside", "secret");
  const DataFolder folder(scratch / "QuorlZapt");
  LogCapture log;
  EXPECT_EQ(folder.read("../outside"), std::nullopt);
  EXPECT_FALSE(folder.write("../outside", "overwritten"));
  EXPECT_EQ(scratch.contents("outside"), "secret");
}

TEST(DataFolder, ForUserFollowsXdgDataHome) {
  const ScopedVariable xdg("XDG_DATA_HOME", "/data/home");
  EXPECT_EQ(DataFolder::ForUser().root(), std::filesystem::path("/data/home/QuorlZapt"));
}

TEST(DataFolder, ForUserFallsBackToHomeWhenXdgIsUnsetOrRelative) {
  const ScopedVariable home("HOME", "/home/player");
  // The cast gives the list a single element type. An empty or relative value counts as unset.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    // Restored at the end of each round, while HOME stays set for the whole test.
    const ScopedVariable xdg("XDG_DATA_HOME", value);
    EXPECT_EQ(DataFolder::ForUser().root(), std::filesystem::path("/home/player/.local/share/QuorlZapt"))
        << "XDG_DATA_HOME=" << (value ? value : "(unset)");
  }
}

}  // namespace
}  // namespace zapt
