#include "platform/sdl/SdlRunner.hpp"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/app/ApplicationModule.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Prefs.hpp"
#include "platform/sdl/EventPump.hpp"
#include "platform/sdl/FrameTimes.hpp"
#include "platform/sdl/MixerAudioBackend.hpp"
#include "platform/sdl/MixerDevice.hpp"
#include "platform/sdl/RendererChoice.hpp"
#include "platform/sdl/SdlAppBackend.hpp"
#include "platform/sdl/SdlDrawing.hpp"
#include "platform/sdl/SdlInputBridge.hpp"
#include "platform/sdl/SdlSystem.hpp"
#include "platform/sdl/SdlWindow.hpp"
#include "platform/sdl/ShareSheet.hpp"
#include "platform/sdl/VideoLibrary.hpp"

namespace zapt {

namespace {
// A window's sheet pages and the pixels SDL works in are blocks of megabytes. glibc maps such blocks
// apart and hands them back when freed, but after freeing one it raises its bar for "such blocks" to
// that size and keeps the next ones in its pools, where a scene's freed pages stay resident for the
// rest of the session. Fixing the bar at glibc's own starting value keeps every page handed back.
void handLargeBlocksBack() {
#ifdef __GLIBC__
  constexpr int LARGE_BLOCK = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}
}  // namespace

std::unique_ptr<SdlRunner> SdlRunner::open(const Settings& settings, std::string& problem) {
  handLargeBlocksBack();
  std::unique_ptr<SdlRunner> runner(new SdlRunner());
  runner->settings_ = settings;
  runner->system_ = SdlSystem::start(SdlSystem::Video::Window, problem);
  if (!runner->system_) return nullptr;
  // Chosen before the sound thread starts, so no other thread reads SDL's hints as they change.
  const RendererChoice::Renderer renderer = RendererChoice::choose(RendererChoice::look());
  // Without this SDL would present a software renderer's frames through OpenGL, loading Mesa anyway.
  if (renderer == RendererChoice::Renderer::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Finding the sound device can take a tenth of a second (with no sound server, every device is
  // tried in turn), so it is looked for while the window and its renderer are made.
  runner->mixerOpening_ = std::async(std::launch::async, MixerDevice::open);
  runner->window_ = SdlWindow::open(settings.title, settings.width, settings.height, renderer, problem);
  if (!runner->window_) return nullptr;
  SdlRunner* self = runner.get();
  runner->events_ = std::make_unique<EventPump>(*runner->window_, [self](const SDL_Event& event) {
    if (self->input_) self->input_->handle(event);
  });
  return runner;
}

SdlRunner::~SdlRunner() = default;

void SdlRunner::attach(Engine& engine) {
  mixer_ = mixerOpening_.get();
  drawing_ = std::make_unique<SdlDrawing>(window_->renderer(), engine.config().contentDir,
                                          VideoLibrary::besideBinary(),
                                          TextureCache::pagesFor(window_->tallestDisplay()));
  if (mixer_) {
    audio_ = std::make_unique<MixerAudioBackend>();
    engine.module<AudioModule>()->setBackend(audio_.get());
  }
  SdlWindow* window = window_.get();
  input_ = std::make_unique<SdlInputBridge>(engine.module<InputModule>()->events(),
                                            [window] { return window->pixelsPerPoint(); });
  share_ = std::make_unique<ShareSheet>();
  app_ = std::make_unique<SdlAppBackend>(*window_, *share_);
  engine.module<ApplicationModule>()->setBackend(app_.get());
  drawing_->attach(engine, settings_.keepLastFrame ? &lastFrame_ : nullptr, share_.get());
  // The preferences are the engine's, so the window's own place is only known now.
  if (settings_.rememberPlacement) {
    if (const auto placement = WindowPlacement::stored()) window_->place(*placement);
  }
}

std::uint64_t SdlRunner::run(Engine& engine, std::uint64_t frames,
                             const std::function<void(std::uint64_t)>& afterFrame) {
  std::uint64_t frame = 0;
  FrameTimes busy;
  while ((frames == 0 || frame < frames) && !engine.quitRequested()) {
    const double realTime = pacer_.waitForNextFrame();
    const auto begun = FramePacer::Clock::now();
    if (!events_->pump()) break;
    if (audio_) audio_->update();
    lastFrame_.wantNext(frames == 0 || frame + 1 == frames);
    engine.tick(settings_.steadyFrames ? 1.0 / FramePacer::RATE : realTime);
    ++frame;
    if (afterFrame) afterFrame(frame);
    busy.add(std::chrono::duration<double>(FramePacer::Clock::now() - begun).count());
  }
  Log::Write(busy.summary(static_cast<std::size_t>(FramePacer::RATE)));
  if (settings_.rememberPlacement) window_->placement().store();
  Prefs::Save();
  return frame;
}

bool SdlRunner::saveLastFrame(const std::filesystem::path& png) const { return lastFrame_.save(png); }

}  // namespace zapt
