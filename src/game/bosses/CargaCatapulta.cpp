/*
 * Weighs the balls on the field and shows on an Image how much of the wave's first weight is gone.
 * The static setMax asks Update to take that first weight, and the static carga lets other classes
 * show, hide or empty the bar.
 */
#include "game/bosses/CargaCatapulta.hpp"

#include <algorithm>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/ui/Image.hpp"

using namespace zapt;

void CargaCatapulta::Start() {
  fill_image = 0;
  carga = &gameObject();
  show(0);
  gameObject().SetActive(false);
  setMax = false;
}

void CargaCatapulta::Update() {
  if (setMax) {
    maxCarga = futureBalls();
    setMax = false;
  }
  // Until a wave has been weighed there is nothing to show a share of.
  fill_image = maxCarga > 0 ? 1 - futureBalls() / maxCarga : 0;
  // A wave weighed at 14 with 7 left fills half; a field heavier than the weighed wave gives a
  // negative share, which show clamps to 0.
  show(fill_image);
}

void CargaCatapulta::show(float fill) const {
  if (auto* image = GetComponent<Image>()) image->setFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void CargaCatapulta::empty() {
  if (!carga) return;
  if (auto* image = carga->GetComponent<Image>()) image->setFillAmount(0);
}

float CargaCatapulta::futureBalls() {
  float weight = 0;
  for (const GameObject* ball : GameObject::FindGameObjectsWithTag("Pelota")) {
    weight += weightOf(ball->transform().localScale().x);
  }
  return weight;
}

float CargaCatapulta::weightOf(float size) {
  if (size >= LARGE_FROM) return WEIGHT_LARGE;
  return size >= MEDIUM_FROM ? WEIGHT_MEDIUM : WEIGHT_SMALL;
}

ZAPT_CLASS_WIDE(CargaCatapulta::carga, CargaCatapulta::setMax);
ZAPT_COMPONENT(CargaCatapulta);
