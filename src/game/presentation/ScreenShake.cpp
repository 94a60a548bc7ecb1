#include "game/presentation/ScreenShake.hpp"

#include <cmath>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/services/Prefs.hpp"

using namespace zapt;

namespace {
// Two unrelated wobbles, so the picture shakes round about rather than along a line; fixed, not
// drawn from the game's random numbers, which the rules own.
constexpr float WOBBLE_X = 53;
constexpr float WOBBLE_Y = 71;
}  // namespace

bool ScreenShake::enabled() { return Prefs::GetString(SHAKE_KEY, "true") != "false"; }

void ScreenShake::setEnabled(bool on) { Prefs::SetString(SHAKE_KEY, on ? "true" : "false"); }

void ScreenShake::kick(float strength) {
  Camera* camera = Camera::main();
  if (!enabled() || !camera) return;
  auto* shake = camera->GetComponent<ScreenShake>();
  if (!shake) shake = &camera->gameObject().AddComponent<ScreenShake>();
  if (shake->edad < shake->duracion && strength < shake->fuerza) return;
  shake->fuerza = strength;
  shake->edad = 0;
}

// Real time: a shake that began just before a pause still settles.
void ScreenShake::Update() {
  if (edad >= duracion) return;
  edad += static_cast<float>(Time::unscaledDeltaTime());
  const float left = std::max(0.0f, 1 - edad / duracion);
  const float size = fuerza * left * left;
  apply(size * std::sin(edad * WOBBLE_X), size * std::cos(edad * WOBBLE_Y));
}

void ScreenShake::OnDisable() { apply(0, 0); }

void ScreenShake::apply(float x, float y) {
  if (auto* camera = GetComponent<Camera>()) camera->drawOffset = {x, y};
}

ZAPT_COMPONENT(ScreenShake, FIELD(duracion));
