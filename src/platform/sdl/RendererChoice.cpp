#include "platform/sdl/RendererChoice.hpp"

#include <SDL.h>

#include <filesystem>

namespace zapt {

namespace {
// The video drivers whose OpenGL is Mesa's unless a GPU's driver is installed.
bool mesaWorld(const std::string& videoDriver) { return videoDriver == "x11" || videoDriver == "wayland"; }

// A GPU's kernel driver makes its device nodes: /dev/dri/card* and renderD* for every open driver,
// /dev/nvidia* for NVIDIA's own.
bool anyGpuDevice() {
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", unreadable)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  for (const auto& entry : std::filesystem::directory_iterator("/dev", unreadable)) {
    if (entry.path().filename().string().starts_with("nvidia")) return true;
  }
  return false;
}
}  // namespace

RendererChoice::Renderer RendererChoice::choose(const Facts& facts) {
  if (facts.rendererNamed || facts.gpuDevice || !mesaWorld(facts.videoDriver)) return Renderer::Accelerated;
  return Renderer::Software;
}

RendererChoice::Facts RendererChoice::look() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return Facts{
      .videoDriver = driver ? driver : "", .gpuDevice = anyGpuDevice(), .rendererNamed = named && named[0]};
}

}  // namespace zapt
