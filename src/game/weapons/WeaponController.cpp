/*
 * Spawns a copy of `bullet` on the frame Z goes down and logs its name; the copy keeps the
 * template's rotation, so turning the gun does not turn its shots.
 */
#include "game/weapons/WeaponController.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/Log.hpp"
#include "game/player/lectura_teclado.hpp"

using namespace zapt;

void WeaponController::Start() { playerController = GetComponent<lectura_teclado>(); }

void WeaponController::Update() {
  if (!Input::GetKeyDown(Key::Z) || !bullet) return;
  GameObject* shot = Instantiate(*bullet, transform().position(), bullet->transform().rotation());
  Log::Write(shot->name());
}

ZAPT_COMPONENT(WeaponController, FIELD(bullet));
