#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace zapt {
class Time;
}  // namespace zapt

// A text counter of whole seconds, counted in physics steps of the time-stop family.
class tiempoo : public zapt::Component {
 public:
  static constexpr int STEPS_PER_SECOND = 60;

  // Declared by the family and never read.
  inline static float seg = 0;
  inline static zapt::Time* tim = nullptr;

  zapt::Ref<zapt::Text> tiempo;
  std::int32_t cont = 0;

  void Start() override;
  void FixedUpdate() override;

  // At least two digits: 0 shows as "00", 7 as "07", 123 as "123".
  static std::string twoDigits(std::int32_t value);
};
