/*
 * Each frame the icon's alpha is set from the fill of the parent's image. No parent, or a parent
 * without an image, counts as empty and hides it.
 */
#include "game/presentation/CountdownIcon.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Image.hpp"

using namespace zapt;

void CountdownIcon::Update() {
  const Transform* parent = transform().parent();
  const auto* ring = parent ? parent->gameObject().GetComponent<Image>() : nullptr;
  if (auto* icon = GetComponent<Image>()) icon->color.a = ring && ring->fillAmount() > 0 ? 1 : 0;
}

ZAPT_COMPONENT(CountdownIcon);
