#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <tuple>

#include "app/Options.hpp"
#include "autoplay/AutoPlayer.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/content/Dump.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/input/RunRecording.hpp"
#include "engine/services/Log.hpp"
#include "game/flow/LevelOutcome.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/presentation/TestingCameraResolution.hpp"
#include "platform/headless/HeadlessRunner.hpp"
#include "platform/headless/SoundLog.hpp"
#include "platform/sdl/SdlRunner.hpp"

namespace {

constexpr const char* FIRST_SCENE = "LoadingScreen";
#ifdef NDEBUG
constexpr bool DEBUG_BUILD = false;
#else
constexpr bool DEBUG_BUILD = true;
#endif

// A build starts on the first scene of its list (the classic build on its title).
std::string firstScene(const zapt::Engine& engine) {
  const auto& scenes = engine.project().scenes();
  return scenes.empty() ? FIRST_SCENE : scenes.front();
}

// Dumps are gathered as the frames pass and written once at the end.
class DumpWriter {
 public:
  explicit DumpWriter(const zapt::Options& options) : options_(options) {}

  void afterFrame(zapt::Engine& engine, std::uint64_t frame) {
    if (options_.dumpAt.count(frame)) frames_.push_back(snapshot(engine, frame));
  }

  bool finish(zapt::Engine& engine, std::uint64_t lastFrame) {
    if (options_.dumpFile.empty()) return true;
    if (options_.dumpAt.empty()) frames_.push_back(snapshot(engine, lastFrame));
    std::ofstream out(options_.dumpFile);
    out << zapt::Json{{"frames", frames_}}.dump(1) << "\n";
    if (!out) std::cerr << "quorl: cannot write " << options_.dumpFile << "\n";
    return static_cast<bool>(out);
  }

 private:
  static zapt::Json snapshot(zapt::Engine& engine, std::uint64_t frame) {
    return zapt::dumpFrame(engine.scene(), frame, engine.clock().time());
  }
  const zapt::Options& options_;
  zapt::Json frames_ = zapt::Json::array();
};

// The folder `quorl` was started from, wherever it was installed, copied or moved to.
std::filesystem::path binaryFolder(const char* argv0) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::absolute(argv0) : self).parent_path();
}

// The content folder: --content-dir, else the one beside the binary.
std::filesystem::path contentFolder(const zapt::Options& options, const char* argv0) {
  if (!options.contentDir.empty()) return options.contentDir;
  return binaryFolder(argv0) / "content";
}

// A debug build run with --log makes sure project.json has every tag and layer the code names, so
// a misspelt or renamed one is caught at start, not when the code first looks for it.
void checkProjectNames(const zapt::Options& options, const zapt::Engine& engine) {
  if (!DEBUG_BUILD || !options.log) return;
  const std::vector<std::string> missing = missingProjectNames(engine.project());
  if (missing.empty()) return;
  std::string list;
  for (const std::string& name : missing) list += (list.empty() ? "" : ", ") + name;
  throw zapt::ContentError((engine.config().contentDir / "project.json").string(), "", "",
                           "lacks what the code uses: " + list);
}

zapt::EngineConfig configFrom(const zapt::Options& options, const std::filesystem::path& content) {
  zapt::EngineConfig config;
  config.contentDir = content;
  if (!options.dataDir.empty()) config.dataDir = options.dataDir;
  config.seed = options.seed;
  config.build = options.build;
  return config;
}

// The window comes before the engine and outlives it: the engine draws and plays through it.
std::unique_ptr<zapt::SdlRunner> openWindow(const zapt::Options& options) {
  if (options.headless) return nullptr;
  std::string problem;
  const bool capture = !options.screenshotFile.empty();
  zapt::SdlRunner::Settings settings{.keepLastFrame = capture, .steadyFrames = capture};
  if (options.window) std::tie(settings.width, settings.height) = *options.window;
  settings.rememberPlacement = !capture && !options.window;
  auto window = zapt::SdlRunner::open(settings, problem);
  if (!window) std::cerr << "quorl: no display (" << problem << "); running headless\n";
  return window;
}

