// quorl-assetgen: writes the game's generated content.
//   quorl-assetgen --out DIR --source DIR          everything, into DIR (the build's content/resources)
//   quorl-assetgen --contact-sheet PNG --out DIR   the sprites into DIR, and a labelled review sheet
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "Generators.hpp"
#include "art/ContactSheet.hpp"

namespace {

struct Options {
  std::filesystem::path out;
  std::optional<std::filesystem::path> source;
  std::optional<std::filesystem::path> contactSheet;
};

constexpr const char* USAGE =
    "usage: quorl-assetgen --out DIR --source DIR\n"
    "       quorl-assetgen --contact-sheet FILE.png --out DIR\n";

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::filesystem::path value = argv[++i];
    if (flag == "--out") {
      o.out = value;
    } else if (flag == "--source") {
      o.source = value;
    } else if (flag == "--contact-sheet") {
      o.contactSheet = value;
    } else {
      return std::nullopt;
    }
  }
  if (o.out.empty() || (!o.source && !o.contactSheet)) return std::nullopt;
  return o;
}

// The four parts write disjoint folders and share nothing, so they run side by side.
void generateAll(const assetgen::Paths& paths) {
  const std::vector<std::function<void(const assetgen::Paths&)>> parts = {
      assetgen::generateMusic, assetgen::generateVideos, assetgen::generateSprites, assetgen::generateSounds};
  std::vector<std::future<void>> running;
  for (const auto& part : parts) running.push_back(std::async(std::launch::async, part, std::cref(paths)));
  for (auto& r : running) r.wait();
  for (auto& r : running) r.get();  // rethrows the first failure
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  try {
    std::filesystem::create_directories(options->out);
    if (options->contactSheet) {
      assetgen::generateSprites({options->out, options->source.value_or(std::filesystem::path())});
      assetgen::art::writeContactSheet(options->out / "sprites", *options->contactSheet);
    } else {
      generateAll({options->out, *options->source});
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorl-assetgen: %s\n", e.what());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("quorl-assetgen: done in %.1f s\n", seconds);
  return 0;
}
