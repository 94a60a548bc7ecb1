// An install is a folder that runs wherever it goes: quorl reads the content beside it, or the
// folder --content-dir names.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/QuorlBinary.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

namespace fs = std::filesystem;

// The single quotes carry a path with spaces through the shell as one word; the path itself must
// hold no single quote.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

RunResult runInstalled(const fs::path& install, const std::string& arguments) {
  return runCommand(quoted(install / "quorl") + " --headless --scene Pantalla0 --frames 30 " + arguments);
}

TEST(InstallTest, AMovedInstallRunsOnItsOwnContentOrOnTheFolderItIsGiven) {
  ScratchFolder scratch;
  // CMake's own install step fills the folder, so the test runs what the install rules put there,
  // not the build tree.
  const RunResult install = runCommand(std::string("'") + ZAPT_CMAKE + "' --install '" + ZAPT_BUILD_DIR +
                                       "' --prefix " + quoted(scratch / "first"));
  ASSERT_EQ(install.exitCode, 0) << install.output;
  const fs::path moved = scratch / "moved";
  // The move comes before the first run, so a content path fixed at install time would no longer
  // lead anywhere.
  fs::rename(scratch / "first", moved);
  const std::string data = "--data-dir " + quoted(scratch / "data");

  EXPECT_TRUE(fs::exists(moved / ZAPT_VIDEO_MODULE_NAME)) << "the video module is installed beside quorl";
  const RunResult run = runInstalled(moved, data);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ended on \"Pantalla0\""), std::string::npos) << run.output;

  // With the content moved out, the same command must now stop with code 2, and the last run can
  // find it only through --content-dir.
  fs::rename(moved / "content", scratch / "elsewhere");
  const RunResult without = runInstalled(moved, data);
  EXPECT_EQ(without.exitCode, 2) << without.output;
  EXPECT_NE(without.output.find("no content in"), std::string::npos) << without.output;

  const RunResult given = runInstalled(moved, data + " --content-dir " + quoted(scratch / "elsewhere"));
  EXPECT_EQ(given.exitCode, 0) << given.output;
  EXPECT_NE(given.output.find("ended on \"Pantalla0\""), std::string::npos) << given.output;
}

}  // namespace
}  // namespace zapt::testing
