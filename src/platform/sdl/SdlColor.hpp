#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/content/Color.hpp"

namespace zapt {

// The engine's colour (channels 0..1) in SDL's bytes.
inline SDL_Color sdlColor(const Color& color) {
  const auto channel = [](float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  return SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace zapt
