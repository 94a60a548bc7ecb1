/*
 * Feeds the game binary content and paths it must turn down, and checks how it says no. One test
 * writes each broken scene from a table into a scratch folder and starts the binary on it; the
 * other passes unusable files, names and output paths as flags. Both judge a run only by its exit
 * code and printed text, so a table row pairs an input with a piece of the message it must draw.
 * The messages are matched word for word, so rewording one in the game means changing its row
 * here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/QuorlBinary.hpp"
#include "support/ScratchFolder.hpp"

namespace zapt::testing {
namespace {

// One broken scene: `what` labels failures and also becomes the file's name, so it must be unique
// in the table and fit in a path.
struct BadFile {
  const char* what;
  std::string contents;
  const char* message;
};

// Wraps object text in a scene that is valid by itself, so that the objects passed in are the only
// thing to complain about.
std::string scene(const std::string& objects) { return R"({"name": "Bad", "objects": [)" + objects + "]}"; }

// Builds from the inside out: each pass wraps the object so far as the only child of a new "N".
// nested(2) gives N > N > Leaf, so `depth` parents make depth + 1 levels.
std::string nested(int depth) {
  std::string object = R"({"name": "Leaf"})";
  for (int i = 0; i < depth; ++i) object = R"({"name": "N", "children": [)" + object + "]}";
  return object;
}

// Past the 255 bytes that common file systems allow for a name, and long enough that quoting it
// several times over would break the limit on the message's length.
const std::string LONG_NAME(300, 'n');

// Each bad file stops the game before its first frame with exit code 2 and one short line naming
// the file, the object and the field: never an abort, never megabytes of quoted content.
TEST(BadContentTest, EachBadFileExitsWithTwoAndOneShortLine) {
  // The numbers are picked to fail at different stages. 1e999 overflows a double, so the JSON
  // parser itself refuses it; 1e39 fits a double but not a float (about 3.4e38), so only the check
  // on the field can catch it. 4294967297 is 2^32 + 1, which would wrap to a harmless-looking 1 in
  // 32 bits. nested(40) is 41 levels against a limit of 32, and the 5000 brackets go far past the
  // 100 allowed for lists.
  const BadFile files[] = {
      {"scene name", R"({"name": {"a": 1}, "objects": []})", ": name: expected a string"},
      {"object name", scene(R"({"name": 5})"), ": name: expected a string, got 5"},
      {"placement name", scene(R"({"template": "Quorl", "name": []})"), ": name: expected a string"},
      {"number overflow", scene(R"({"name": "A", "transform": {"position": [1e999, 0]}})"),
       ": not valid JSON: [json.exception.out_of_range.406] number overflow"},
      {"position beyond a float",
       scene(R"({"name": "A", "transform": {"position": [1e39, 0]}, "components": [{"type": "Rigidbody2D"},
              {"type": "CircleCollider2D", "radius": 1}]})"),
       ": A: transform.position: out of range"},
      {"integer beyond its field",
       scene(R"({"name": "A", "components": [{"type": "SpriteRenderer", "sortingOrder": 4294967297}]})"),
       ": A: SpriteRenderer.sortingOrder: out of range for this field"},
      {"long template name", scene(R"({"template": ")" + LONG_NAME + R"("})"), ": template: no template"},
      {"long sprite name",
       scene(R"({"name": "A", "components": [{"type": "SpriteRenderer", "sprite": {"sprite": ")" + LONG_NAME +
             R"("}}]})"),
       ": A: SpriteRenderer.sprite: no sprite"},
      {"long clip name",
       scene(R"({"name": "A", "components": [{"type": "AudioSource", "clip": {"clip": ")" + LONG_NAME +
             R"("}}]})"),
       ": A: AudioSource.clip: no clip"},
      {"children too deep", scene(nested(40)), "N/N/N: objects nest deeper than 32 levels"},
      {"lists too deep",
       scene(R"({"name": "A", "components": [{"type": "SpriteRenderer", "flipX": )" + std::string(5000, '[') +
             std::string(5000, ']') + "}]}"),
       ": lists and objects nest deeper than 100 levels"},
      {"megabyte value",
       scene(R"({"name": "A", "components": [{"type": "SpriteRenderer", "flipX": ")" +
             std::string(3 << 20, 'y') + R"("}]})"),
       ": A: SpriteRenderer.flipX: expected true or false, got \"yyyy"},
  };
  ScratchFolder folder;
  for (const BadFile& f : files) {
    const std::filesystem::path file = folder / (std::string(f.what) + ".json");
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // the binary opens it.
    std::ofstream(file) << f.contents;
    // The file names contain spaces, as in "scene name.json", hence the single quotes around the
    // paths.
    const RunResult run = runQuorl("--headless --frames 1 --data-dir '" + (folder / "data").string() +
                                   "' --scene-file '" + file.string() + "'");
    // The output is cut to 2000 characters so that a regression which echoes the 3 MB value does
    // not flood the test report.
    EXPECT_EQ(run.exitCode, 2) << f.what << "\n" << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find("quorl: bad content: " + file.string() + ": "), std::string::npos) << f.what;
    EXPECT_NE(run.output.find(f.message), std::string::npos) << f.what << "\n" << run.output.substr(0, 2000);
    // The first newline must also be the last character. Empty output would pass here, since both
    // sides are then npos; the two searches above are what rule it out.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << f.what << ": one line";
    EXPECT_LT(run.output.size(), 1000u) << f.what;
  }
}

TEST(BadContentTest, BadFilesAndOutputsGivenOnTheCommandLineAreRefusedBeforeTheRun) {
  ScratchFolder folder;
  // A path that exists but is a folder, for the flags that expect a file.
  std::filesystem::create_directory(folder / "folder");
  const std::string data = " --data-dir '" + (folder / "data").string() + "'";
  const std::string inFolder = "'" + (folder / "folder").string() + "'";
  const struct {
    std::string arguments;
    std::string message;
  } runs[] = {
      {"--headless --frames 1 --scene-file " + inFolder,
       (folder / "folder").string() + ": not a regular file"},
      {"--headless --frames 1 --input " + inFolder, (folder / "folder").string() + ": not a regular file"},
      {"--headless --frames 1 --scene " + LONG_NAME, "is longer than the file system allows"},
      {"--headless --frames 1 --scene ''", "--scene needs a scene name"},
      {"--headless --frames 1 --dump " + inFolder, "is a folder"},
      {"--headless --frames 1 --dump '" + (folder / "absent" / "dump.json").string() + "'",
       "cannot write into the folder"},
      {"--frames 1 --screenshot '" + (folder / "absent" / "shot.png").string() + "'",
       "cannot write into the folder"},
      {"--headless --frames 1 --record '" + (folder / "absent" / "run.json").string() + "'",
       "cannot write into the folder"},
  };
  for (const auto& r : runs) {
    // The data folder goes last, after the arguments under test, each of which already has its
    // value.
    const RunResult run = runQuorl(r.arguments + data);
    EXPECT_EQ(run.exitCode, 2) << r.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(r.message), std::string::npos) << r.arguments << "\n" << run.output;
  }
  // Turning down an output path must not create its missing parent folder on the way.
  EXPECT_FALSE(std::filesystem::exists(folder / "absent"));
}

}  // namespace
}  // namespace zapt::testing
