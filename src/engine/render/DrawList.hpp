#pragma once
#include <vector>

#include "engine/content/Color.hpp"
#include "engine/render/DrawItem.hpp"
#include "engine/render/Rect.hpp"

namespace zapt {

class Camera;
class Canvas;
class SpriteRenderer;

// What one camera draws, into its pixel rectangle after clearing it to its background colour.
struct CameraDraw {
  const Camera* camera = nullptr;
  Rect pixelRect;
  Color backgroundColor;
  // Back to front: the sprites it sees and the world-space canvases it shows, farther first
  // (larger distance along the camera's view), then lower sorting order, then scene order.
  std::vector<DrawItem> items;
};

// Everything the running scene shows this frame, in screen space and in painting order: the
// cameras by depth, then the screen-space canvases over all of them. Collect after the UI's layout
// of the frame (the UI module does it in the render step, before any backend draws).
class DrawList {
 public:
  static DrawList Collect();

  const std::vector<CameraDraw>& cameras() const { return cameras_; }
  // Screen-space canvases, lower sorting order first, each in its hierarchy order.
  const std::vector<DrawItem>& overlay() const { return overlay_; }

 private:
  struct Entry;
  static CameraDraw collectCamera(const Camera& camera, const std::vector<SpriteRenderer*>& renderers,
                                  const std::vector<Canvas*>& worldCanvases);
  static DrawItem spriteItem(const SpriteRenderer& renderer, const Camera& camera);
  static void appendCanvas(const Canvas& canvas, std::vector<DrawItem>& out);
  static void move(DrawItem& item, glm::vec2 offset);

  std::vector<CameraDraw> cameras_;
  std::vector<DrawItem> overlay_;
};

}  // namespace zapt
