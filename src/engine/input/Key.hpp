#pragma once
#include <optional>
#include <string_view>

#include "engine/content/EnumNames.hpp"

namespace zapt {

// The keys the game reads, plus the letters and digits. The first game controller's buttons count as
// keys too, so "fire held" reads the same for both: button 0 (A) is Joystick1Button0, B and start are
// JoystickB and JoystickStart, and the D-pad is the arrows.
// clang-format off
enum class Key {
  Left, Right, Up, Down, Space, Return, Escape, F11,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Joystick1Button0, JoystickB, JoystickStart,
};
// clang-format on
inline constexpr int KEY_COUNT = static_cast<int>(Key::JoystickStart) + 1;

// "Space", "X", "Alpha3": the enumeration's own names, as scripted input writes them.
std::optional<Key> keyNamed(std::string_view name);
// "space", "left", "x", "3", "joystick 1 button 0": the lower-case names of the classic key API.
std::optional<Key> keyFromClassicName(std::string_view name);

}  // namespace zapt

ZAPT_ENUM(zapt::Key, Left, Right, Up, Down, Space, Return, Escape, F11, A, B, C, D, E, F, G, H, I, J, K, L, M,
          N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6,
          Alpha7, Alpha8, Alpha9, Joystick1Button0, JoystickB, JoystickStart);
