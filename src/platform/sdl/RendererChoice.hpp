#pragma once
#include <string>

namespace zapt {

// Which of SDL's renderers a window draws with. Where the only OpenGL is Mesa's software rasteriser
// (a Linux display with no GPU, as under Xvfb), SDL's own software renderer draws the same frames
// without loading Mesa and LLVM: a third of the memory and a faster start. Wherever a GPU may be
// behind the display, the accelerated renderer, as SDL picks it.
class RendererChoice {
 public:
  enum class Renderer { Accelerated, Software };

  // What the system says of itself before any renderer is made.
  struct Facts {
    std::string videoDriver;     // SDL's: "x11", "wayland", "windows", "cocoa", ...
    bool gpuDevice = false;      // a GPU's device node is there (/dev/dri, /dev/nvidia*)
    bool rendererNamed = false;  // SDL_RENDER_DRIVER names a renderer: SDL picks it
  };

  static Renderer choose(const Facts& facts);
  // Of this system, once SDL's video is up.
  static Facts look();
};

}  // namespace zapt
