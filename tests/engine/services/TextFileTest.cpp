/*
 * Checks reading the first line of a named file and replacing a file with one line, through static
 * calls that work in a bound folder. The fixture binds a scratch folder before each test and
 * resets the binding after it, as it is shared. The log capture tells a refusal, which is
 * reported, from a missing file, which is not.
 */
#include <gtest/gtest.h>

#include "engine/services/LogCapture.hpp"
#include "engine/services/TextFile.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt {
namespace {

using testing::ScratchFolder;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override { TextFile::bind(&folder); }
  void TearDown() override { TextFile::Reset(); }

  ScratchFolder scratch;
  // Built from scratch, so it must stay declared after it: members are initialised in the order
  // they are declared.
  DataFolder folder{scratch.path()};
  LogCapture log;
};

struct FirstLineCase {
  std::string contents;
  std::string firstLine;
};

class FirstLine : public TextFileTest, public ::testing::WithParamInterface<FirstLineCase> {};

TEST_P(FirstLine, IsTheTextBeforeTheLineEnd) {
  scratch.put("lives", GetParam().contents);
  EXPECT_EQ(TextFile::ReadFirstLine("lives"), GetParam().firstLine);
  EXPECT_TRUE(log.lines().empty());
}

// A line ends at "\n", together with one "\r" right before it. So "3\r\r\n" gives "3\r", and a
// "\r" with no "\n" after it stays. Spaces and tabs are kept.
INSTANTIATE_TEST_SUITE_P(TextFile, FirstLine,
                         ::testing::Values(FirstLineCase{"3\n", "3"}, FirstLineCase{"3", "3"},
                                           FirstLineCase{"3\r\n", "3"}, FirstLineCase{"3\r\n4\r\n", "3"},
                                           FirstLineCase{"-3\n", "-3"}, FirstLineCase{" +2 \n", " +2 "},
                                           FirstLineCase{"\t5\t\r\n", "\t5\t"}, FirstLineCase{"3\r", "3\r"},
                                           FirstLineCase{"3\r\r\n", "3\r"}, FirstLineCase{"1\n2\n", "1"},
                                           FirstLineCase{"", ""}, FirstLineCase{"\n", ""},
                                           FirstLineCase{"\r\n3\n", ""}, FirstLineCase{"   \n", "   "}));

TEST_F(TextFileTest, AMissingFileReadsAsNothing) {
  // No value at all, unlike an empty file, which gives an empty line.
  EXPECT_EQ(TextFile::ReadFirstLine("lives"), std::nullopt);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextFileTest, WriteLineReplacesTheFileWithOneLine) {
  scratch.put("lives", "9\n8\n7\n");
  ASSERT_TRUE(TextFile::WriteLine("lives", " -4 "));
  EXPECT_EQ(scratch.contents("lives"), " -4 \n");
  EXPECT_EQ(TextFile::ReadFirstLine("lives"), " -4 ");
  EXPECT_EQ(scratch.names(), std::set<std::string>{"lives"});
}

TEST_F(TextFileTest, ALineHoldingALineBreakIsRefused) {
  scratch.put("lives", "3\n");
  // "3\r" is refused too: with the "\n" added after it, it would read back as "3".
  for (const char* line : {"3\n4", "3\r", "\n"}) {
    EXPECT_FALSE(TextFile::WriteLine("lives", line));
  }
  EXPECT_EQ(scratch.contents("lives"), "3\n");
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(TextFileTest, ANameOutsideTheFolderIsRefused) {
  const DataFolder inner(scratch / "data");
  TextFile::bind(&inner);
  // The file does exist at ../lives as seen from inner, so getting nothing back is a refusal and
  // not a missing file.
  scratch.put("lives", "3\n");

  EXPECT_FALSE(TextFile::WriteLine("../lives", "4"));
  EXPECT_EQ(TextFile::ReadFirstLine("../lives"), std::nullopt);

  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(scratch.contents("lives"), "3\n");
}

TEST_F(TextFileTest, WithoutAFolderNothingIsReadOrWritten) {
  TextFile::bind(nullptr);
  EXPECT_FALSE(TextFile::WriteLine("lives", "3"));
  EXPECT_EQ(TextFile::ReadFirstLine("lives"), std::nullopt);
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(scratch.names().empty());
}

}  // namespace
}  // namespace zapt
