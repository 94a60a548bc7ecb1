#pragma once
#include "engine/core/EngineModule.hpp"
#include "engine/ui/EventSystem.hpp"

namespace zapt {

class Engine;

// The UI's part of the frame. At the start of the frame it lays the canvases out and routes the
// frame's touches (so button handlers run before the fixed steps and Update see their effects);
// in the render step it lays them out again, so the frame is drawn with this frame's changes. Each
// pass places only what changed since the one before (see RectTransform::layoutTree), so a frame in
// which nothing moved costs a walk of the trees and no placing.
class UIModule : public EngineModule {
 public:
  explicit UIModule(Engine&) {}

  void beginFrame() override;
  void render() override;
  void sceneUnloading() override { events_.reset(); }

  EventSystem& eventSystem() { return events_; }
  // Every active canvas of the running scene, placed from its anchors.
  static void layoutAll();

 private:
  void routeTouches();

  EventSystem events_;
};

}  // namespace zapt
