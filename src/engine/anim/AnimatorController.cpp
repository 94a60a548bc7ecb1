/*
 * Turns normalized time into seconds and frame names for a state, finds parameters and states by
 * name, and loads a controller from its content file through ControllerReader. Name lookups scan
 * from the start, so the first match wins.
 */
#include "engine/anim/AnimatorController.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/anim/ControllerReader.hpp"
#include "engine/content/ContentFile.hpp"
#include "engine/content/Resources.hpp"
#include "engine/render/SpriteAtlas.hpp"

namespace zapt {

namespace {
// Time accumulated frame by frame lands a hair short of a frame boundary; this keeps it on the frame
// it has reached.
constexpr double FRAME_SLACK = 1e-9;
constexpr double EMPTY_STATE_LENGTH = 1.0;
}  // namespace

double AnimatorController::State::length() const {
  // Six frames at 12 a second and speed 2 last 0.25 s. Frames decide the length even when a track
  // runs longer.
  if (!frames.empty()) return static_cast<double>(frames.size()) / frameRate / speed;
  double longest = 0;
  for (const AnimationTrack& track : tracks) longest = std::max(longest, track.endTime());
  return (longest > 0 ? longest : EMPTY_STATE_LENGTH) / speed;
}

double AnimatorController::State::secondsAt(double normalizedTime) const {
  const double played = loop ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.0);
  // Multiplying by speed undoes the division in length(): a 2 s track at speed 2 has length 1, and
  // time 0.5 gives second 1.
  return std::max(0.0, played) * length() * speed;
}

const std::string& AnimatorController::State::frameAt(double normalizedTime) const {
  static const std::string none;
  if (frames.empty()) return none;
  // With 4 frames, 0.5 gives index 2. At 1.25 the index is 5, which a loop wraps to 1 and any
  // other state holds at 3.
  const auto shown =
      static_cast<size_t>(std::floor(std::max(0.0, normalizedTime) * frames.size() + FRAME_SLACK));
  return frames[loop ? shown % frames.size() : std::min(shown, frames.size() - 1)];
}

int AnimatorController::parameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::stateIndex(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorController::reused(Resources& resources) {
  for (const State& state : states) SpriteAtlas::of(resources).noteInUse(state.frames);
}

std::unique_ptr<AnimatorController> ResourceTraits<AnimatorController>::load(Resources& resources,
                                                                             const std::string& path) {
  const std::filesystem::path file = resources.file(path, ".controller.json");
  if (file.empty() || !isContentFile(file)) return nullptr;
  return ControllerReader(resources, file.string()).read(readContentFile(file));
}

}  // namespace zapt
