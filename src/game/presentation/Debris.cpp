#include "game/presentation/Debris.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

using namespace zapt;

namespace {
constexpr float TAU = 6.2831853f;
// Every other chip flies slower and the fan is tipped up a little, so the burst does not read as a
// ring drawn with a compass.
constexpr float SLOW_SHARE = 0.65f;
constexpr float FAN_TILT = 0.35f;
constexpr int CHIP_ORDER = 6;  // over the balls
}  // namespace

void Debris::burst(glm::vec3 at, float size, Color colour) {
  const GameObject* original = Resources::Load<GameObject>(TEMPLATE);
  if (!original) return;
  GameObject* made = Instantiate(*original, at, glm::quat(1, 0, 0, 0));
  made->transform().setLocalScale({size, size, 1});
  if (auto* debris = made->GetComponent<Debris>()) debris->color = colour;
}

void Debris::Start() {
  Sprite* sprite = Resources::Load<Sprite>(SPRITE);
  for (int i = 0; i < piezas; ++i) {
    GameObject& chip = GameObject::Create("Chip");
    chip.transform().SetParent(&transform(), false);
    auto& renderer = chip.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.color = color;
    renderer.sortingOrder = CHIP_ORDER;
    chips.emplace_back(&renderer);
  }
  Destroy(&gameObject(), vida);
}

glm::vec3 Debris::velocityOf(int piece) const {
  const float angle = TAU * static_cast<float>(piece) / static_cast<float>(piezas) + FAN_TILT;
  const float speed = velocidad * (piece % 2 ? SLOW_SHARE : 1.0f);
  return {std::cos(angle) * speed, std::sin(angle) * speed + velocidad * FAN_TILT, 0};
}

// Laid out afresh from the age each frame: where a chip thrown at its velocity is by now.
void Debris::Update() {
  edad += static_cast<float>(Time::deltaTime());
  const float fade = std::max(0.0f, 1 - edad / vida);
  for (int i = 0; i < static_cast<int>(chips.size()); ++i) {
    SpriteRenderer* chip = chips[i].get();
    if (!chip) continue;
    const glm::vec3 v = velocityOf(i);
    chip->transform().setLocalPosition(v * edad + glm::vec3(0, -gravedad * edad * edad / 2, 0));
    const float turn = glm::radians(giro * edad * (i % 2 ? -1.0f : 1.0f));
    chip->transform().setLocalRotation(glm::angleAxis(turn, glm::vec3(0, 0, 1)));
    chip->color.a = color.a * fade;
  }
}

ZAPT_COMPONENT(Debris, FIELD(color), FIELD(piezas), FIELD(velocidad), FIELD(gravedad), FIELD(vida),
               FIELD(giro));