// A replay starts as its run did: the recorded start and seed, and as many frames unless told.
zapt::Options replayed(zapt::Options options, const zapt::RunRecording& recording) {
  const auto text = [&](const char* key) {
    const zapt::Json& value = recording.start.value(key, zapt::Json(""));
    if (!value.is_string()) throw zapt::ContentError(options.replayFile, "start", key, "expected a string");
    return value.get<std::string>();
  };
  options.scene = text("scene");
  options.sceneFile = text("sceneFile");
  options.build = text("build").empty() ? "main" : text("build");
  if (options.build != "main" && options.build != "classic") {
    throw zapt::ContentError(options.replayFile, "start", "build", "expected main or classic");
  }
  const zapt::Json& autoplay = recording.start.value("autoplay", zapt::Json(false));
  if (!autoplay.is_boolean())
    throw zapt::ContentError(options.replayFile, "start", "autoplay", "expected true or false");
  options.autoplay = autoplay.get<bool>();
  options.seed = recording.seed;
  if (recording.frames.empty())
    throw zapt::ContentError(options.replayFile, "", "frames", "no frames recorded");
  if (options.frames == 0) options.frames = recording.frames.size();
  return options;
}

zapt::Json startOf(const zapt::Options& options) {
  return {{"scene", options.scene},
          {"sceneFile", options.sceneFile},
          {"build", options.build},
          {"autoplay", options.autoplay}};
}

bool writeRecording(const zapt::Options& options, const zapt::RunRecording& recording) {
  if (options.recordFile.empty()) return true;
  std::ofstream out(options.recordFile);
  out << recording.toJson().dump() << "\n";
  if (!out) std::cerr << "quorl: cannot write " << options.recordFile << "\n";
  return static_cast<bool>(out);
}

int run(const zapt::Options& given, const std::filesystem::path& content) {
  std::optional<zapt::RunRecording> replay;
  if (!given.replayFile.empty()) replay = zapt::RunRecording::load(given.replayFile);
  const zapt::Options options = replay ? replayed(given, *replay) : given;
  std::optional<zapt::ScriptedInput> script;
  if (!options.inputFile.empty()) script = zapt::ScriptedInput::load(options.inputFile);
  auto window = openWindow(options);
  // Made before the engine so it outlives the sources, which let go of their sounds as the last
  // scene unloads.
  zapt::SoundLog sounds;
  zapt::Engine engine(configFrom(options, content));
  checkProjectNames(options, engine);
  TestingCameraResolution::allowed = options.tryScreens;
  if (window) window->attach(engine);
  if (!options.soundLogFile.empty()) engine.module<zapt::AudioModule>()->setBackend(&sounds);
  if (script) engine.module<zapt::InputModule>()->setScript(std::move(*script));
  zapt::RunRecording recording{engine.seed(), startOf(options), {}};
  if (!options.recordFile.empty()) recording.record(engine);
  if (replay) replay->replay(engine);
  if (!options.sceneFile.empty()) {
    engine.loadSceneFile(options.sceneFile);
  } else {
    engine.loadScene(options.scene.empty() ? firstScene(engine) : options.scene);
  }
  DumpWriter dump(options);
  AutoPlayer::reactionTime = options.autoplayReaction;
  // The bot joins each scene's hero once the scene is up, so it follows the game from level to level.
  const auto afterFrame = [&](std::uint64_t frame) {
    if (options.autoplay) AutoPlayer::attachToHero();
    dump.afterFrame(engine, frame);
  };
  const std::uint64_t frames = window ? window->run(engine, options.frames, afterFrame)
                                      : zapt::HeadlessRunner::run(engine, options.frames, afterFrame);
  if (!window) {
    // A headless run shows nothing, so it says where it ended and, on a level, how.
    const std::optional<std::string> outcome = LevelOutcome::describe();
    std::cout << "quorl: " << frames << " frames, " << engine.clock().time() << " s of game time, ended on \""
              << engine.scene().name() << "\"" << (outcome ? ": " + *outcome : "") << "\n";
  }
  bool written = dump.finish(engine, frames);
  written = writeRecording(options, recording) && written;
  if (!options.soundLogFile.empty()) written = sounds.write(options.soundLogFile) && written;
  if (!options.screenshotFile.empty()) {
    const bool saved = window && window->saveLastFrame(options.screenshotFile);
    if (!saved) std::cerr << "quorl: no frame was drawn to write to " << options.screenshotFile << "\n";
    written = written && saved;
  }
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  zapt::Options options;
  try {
    options = zapt::Options::parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "quorl: " << e.what() << "\n" << zapt::Options::usage();
    return 2;
  }
  if (options.help) {
    std::cout << zapt::Options::usage();
    return 0;
  }
  zapt::Log::SetConsole(options.log);
  const std::filesystem::path content = contentFolder(options, argv[0]);
  if (!std::filesystem::exists(content / "project.json")) {
    std::cerr << "quorl: no content in " << content << " (it has no project.json); give --content-dir DIR\n";
    return 2;
  }
  try {
    return run(options, content);
  } catch (const zapt::ContentError& e) {
    std::cerr << "quorl: bad content: " << e.what() << "\n";
    return 2;
  }
}
