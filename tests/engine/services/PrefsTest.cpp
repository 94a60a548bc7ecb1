/*
 * Checks that the static Prefs calls go to the store given to bind, and to a store in memory while
 * none is bound. The binding is shared by the whole process, so the fixture calls Reset after each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/services/Prefs.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt {
namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void TearDown() override { Prefs::Reset(); }
};

TEST_F(PrefsTest, UnboundCallsUseAStoreInMemory) {
  Prefs::SetInt("Level", 3);
  Prefs::SetString("Name", "Quorl");
  EXPECT_EQ(Prefs::GetInt("Level", 0), 3);
  EXPECT_EQ(Prefs::GetString("Name", ""), "Quorl");
  EXPECT_TRUE(Prefs::Save());
}

TEST_F(PrefsTest, CallsGoToTheBoundStoreAndItsFile) {
  testing::ScratchFolder scratch;
  PrefsStore store{DataFolder(scratch.path())};
  Prefs::bind(&store);

  Prefs::SetInt("Level", 5);
  Prefs::SetString("Name", "Quorl");
  Prefs::DeleteKey("Name");

  EXPECT_EQ(store.getInt("Level", 0), 5);
  EXPECT_FALSE(Prefs::HasKey("Name"));
  // A second store on the same folder can know the 5 only from the file.
  EXPECT_EQ(PrefsStore{DataFolder(scratch.path())}.getInt("Level", 0), 5);

  Prefs::DeleteAll();
  EXPECT_FALSE(store.hasKey("Level"));
}

TEST_F(PrefsTest, UnbindingLeavesTheBoundStoreAlone) {
  PrefsStore store;
  Prefs::bind(&store);
  Prefs::SetInt("Level", 5);
  Prefs::bind(nullptr);

  EXPECT_FALSE(Prefs::HasKey("Level"));
  EXPECT_EQ(store.getInt("Level", 0), 5);
}

TEST_F(PrefsTest, ResetUnbindsAndEmptiesTheStoreInMemory) {
  // Set before the bind, so it lands in the memory store, which Reset has to empty as well as
  // letting go of the bound one.
  Prefs::SetInt("Unbound", 1);
  PrefsStore store;
  Prefs::bind(&store);

  Prefs::Reset();

  Prefs::SetInt("Level", 2);
  EXPECT_FALSE(store.hasKey("Level"));
  EXPECT_FALSE(Prefs::HasKey("Unbound"));
}

}  // namespace
}  // namespace zapt
