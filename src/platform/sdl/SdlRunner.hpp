#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/sdl/FrameCapture.hpp"
#include "platform/sdl/FramePacer.hpp"
#include "platform/sdl/SdlWindow.hpp"

namespace zapt {

class Engine;
class EventPump;
class MixerAudioBackend;
class MixerDevice;
class SdlAppBackend;
class SdlDrawing;
class SdlInputBridge;
class SdlSystem;
class SdlWindow;
class ShareSheet;

// Runs the engine in a window, with sound, at 60 frames a second. Open it before the engine and
// let it outlive the engine: the engine's modules draw and play through what it owns.
class SdlRunner {
 public:
  struct Settings {
    std::string title = "Quorl Zapt";
    bool keepLastFrame = false;  // for saveLastFrame
    // Every frame advances the game by exactly 1/60 s whatever the real time was, so a capture run
    // shows the same moment of play as a headless run of the same frames and seed.
    bool steadyFrames = false;
    int width = SdlWindow::START_WIDTH;
    int height = SdlWindow::START_HEIGHT;
    // The window opens where it was left, and its place is kept at the end (not for a size asked
    // for, nor for a capture, whose frame must be the same on every machine).
    bool rememberPlacement = false;
  };

  // Null when no window can be opened (no display); `problem` then says why.
  static std::unique_ptr<SdlRunner> open(const Settings& settings, std::string& problem);
  SdlRunner(const SdlRunner&) = delete;
  SdlRunner& operator=(const SdlRunner&) = delete;
  ~SdlRunner();

  // Adds the drawing to the engine and gives its models the window's input, sound and video.
  // Call before the first scene loads, so its objects wake with sound.
  void attach(Engine& engine);

  // As HeadlessRunner::run, with real frame times; also stops when the window is closed.
  std::uint64_t run(Engine& engine, std::uint64_t frames,
                    const std::function<void(std::uint64_t)>& afterFrame);

  // Writes the last frame drawn as a PNG (Settings::keepLastFrame); false, logged, when it cannot.
  bool saveLastFrame(const std::filesystem::path& png) const;

 private:
  SdlRunner() = default;

  Settings settings_;
  std::unique_ptr<SdlSystem> system_;
  std::future<std::unique_ptr<MixerDevice>> mixerOpening_;  // until attach
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<MixerDevice> mixer_;
  std::unique_ptr<EventPump> events_;
  std::unique_ptr<SdlDrawing> drawing_;
  std::unique_ptr<MixerAudioBackend> audio_;  // null with no sound device
  std::unique_ptr<SdlInputBridge> input_;
  std::unique_ptr<ShareSheet> share_;
  std::unique_ptr<SdlAppBackend> app_;
  FramePacer pacer_;
  FrameCapture lastFrame_;
};

}  // namespace zapt
