/*
 * Samples keyed values and writes them into a scene object. Applying a track finds its target
 * below the given root, blends the value for the given second, and overwrites one part of the
 * position, scale, rotation or colour while keeping the rest. Property names from content are
 * matched through one table.
 */
#include "engine/anim/AnimationTrack.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"

namespace zapt {

namespace {
constexpr std::array<std::pair<const char*, AnimationTrack::Property>, 5> PROPERTY_NAMES{{
    {"position.x", AnimationTrack::Property::PositionX},
    {"position.y", AnimationTrack::Property::PositionY},
    {"scale", AnimationTrack::Property::Scale},
    {"rotation", AnimationTrack::Property::Rotation},
    {"alpha", AnimationTrack::Property::Alpha},
}};

void setAlpha(GameObject& object, float alpha) {
  // A graphic wins when the object has both, so the sprite renderer's alpha then stays as it was.
  if (auto* graphic = object.GetComponent<Graphic>()) {
    graphic->color.a = alpha;
  } else if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
    renderer->color.a = alpha;
  }
}
}  // namespace

bool AnimationTrack::propertyNamed(const std::string& name, Property& out) {
  for (const auto& [known, property] : PROPERTY_NAMES) {
    if (name == known) {
      out = property;
      return true;
    }
  }
  // An unknown name leaves `out` as the caller set it.
  return false;
}

float AnimationTrack::valueAt(double seconds) const {
  if (keys.empty()) return 0;
  if (seconds <= keys.front().time) return keys.front().value;
  const auto after =
      std::find_if(keys.begin(), keys.end(), [seconds](const Key& k) { return k.time > seconds; });
  if (after == keys.end()) return keys.back().value;
  // Seconds lie past the first key here, so the key found is never the first and has one before
  // it. Keys at 0 s (value 0) and 2 s (value 10) give f = 0.25 and a value of 2.5 at 0.5 s.
  const Key& before = *(after - 1);
  const double f = (seconds - before.time) / (after->time - before.time);
  return before.value + static_cast<float>(f) * (after->value - before.value);
}

void AnimationTrack::apply(GameObject& root, double seconds) const {
  Transform* target = path.empty() ? &root.transform() : root.transform().Find(path);
  if (!target) return;
  const float v = valueAt(seconds);
  switch (property) {
    case Property::PositionX:
    case Property::PositionY: {
      glm::vec3 p = target->localPosition();
      p[property == Property::PositionX ? 0 : 1] = v;
      target->setLocalPosition(p);
      break;
    }
    case Property::Scale:
      target->setLocalScale({v, v, target->localScale().z});
      break;
    case Property::Rotation: {
      const glm::vec3 e = target->localEulerAngles();
      target->setLocalEulerAngles({e.x, e.y, v});
      break;
    }
    case Property::Alpha:
      setAlpha(target->gameObject(), v);
      break;
  }
}

}  // namespace zapt
