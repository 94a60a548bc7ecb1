// The generator run as the build runs it: the same sources must give the same bytes, and the
// review sheet must come out of the sprites it writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "support/ChildProcess.hpp"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temp directory, removed with the fixture.
class ScratchFolder {
 public:
  // The path stays empty when the folder can't be made, so a test can check path() before using
  // it.
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "quorl-assetgen-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place, which is why it gets the string's
    // own buffer and not a constant.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, since an exception leaving
    // a destructor would end the whole test program.
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  // A copy would have the same path, and the first of the two to go would remove the folder under
  // the other.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::map<std::string, std::string> filesUnder(const fs::path& root) {
  // Keyed by the path relative to `root`, so that runs into two different folders can be compared
  // name by name.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

// Generates into <root>/resources, logging to <root>/log.txt.
int generate(const fs::path& root) {
  // The log lies beside resources, not in it, so filesUnder(root / "resources") doesn't pick it
  // up.
  return zapt::testing::ChildProcess::run(
      {ZAPT_ASSETGEN_BINARY, "--out", (root / "resources").string(), "--source", ZAPT_CONTENT_SOURCE},
      (root / "log.txt").string());
}

TEST(GeneratorRun, TwoRunsWriteTheSameFilesByteForByte) {
  ScratchFolder first, second;
  ASSERT_FALSE(first.path().empty());
  ASSERT_EQ(generate(first.path()), 0);
  ASSERT_EQ(generate(second.path()), 0);
  const auto a = filesUnder(first.path() / "resources");
  const auto b = filesUnder(second.path() / "resources");
  // Two empty results would also be equal, so a minimum count comes first.
  ASSERT_GT(a.size(), 20u);
  // With equal counts, finding each name of `a` in `b` proves that `b` has no extra file, so one
  // loop is enough.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    ASSERT_NE(other, b.end()) << name << " only in the first run";
    EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
  }
}

TEST(GeneratorRun, ContactSheetShowsTheSpritesItWrote) {
  ScratchFolder scratch;
  const fs::path sheet = scratch.path() / "contact.png";
  const int code = zapt::testing::ChildProcess::run(
      {ZAPT_ASSETGEN_BINARY, "--contact-sheet", sheet.string(), "--out", (scratch.path() / "out").string()},
      (scratch.path() / "log.txt").string());
  ASSERT_EQ(code, 0);
  std::ifstream in(sheet, std::ios::binary);
  // A PNG opens with an 8-byte signature, then the IHDR chunk's length and type, then the width at
  // byte 16 and the height at byte 20. A file that is missing or empty leaves zeros here and fails
  // the signature check.
  std::string header(24, '\0');
  in.read(header.data(), 24);
  ASSERT_EQ(header.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // PNG numbers are big-endian: bytes 00 00 0C 00 give 3072. The casts stop bytes of 0x80 and up
  // from being sign-extended into the higher bits.
  const auto word = [&](int at) {
    return static_cast<unsigned char>(header[at]) << 24 | static_cast<unsigned char>(header[at + 1]) << 16 |
           static_cast<unsigned char>(header[at + 2]) << 8 | static_cast<unsigned char>(header[at + 3]);
  };
  // Hundreds of labelled frames: far taller than one texture page.
  EXPECT_GT(word(20), 2048);
  std::size_t sheets = 0;
  for (const auto& e : fs::directory_iterator(scratch.path() / "out" / "sprites")) {
    sheets += e.path().string().ends_with(".sheet.json");
  }
  EXPECT_GT(sheets, 10u);
}

TEST(GeneratorRun, BadArgumentsExitWithUsage) {
  ScratchFolder scratch;
  const auto log = (scratch.path() / "log.txt").string();
  // Status 2 is expected for no arguments, for an option without its value and for an unknown
  // option.
  EXPECT_EQ(zapt::testing::ChildProcess::run({ZAPT_ASSETGEN_BINARY}, log), 2);
  EXPECT_EQ(zapt::testing::ChildProcess::run({ZAPT_ASSETGEN_BINARY, "--out"}, log), 2);
  EXPECT_EQ(zapt::testing::ChildProcess::run({ZAPT_ASSETGEN_BINARY, "--out", "x", "--colour", "red"}, log),
            2);
}

}  // namespace
}  // namespace assetgen
