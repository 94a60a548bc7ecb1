/*
 * Turns the command line into an Options value, or throws std::invalid_argument with a message
 * that names the problem. One pass from left to right fills the fields, and flags with a value
 * take the argument after them; a repeated flag keeps its last value. Rules that involve several
 * flags are checked only after that pass, because flags may come in any order. The output paths
 * are tested last, so a bad combination is reported before a bad folder.
 */
#include "app/Options.hpp"

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <filesystem>
#include <stdexcept>

namespace zapt {

namespace {
// The whole text must be digits. from_chars skips no spaces and takes no sign here, so " 5", "-1"
// and the empty text fail, as does a number beyond 64 bits; the test on end refuses "12x", where
// the parse stops early.
std::uint64_t parseCount(const std::string& flag, const std::string& text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(flag + " expects a whole number, got \"" + text + "\"");
  }
  return value;
}

// from_chars also reads "nan" and "inf". The test is written !(value >= 0) because any comparison
// with NaN is false, so value < 0 would let it through; infinity fails the upper limit.
float parseSeconds(const std::string& flag, const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) || value > 60) {
    throw std::invalid_argument(flag + " expects seconds from 0 to 60, got \"" + text + "\"");
  }
  return value;
}

bool endsWithPng(const std::string& file) {
  const std::string suffix = ".png";
  // A bare ".png" has no name before the suffix and is refused. This also keeps the subtraction
  // below from wrapping around on shorter texts.
  if (file.size() <= suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    // Only the file's side is lowered, so "shot.PNG" passes. The cast is needed because tolower is
    // undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(file[file.size() - suffix.size() + i])) != suffix[i])
      return false;
  }
  return true;
}

