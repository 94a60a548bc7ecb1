#pragma once
#include <vector>

#include "game/flow/ProjectNames.hpp"

namespace zapt {
class GameObject;
}  // namespace zapt

// The freeze that the time stop and the defeat share: the spawner that drops new balls pauses,
// and every object given stops dead where it is.
class BallFreeze {
 public:
  static constexpr const char* FROZEN_LAYER = layers::PELOTA_DETENIDA;

  // Pauses (false) or resumes (true) the infinite-mode spawner or the arcade one.
  static void setSpawnerStatus(bool infinite_mode, bool status);
  // Each object goes to the frozen layer; one with a body loses its velocity and has both position
  // axes pinned, which replaces its old constraints (its rotation is free from then on).
  static void freeze(const std::vector<zapt::GameObject*>& objects);
};
