#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
}  // namespace zapt

// The hearts counter of the touch and keyboard levels. The top heart icon is the object named
// "Vida_" + num_vidas (or that name + "(Clone)" for a heart an extra life added).
class Vida_nueva : public zapt::Component {
 public:
  static constexpr const char* HEART_PREFIX = "Vida_";
  static constexpr const char* CLONE_SUFFIX = "(Clone)";

  inline static std::int32_t num_vidas = 3;
  // The heart object last handled by the counter.
  inline static zapt::Ref<zapt::GameObject> vida;

  static void setVida(std::int32_t vidas) { num_vidas = vidas; }
  // The top heart for the counter's value `n`, or null when no heart bears either name.
  static zapt::GameObject* topHeart(std::int32_t n);
  static std::string heartName(std::int32_t n) { return HEART_PREFIX + std::to_string(n); }
};