std::set<std::uint64_t> parseFrameList(const std::string& text) {
  std::set<std::uint64_t> frames;
  size_t start = 0;
  // The <= lets an empty last entry reach parseCount, which refuses it: "10,20," has 6 characters,
  // start becomes 6 and the text there is empty. The set sorts the frames and merges repeated
  // ones.
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    // For the last entry comma is npos, and npos - start is still longer than what remains, so
    // substr takes the rest.
    frames.insert(parseCount("--dump-at", text.substr(start, comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return frames;
}

// A file the run writes at its end: refused now rather than after the whole run.
void checkWritable(const std::string& flag, const std::string& file) {
  // An empty path stands for a flag that was not given.
  if (file.empty()) return;
  const std::filesystem::path path(file);
  std::error_code error;
  // With an error code passed in, a path that does not exist yet gives false instead of an
  // exception.
  if (std::filesystem::is_directory(path, error))
    throw std::invalid_argument(flag + " " + file + " is a folder");
  // A bare name such as "out.json" has no parent path and goes into the current folder.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, error) || ::access(folder.c_str(), W_OK) != 0) {
    throw std::invalid_argument(flag + " " + file + ": cannot write into the folder " + folder.string());
  }
}

// A replay runs as it was recorded: these would make it another run.
void checkReplay(const Options& o) {
  if (o.replayFile.empty()) return;
  // The values are compared, not the flags, so "--build main" may stand beside --replay.
  // --autoplay-reaction is refused as well, since it sets autoplay.
  const bool changed = !o.scene.empty() || !o.sceneFile.empty() || o.build != "main" || o.seed ||
                       !o.inputFile.empty() || o.autoplay || !o.recordFile.empty();
  if (changed) {
    throw std::invalid_argument(
        "--replay starts as the run was recorded: no --scene, --scene-file, --build, --seed, --input, "
        "--autoplay or --record with it");
  }
}

// "1280x720": both sides between 64 and 8192 pixels.
std::pair<int, int> parseWindowSize(const std::string& text) {
  constexpr std::uint64_t SMALLEST = 64, LARGEST = 8192;
  // The split is at the first lowercase x: "1280x720x2" leaves "720x2" for the height, which
  // parseCount refuses.
  const size_t x = text.find('x');
  if (x == std::string::npos) throw std::invalid_argument("--window expects WIDTHxHEIGHT, such as 1280x720");
  const std::uint64_t width = parseCount("--window", text.substr(0, x));
  const std::uint64_t height = parseCount("--window", text.substr(x + 1));
  // Compared as 64-bit values before the casts, so a huge number cannot shrink into the allowed
  // range.
  if (width < SMALLEST || height < SMALLEST || width > LARGEST || height > LARGEST)
    throw std::invalid_argument("--window sides are between 64 and 8192 pixels");
  return {static_cast<int>(width), static_cast<int>(height)};
}
}  // namespace

const char* Options::usage() {
  return "usage: quorl [--headless] [--scene NAME | --scene-file PATH] [--build main|classic]\n"
         "             [--frames N] [--seed N] [--dump FILE] [--dump-at F1,F2,...]\n"
         "             [--input FILE] [--record FILE | --replay FILE] [--screenshot FILE.png]\n"
         "             [--sound-log FILE]\n"
         "             [--data-dir DIR] [--content-dir DIR] [--log] [--autoplay]\n"
         "             [--autoplay-reaction SECONDS] [--window WxH] [--try-screens]\n"
         "             [--help]\n";
}

Options Options::parse(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Moves i onto the value, and the loop's own ++i then steps past it. The next argument is
    // taken whatever it looks like: "--dump --log" names a file "--log". flag stays bound to the
    // flag's own element, so messages still name it after i has moved.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(flag + " needs a value");
      return args[++i];
    };
    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--scene") {
      o.scene = value();
      if (o.scene.empty()) throw std::invalid_argument("--scene needs a scene name");
    } else if (flag == "--scene-file") {
      o.sceneFile = value();
    } else if (flag == "--build") {
      o.build = value();
      if (o.build != "main" && o.build != "classic")
        throw std::invalid_argument("--build is main or classic");
    } else if (flag == "--frames") {
      o.frames = parseCount(flag, value());
    } else if (flag == "--seed") {
      const std::uint64_t seed = parseCount(flag, value());
      // Checked before the cast, which would turn 4294967296 into seed 0.
      if (seed > UINT32_MAX) throw std::invalid_argument("--seed must fit in 32 bits");
      o.seed = static_cast<std::uint32_t>(seed);
    } else if (flag == "--dump") {
      o.dumpFile = value();
    } else if (flag == "--dump-at") {
      o.dumpAt = parseFrameList(value());
    } else if (flag == "--screenshot") {
      o.screenshotFile = value();
      if (!endsWithPng(o.screenshotFile)) throw std::invalid_argument("--screenshot expects a .png file");
    } else if (flag == "--input") {
      o.inputFile = value();
    } else if (flag == "--record") {
      o.recordFile = value();
    } else if (flag == "--replay") {
      o.replayFile = value();
    } else if (flag == "--sound-log") {
      o.soundLogFile = value();
    } else if (flag == "--data-dir") {
      o.dataDir = value();
    } else if (flag == "--content-dir") {
      o.contentDir = value();
    } else if (flag == "--log") {
      o.log = true;
    } else if (flag == "--autoplay") {
      o.autoplay = true;
    } else if (flag == "--autoplay-reaction") {
      // Giving a reaction time switches autoplay on by itself; --autoplay need not be there too.
      o.autoplay = true;
      o.autoplayReaction = parseSeconds(flag, value());
    } else if (flag == "--window") {
      o.window = parseWindowSize(value());
    } else if (flag == "--try-screens") {
      o.tryScreens = true;
    } else if (flag == "--help" || flag == "-h") {
      // Parsing goes on after --help, so a mistake elsewhere on the line still throws.
      o.help = true;
    } else {
      throw std::invalid_argument("unknown flag \"" + flag + "\"");
    }
  }
  if (!o.scene.empty() && !o.sceneFile.empty())
    throw std::invalid_argument("give --scene or --scene-file, not both");
  if (!o.dumpAt.empty() && o.dumpFile.empty()) throw std::invalid_argument("--dump-at needs --dump FILE");
  if (o.headless && !o.screenshotFile.empty())
    throw std::invalid_argument("--screenshot needs a window, not --headless");
  if (!o.headless && !o.soundLogFile.empty())
    throw std::invalid_argument("--sound-log writes down a headless run's sounds: give --headless");
  checkReplay(o);
  checkWritable("--dump", o.dumpFile);
  checkWritable("--screenshot", o.screenshotFile);
  checkWritable("--record", o.recordFile);
  checkWritable("--sound-log", o.soundLogFile);
  return o;
}

}  // namespace zapt
