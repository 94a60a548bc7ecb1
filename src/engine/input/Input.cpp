/*
 * Answers the game's polling calls from the state the running engine's InputModule sampled for
 * this frame. The module is looked up at each use and nothing is cached here. Names are resolved
 * before the state is read, so an unknown key or axis throws whatever is held at the time.
 */
#include "engine/input/Input.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"

namespace zapt {

namespace {
const InputModule& input() { return *Engine::current().module<InputModule>(); }

Key classicKey(std::string_view name) {
  const auto key = keyFromClassicName(name);
  if (!key) throw std::invalid_argument("Input Key named: " + std::string(name) + " is unknown");
  return *key;
}

const InputAxis& axis(std::string_view name) {
  if (name != "Horizontal") throw std::invalid_argument("Input Axis " + std::string(name) + " is not set up");
  return input().horizontal();
}
}  // namespace

bool Input::GetKey(Key key) { return input().keys().held(key); }

bool Input::GetKeyDown(Key key) { return input().keys().pressed(key); }

bool Input::GetKeyUp(Key key) { return input().keys().released(key); }

bool Input::GetKey(std::string_view name) { return GetKey(classicKey(name)); }

bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(classicKey(name)); }

bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(classicKey(name)); }

float Input::GetAxis(std::string_view axisName) { return axis(axisName).value(); }

float Input::GetAxisRaw(std::string_view axisName) { return axis(axisName).raw(); }

int Input::touchCount() { return static_cast<int>(input().touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = input().touches();
  // The index is a place in this frame's list, not a finger number. Testing for negatives first
  // keeps the later cast from turning -1 into a huge position.
  if (index < 0 || index >= static_cast<int>(touches.size())) throw std::out_of_range("Index out of bounds.");
  return touches[static_cast<size_t>(index)];
}

}  // namespace zapt
