#pragma once
#include <string>
#include <string_view>

namespace zapt {

// What an animator's layer is playing now, as GetCurrentAnimatorStateInfo reports it.
struct AnimatorStateInfo {
  std::string name;
  // Seconds of one play of the state at its own speed.
  float length = 0;
  // Plays completed so far: 0.5 is half way through the first, 2.25 a quarter into the third. It keeps
  // growing past 1 in a state that does not loop.
  float normalizedTime = 0;
  bool loop = false;

  // "idle" and "Base Layer.idle" both name the state "idle".
  bool IsName(std::string_view stateName) const {
    constexpr std::string_view LAYER_PREFIX = "Base Layer.";
    if (stateName.starts_with(LAYER_PREFIX)) stateName.remove_prefix(LAYER_PREFIX.size());
    return !name.empty() && stateName == name;
  }
};

}  // namespace zapt
