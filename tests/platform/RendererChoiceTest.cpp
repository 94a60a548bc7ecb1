/*
 * Checks RendererChoice::choose against a table of displays. The facts are passed in as values
 * rather than read from the system, so the rows for every platform run on any machine.
 */
#include <gtest/gtest.h>

#include "platform/sdl/RendererChoice.hpp"

namespace zapt::testing {
namespace {

using Renderer = RendererChoice::Renderer;

TEST(RendererChoiceTest, OnlyALinuxDisplayWithNoGpuAndNoRendererNamedGetsTheSoftwareRenderer) {
  struct Case {
    const char* what;
    RendererChoice::Facts facts;
    Renderer chosen;
  };
  // The facts are the video driver's name, whether there is a GPU, and whether a renderer was
  // named in the environment.
  const Case cases[] = {
      {"X11, no GPU (Xvfb, a machine without one)", {"x11", false, false}, Renderer::Software},
      {"Wayland, no GPU", {"wayland", false, false}, Renderer::Software},
      {"X11 with a GPU", {"x11", true, false}, Renderer::Accelerated},
      {"Wayland with a GPU", {"wayland", true, false}, Renderer::Accelerated},
      {"a renderer named in SDL_RENDER_DRIVER", {"x11", false, true}, Renderer::Accelerated},
      {"Windows, whatever the devices", {"windows", false, false}, Renderer::Accelerated},
      {"macOS", {"cocoa", false, false}, Renderer::Accelerated},
      {"Android", {"Android", false, false}, Renderer::Accelerated},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RendererChoice::choose(c.facts), c.chosen) << c.what;
  }
}

}  // namespace
}  // namespace zapt::testing
