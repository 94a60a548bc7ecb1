/*
 * Checks that a save file is replaced as a whole or not at all, and that reading one copes with
 * whatever stands at its path. A write goes to a temporary file beside the target, which is then
 * renamed over it, so the tests look at the folder's complete list of names as well as at the
 * contents. Failures come back as false or an empty optional together with a log line, which the
 * fixture's LogCapture collects.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/services/AtomicFile.hpp"
#include "engine/services/LogCapture.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt {
namespace {

using testing::ScratchFolder;

class AtomicFileTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
  LogCapture log;
};

TEST_F(AtomicFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
  folder.put("save", "an older and much longer content");
  // The length is given because the text has a zero byte in the middle, where a plain C string
  // would end. The line endings must come through unchanged too.
  const std::string binary("line\n\0\r\nend", 11);

  ASSERT_TRUE(AtomicFile::Write(folder / "save", binary));

  EXPECT_EQ(folder.contents("save"), binary);
  EXPECT_EQ(folder.names(), std::set<std::string>{"save"});
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AtomicFileTest, ALeftoverTemporaryFromACrashIsReplaced) {
  folder.put("save.tmp", "half written");
  // Both forms of temporary name are cleared away when they are ordinary files left behind, even
  // though this write did not make them.
  folder.put("save.tmp-a1B2c3", "half written too");
  ASSERT_TRUE(AtomicFile::Write(folder / "save", "whole"));
  EXPECT_EQ(folder.names(), std::set<std::string>{"save"});
}

// Someone who can write in the data folder plants links at the names a temporary file could take,
// hoping a save writes through them into a file outside.
TEST_F(AtomicFileTest, LinksPlantedAtTemporaryNamesAreLeftUntouched) {
  ScratchFolder outside;
  outside.put("victim", "precious");
  const std::filesystem::path victim = outside / "victim";
  std::filesystem::create_hard_link(victim, folder / "save.tmp");
  std::filesystem::create_symlink(victim, folder / "save.tmp-AAAAAA");
  // This link points at a file that does not exist. Writing through it would create "created",
  // which the list of names outside would show.
  std::filesystem::create_symlink(outside / "created", folder / "save.tmp-BBBBBB");

  ASSERT_TRUE(AtomicFile::Write(folder / "save", "whole"));
  ASSERT_TRUE(AtomicFile::Write(folder / "save", "again"));

  EXPECT_EQ(folder.contents("save"), "again");
  EXPECT_EQ(outside.contents("victim"), "precious");
  EXPECT_EQ(outside.names(), std::set<std::string>{"victim"});
  EXPECT_EQ(folder.names(),
            (std::set<std::string>{"save", "save.tmp", "save.tmp-AAAAAA", "save.tmp-BBBBBB"}));
  // Still two names for one file: the hard link was neither removed nor replaced by a new file.
  EXPECT_EQ(std::filesystem::hard_link_count(victim), 2u);
}

TEST_F(AtomicFileTest, AReadNeverFollowsALinkNorWaitsOnAPipe) {
  folder.put("real", "3");
  std::filesystem::create_symlink(folder / "real", folder / "link");
  // Followed, this link would lead to a source of bytes without an end.
  std::filesystem::create_symlink("/dev/zero", folder / "zero");
  // Opening a pipe to read normally waits for a writer, and none ever comes here, so a plain open
  // would hang the test.
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);

  for (const char* name : {"link", "zero", "fifo"}) {
    // A capture for each name, so that the count of one line belongs to that name alone.
    LogCapture one;
    EXPECT_EQ(AtomicFile::Read(folder / name), std::nullopt) << name;
    EXPECT_EQ(one.lines().size(), 1u) << name;
  }
}

TEST_F(AtomicFileTest, AFileLargerThanASaveCanBeIsNotRead) {
  folder.put("save", std::string(AtomicFile::LARGEST_FILE + 1, 'x'));
  EXPECT_EQ(AtomicFile::Read(folder / "save"), std::nullopt);
  EXPECT_TRUE(log.contains("larger than"));
  // The limit itself is still allowed; one byte more is not.
  folder.put("save", std::string(AtomicFile::LARGEST_FILE, 'x'));
  EXPECT_EQ(AtomicFile::Read(folder / "save")->size(), AtomicFile::LARGEST_FILE);
}

TEST_F(AtomicFileTest, ReadGivesTheContentsOrNothingForAMissingFile) {
  folder.put("save", "");
  // An empty file is a result, different from no file. A missing file is normal before the first
  // save, so it is not logged.
  EXPECT_EQ(AtomicFile::Read(folder / "save"), "");
  EXPECT_EQ(AtomicFile::Read(folder / "missing"), std::nullopt);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AtomicFileTest, AnUnreadableFileGivesNothingAndALogLine) {
  std::filesystem::create_directory(folder / "save");
  EXPECT_EQ(AtomicFile::Read(folder / "save"), std::nullopt);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AtomicFileTest, AFailedReplaceKeepsTheTargetAndRemovesTheTemporary) {
  // A folder in the way makes the rename fail even for root.
  std::filesystem::create_directory(folder / "save");
  folder.put("save/inside", "kept");

  EXPECT_FALSE(AtomicFile::Write(folder / "save", "new"));

  EXPECT_EQ(folder.contents("save/inside"), "kept");
  // The temporary must be gone after a failed rename too, not just after a successful one.
  EXPECT_EQ(folder.names(), std::set<std::string>{"save"});
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("save"));
}

TEST_F(AtomicFileTest, AWriteIntoAMissingFolderFails) {
  // Write does not make folders; creating them is left to the caller, as DataFolder does.
  EXPECT_FALSE(AtomicFile::Write(folder / "absent" / "save", "new"));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AtomicFileTest, AReadOnlyFolderKeepsTheOldContents) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root writes through folder permissions";
  }
  folder.put("save", "old");
  // The folder can still be listed and its files read, but no new name can be made in it. The
  // temporary file needs one, so the write fails before the old contents are touched.
  std::filesystem::permissions(folder.path(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

  EXPECT_FALSE(AtomicFile::Write(folder / "save", "new"));

  EXPECT_EQ(folder.contents("save"), "old");
  EXPECT_EQ(folder.names(), std::set<std::string>{"save"});
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace zapt
