#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/Options.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/content/Dump.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/input/RunRecording.hpp"
#include "engine/services/Log.hpp"
#include "game/flow/LevelOutcome.hpp"
#include "game/player/AutoPlayer.hpp"
#include "platform/headless/HeadlessRunner.hpp"
#include "platform/sdl/SdlRunner.hpp"

namespace {

constexpr const char* kFirstScene = "LoadingScreen";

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

zapt::EngineConfig configFrom(const zapt::Options& options) {
  zapt::EngineConfig config;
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
  auto window = zapt::SdlRunner::open({.keepLastFrame = capture, .steadyFrames = capture}, problem);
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

int run(const zapt::Options& given) {
  std::optional<zapt::RunRecording> replay;
  if (!given.replayFile.empty()) replay = zapt::RunRecording::load(given.replayFile);
  const zapt::Options options = replay ? replayed(given, *replay) : given;
  std::optional<zapt::ScriptedInput> script;
  if (!options.inputFile.empty()) script = zapt::ScriptedInput::load(options.inputFile);
  auto window = openWindow(options);
  zapt::Engine engine(configFrom(options));
  if (window) window->attach(engine);
  if (script) engine.module<zapt::InputModule>()->setScript(std::move(*script));
  zapt::RunRecording recording{engine.seed(), startOf(options), {}};
  if (!options.recordFile.empty()) recording.record(engine);
  if (replay) replay->replay(engine);
  if (!options.sceneFile.empty()) {
    engine.loadSceneFile(options.sceneFile);
  } else {
    engine.loadScene(options.scene.empty() ? kFirstScene : options.scene);
  }
  DumpWriter dump(options);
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
  try {
    return run(options);
  } catch (const zapt::ContentError& e) {
    std::cerr << "quorl: bad content: " << e.what() << "\n";
    return 2;
  }
}
