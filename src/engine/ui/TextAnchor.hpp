#pragma once
#include "engine/content/EnumNames.hpp"

namespace zapt {

// Where a text sits inside its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

}  // namespace zapt

ZAPT_ENUM(zapt::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
          LowerLeft, LowerCenter, LowerRight);
