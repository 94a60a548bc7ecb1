#include "platform/sdl/SdlRunner.hpp"

#include <SDL.h>

#include "engine/core/Engine.hpp"
#include "engine/services/Prefs.hpp"
#include "platform/sdl/EventPump.hpp"
#include "platform/sdl/MixerDevice.hpp"
#include "platform/sdl/SdlDrawModule.hpp"
#include "platform/sdl/SdlSystem.hpp"
#include "platform/sdl/SdlWindow.hpp"

namespace zapt {

std::unique_ptr<SdlRunner> SdlRunner::open(const Settings& settings, std::string& problem) {
  std::unique_ptr<SdlRunner> runner(new SdlRunner());
  runner->settings_ = settings;
  runner->system_ = SdlSystem::start(SdlSystem::Video::Window, problem);
  if (!runner->system_) return nullptr;
  runner->window_ = SdlWindow::open(settings.title, problem);
  if (!runner->window_) return nullptr;
  runner->mixer_ = MixerDevice::open();
  runner->events_ = std::make_unique<EventPump>(*runner->window_, EventPump::Forward());
  return runner;
}

SdlRunner::~SdlRunner() = default;

void SdlRunner::attach(Engine& engine) {
  engine.addModule(
      std::make_unique<SdlDrawModule>(window_->renderer(), settings_.keepLastFrame ? &lastFrame_ : nullptr));
}

std::uint64_t SdlRunner::run(Engine& engine, std::uint64_t frames,
                             const std::function<void(std::uint64_t)>& afterFrame) {
  std::uint64_t frame = 0;
  while ((frames == 0 || frame < frames) && !engine.quitRequested()) {
    const double frameTime = pacer_.waitForNextFrame();
    if (!events_->pump()) break;
    engine.tick(frameTime);
    ++frame;
    if (afterFrame) afterFrame(frame);
  }
  Prefs::Save();
  return frame;
}

bool SdlRunner::saveLastFrame(const std::filesystem::path& png) const { return lastFrame_.save(png); }

}  // namespace zapt
