/*
 * Sorts SDL events by kind and reports them to the game, keeping just enough state to make the
 * reports consistent. Mouse and fingers share one set of touch numbers, each held from its down to
 * its up. One controller is followed at a time, and events from other pads are dropped by
 * comparing instance ids.
 */
#include "platform/sdl/SdlInputBridge.hpp"

#include <algorithm>

#include "engine/core/Screen.hpp"
#include "engine/input/InputEvents.hpp"

namespace zapt {

namespace {
// Brings an SDL axis value to about -1..1: 16384 becomes roughly 0.5, and the far left, -32768,
// lands a hair below -1.
constexpr float STICK_RANGE = 32767.0f;
// The buttons the game reads (A, B, start, the D-pad), let go when the pad is unplugged.
constexpr int READ_BUTTONS[] = {SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
                                SDL_CONTROLLER_BUTTON_START,     SDL_CONTROLLER_BUTTON_DPAD_UP,
                                SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
}  // namespace

SdlInputBridge::~SdlInputBridge() { closeController(); }

std::optional<Key> SdlInputBridge::keyOf(SDL_Keycode key) {
  // Relies on the game's letters standing in the same unbroken order as SDL's: SDLK_c is 2 past
  // SDLK_a, so it becomes Key::A + 2. The digits below work the same way from Alpha0.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // Android's back button
      return Key::Escape;
    case SDLK_F11:
      return Key::F11;
    default:
      return std::nullopt;
  }
}

void SdlInputBridge::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      handleMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event.tfinger);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      handleController(event);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events_.focus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events_.focus(false);
      break;
    default:
      break;
  }
}

void SdlInputBridge::handleKey(const SDL_KeyboardEvent& key) {
  // A held key makes SDL repeat its key-down; dropping the repeats leaves one down for each press.
  if (key.repeat) return;
  const std::optional<Key> game = keyOf(key.keysym.sym);
  if (!game) return;
  key.type == SDL_KEYDOWN ? events_.keyDown(*game) : events_.keyUp(*game);
}

// SDL keeps `which` at the same place in button and motion events, so the one test at the top
// serves both.
void SdlInputBridge::handleMouse(const SDL_Event& event) {
  // Touch screens also send mouse events made up from the first finger; the finger already counts.
  if (event.button.which == SDL_TOUCH_MOUSEID) return;
  const float scale = pixelsPerPoint_();
  if (event.type == SDL_MOUSEMOTION) {
    // Movement with the button up is mere hovering, which has no counterpart among touches.
    if (mouseDown_) events_.touchMove(0, event.motion.x * scale, event.motion.y * scale);
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const float x = event.button.x * scale;
  const float y = event.button.y * scale;
  // Checking mouseDown_ on both branches keeps downs and ups in pairs: an up whose down was not
  // seen here is ignored.
  if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
    mouseDown_ = true;
    events_.touchDown(0, x, y);
  } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
    mouseDown_ = false;
    events_.touchUp(0, x, y);
  }
}

// With the mouse down and fingers holding 1 and 3, this gives 2. The search ends because only
// finitely many numbers are held.
int SdlInputBridge::freeTouchId() const {
  for (int id = 0;; ++id) {
    const bool taken = (id == 0 && mouseDown_) || std::any_of(fingers_.begin(), fingers_.end(),
                                                              [id](const auto& f) { return f.second == id; });
    if (!taken) return id;
  }
}

void SdlInputBridge::handleFinger(const SDL_TouchFingerEvent& finger) {
  // SDL gives finger positions as fractions of the window, so 0.5 on a screen 1920 pixels wide
  // becomes 960. The mouse's pixelsPerPoint_ scale does not apply here.
  const float x = finger.x * static_cast<float>(Screen::width());
  const float y = finger.y * static_cast<float>(Screen::height());
  const auto known = fingers_.find(finger.fingerId);
  if (finger.type == SDL_FINGERDOWN) {
    // A second down for a finger already held would take another number and leave the first
    // without its up.
    if (known != fingers_.end()) return;
    const int id = freeTouchId();
    fingers_[finger.fingerId] = id;
    events_.touchDown(id, x, y);
    return;
  }
  if (known == fingers_.end()) return;
  if (finger.type == SDL_FINGERMOTION) {
    events_.touchMove(known->second, x, y);
  } else {
    // The number is read before the erase, which invalidates `known` and frees the number for the
    // next finger.
    events_.touchUp(known->second, x, y);
    fingers_.erase(known);
  }
}

void SdlInputBridge::openFirstController() {
  // A pad that fails to open leaves controller_ null, so the loop moves on to the next device.
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller_ = SDL_GameControllerOpen(i);
    // Later events carry the instance id, not the device index `i`, so the id is what must be
    // kept.
    if (controller_) controllerId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
  }
}

void SdlInputBridge::closeController() {
  if (!controller_) return;
  SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  // SDL's instance ids are not negative, so -1 matches no pad's events.
  controllerId_ = -1;
}

void SdlInputBridge::handleController(const SDL_Event& event) {
  // Must be handled before the id comparison: in an added event `which` is a device index, while
  // in the others it is an instance id.
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    if (!controller_) openFirstController();
    return;
  }
  // Every controller event names its device in the same place.
  if (event.cdevice.which != controllerId_) return;
  switch (event.type) {
    case SDL_CONTROLLERDEVICEREMOVED:
      closeController();
      // An unplugged pad sends no more releases for this bridge to pass on, so a button or stick
      // held at that moment would stay held in the game. Another connected pad is looked for after
      // this reset.
      for (int button : READ_BUTTONS) events_.gamepadButton(button, false);
      events_.gamepadStick(0);
      openFirstController();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      events_.gamepadButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        events_.gamepadStick(event.caxis.value / STICK_RANGE);
      break;
    default:
      break;
  }
}

}  // namespace zapt
