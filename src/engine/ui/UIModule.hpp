#pragma once
#include "engine/core/EngineModule.hpp"
#include "engine/ui/EventSystem.hpp"

namespace zapt {

class Engine;

// The UI's part of the frame. At the start of the frame it lays the canvases out and routes the
// frame's touches (so button handlers run before the fixed steps and Update see their effects);
// in the render step it lays them out again, so the frame is drawn with this frame's changes. Each
// pass looks only at the rects that moved since the one before, the trees that hold them and the
// children of rects whose rectangle changed (see RectTransform::layoutTree), so each rect is
// worked out once a frame unless it moves in between, and a pass after which nothing moved looks
// at the canvases and at no rect.
class UIModule : public EngineModule {
 public:
  explicit UIModule(Engine&) {}

  void beginFrame() override;
  void render() override;
  void sceneUnloading() override { events_.reset(); }

  EventSystem& eventSystem() { return events_; }
  // Every active canvas of the running scene, placed from its anchors. Returns the number of
  // rects it looked at.
  static int layoutAll();

 private:
  void routeTouches();

  EventSystem events_;
};

}  // namespace zapt
