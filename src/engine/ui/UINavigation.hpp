#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/EngineModule.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {

class Button;
class Engine;

// Menus without a mouse. The arrows (and the pad's D-pad) move a focus between the navigable
// buttons a touch could reach now (on screen, not covered), Return (and the pad's A) presses the
// focused one; Escape (also Android's back key, the pad's B and start) presses the cancel button on
// screen. The first key only shows the focus; a touch puts it away again. Runs after the UI has routed the
// frame's touches.
class UINavigation : public EngineModule {
 public:
  explicit UINavigation(Engine&) {}

  void beginFrame() override;
  void sceneUnloading() override { focus_ = nullptr; }

  Button* focused() const { return focus_.get(); }

  // Where a button stands on screen, when a touch there would reach it.
  static std::optional<glm::vec2> reachableAt(const Button& button);

 private:
  struct Spot {
    Button* button;
    glm::vec2 at;
  };
  static std::vector<Spot> reachable(bool cancel);
  void moveFocus(glm::vec2 direction);
  void focus(Button* button);
  static void pressCancel();

  Ref<Button> focus_;
};

}  // namespace zapt
