/*
 * Turns pointer events into handler callbacks, with owners_ remembering which component took each
 * pointer. A press looks up the handler under the point and records it; moves and releases then go
 * to that owner without another hit test, except to decide on a click. Owners are held as Ref, so
 * each use first checks that the component still exists.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/KindCast.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"

namespace zapt {

namespace {
PointerHandler* asHandler(Component* c) { return kindCast<PointerHandler>(c); }
}  // namespace

Graphic* EventSystem::raycast(glm::vec2 screen) {
  // Both lists are walked backwards, so the last in order, which lies on top, is met first.
  const std::vector<Canvas*> canvases = Canvas::stackingOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const std::vector<Graphic*> graphics = (*canvas)->graphics();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      const RectTransform* r = (*g)->rectTransform();
      if ((*g)->raycastTarget && r && r->ContainsScreenPoint(screen)) return *g;
    }
  }
  return nullptr;
}

Component* EventSystem::handlerAt(glm::vec2 screen) {
  Graphic* hit = raycast(screen);
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      // A disabled handler is passed over and the search goes on, first among its sibling
      // components and then up the parents.
      if (asHandler(c.get()) && c->isActiveAndEnabled()) return c.get();
    }
  }
  return nullptr;
}

void EventSystem::process(const PointerEvent& event) {
  switch (event.phase) {
    case PointerPhase::Began:
      // A touch that began again without ending first was lost somewhere: let it go.
      release(event, false);
      press(event);
      break;
    case PointerPhase::Moved:
      if (auto it = owners_.find(event.pointerId); it != owners_.end() && it->second) {
        asHandler(it->second.get())->OnDrag(event);
      }
      break;
    case PointerPhase::Stationary:
      break;
    case PointerPhase::Ended:
      release(event, true);
      break;
    case PointerPhase::Canceled:
      release(event, false);
      break;
  }
}

void EventSystem::press(const PointerEvent& event) {
  Component* handler = handlerAt(event.position);
  // Without an owner entry, later moves and the release of this pointer do nothing.
  if (!handler) return;
  owners_[event.pointerId] = handler;
  asHandler(handler)->OnPointerDown(event);
}

void EventSystem::release(const PointerEvent& event, bool click) {
  auto it = owners_.find(event.pointerId);
  if (it == owners_.end()) return;
  Component* owner = it->second.get();
  // The entry goes before the callbacks run, so the pointer is already free while they do.
  owners_.erase(it);
  if (!owner) return;
  asHandler(owner)->OnPointerUp(event);
  // The owner may have been disabled by its own OnPointerUp, so this is asked afterwards. A
  // release over another handler gives no click.
  if (click && owner->isActiveAndEnabled() && handlerAt(event.position) == owner)
    asHandler(owner)->OnPointerClick(event);
}

}  // namespace zapt
