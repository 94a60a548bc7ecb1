/*
 * Moves the widget to the first touch; with no finger down it stays put.
 */
#include "game/player/Mover_joystick.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Joystick.hpp"

using namespace zapt;

void Mover_joystick::Update() {
  if (Input::touchCount() == 0 || !leftController) return;
  const glm::vec2 finger = Input::GetTouch(0).position;
  Transform& widget = leftController->transform();
  // A finger at (730, 440) lands at (50, 50); z is kept.
  widget.setPosition({finger.x / PIXELS_PER_UNIT_X, finger.y / PIXELS_PER_UNIT_Y, widget.position().z});
}

ZAPT_COMPONENT(Mover_joystick, FIELD(leftController));
