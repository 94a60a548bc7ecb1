#pragma once
#include <glm/vec2.hpp>
#include <map>

#include "engine/core/Ref.hpp"
#include "engine/ui/PointerEvent.hpp"

namespace zapt {

class Component;
class Graphic;
class PointerHandler;

// Routes touches to the UI. A new touch goes to the topmost graphic under it that takes touches
// (later canvases over earlier ones, screen space over world space, later siblings over earlier);
// that graphic's nearest handler at or above it, if any, owns the touch until it ends. A graphic
// without a handler still swallows the touch, as a panel over buttons should.
class EventSystem {
 public:
  void process(const PointerEvent& event);
  // Every touch is let go without a click (the scene is going away).
  void reset() { owners_.clear(); }

  static Graphic* raycast(glm::vec2 screen);
  // Whether a touch at this point would land on the UI.
  static bool IsPointerOverUI(glm::vec2 screen) { return raycast(screen) != nullptr; }

 private:
  static Component* handlerAt(glm::vec2 screen);
  void press(const PointerEvent& event);
  void release(const PointerEvent& event, bool click);

  std::map<int, Ref<Component>> owners_;
};

}  // namespace zapt
