/*
 * show() copies the template and writes the label; the copy's own Start records where it stands
 * and schedules its removal, and Update derives height and alpha from its age.
 */
#include "game/presentation/RisingPoints.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Text.hpp"

using namespace zapt;

namespace {
// It rises fast and settles, and stays solid for the first half of its life.
constexpr float SOLID_SHARE = 0.5f;
}  // namespace

void RisingPoints::show(int points, glm::vec3 at) {
  const GameObject* original = Resources::Load<GameObject>(TEMPLATE);
  if (!original || points <= 0) return;
  GameObject* made = Instantiate(*original, at, glm::quat(1, 0, 0, 0));
  auto* rising = made->GetComponent<RisingPoints>();
  if (rising && rising->texto) rising->texto->text = "+" + std::to_string(points);
}

void RisingPoints::Start() {
  origen = transform().position();
  Destroy(&gameObject(), vida);
}

void RisingPoints::Update() {
  edad += static_cast<float>(Time::deltaTime());
  // Capped at 1, so a long last frame can't make it sink back or turn the alpha negative.
  const float t = std::min(1.0f, edad / vida);
  // The rise slows towards the top: at t 0.5 it has covered 0.75 of subida, 2.25 of 3 units.
  transform().setPosition(origen + glm::vec3(0, subida * (1 - (1 - t) * (1 - t)), 0));
  // At t 0.75 the alpha is 1 - 0.25 / 0.5 = 0.5.
  if (texto) texto->color.a = t < SOLID_SHARE ? 1 : 1 - (t - SOLID_SHARE) / (1 - SOLID_SHARE);
}

ZAPT_COMPONENT(RisingPoints, FIELD(texto), FIELD(subida), FIELD(vida));
