#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/content/EnumNames.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Rect.hpp"

namespace zapt {

class Camera;
class Graphic;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a UI tree. A screen-space canvas covers the window and is drawn over every camera;
// its transform is placed by the UI so that world units on it are screen pixels, scaled from the
// reference resolution the layout was made for. A world-space canvas sits in the scene like any
// object and is seen through a camera.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // The canvas scaler, for screen-space canvases.
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;  // ConstantPixelSize
  glm::vec2 referenceResolution{800, 600};
  // ScaleWithScreenSize: 0 follows the screen's width, 1 its height, in between blends them.
  float matchWidthOrHeight = 0;
  // Later canvases (higher orders) are drawn over earlier ones and take touches first.
  int sortingOrder = 0;
  // The camera that shows a world-space canvas; none means the main camera.
  Ref<Camera> worldCamera;

  bool isRootCanvas() const;
  const Canvas& rootCanvas() const;
  // Screen pixels per canvas unit of a screen-space canvas (1 for world space).
  float screenScale() const;
  // A screen-space root canvas: the whole screen in canvas units, centred on the canvas's origin.
  Rect screenRect() const;
  // A screen-space root canvas drives its own transform: centred on the screen, at the scale.
  // Left as it is while the screen, the scale and the canvas's parents stay as they were.
  void placeOnScreen();
  // Places the canvas and the rect transforms under it from their anchors (those that may stand
  // elsewhere now: see RectTransform::layoutTree). Returns the number of rects under it that it
  // looked at.
  int layout();
  Camera* camera() const;

  // The graphics shown on this canvas, bottom first: depth first, a later sibling over an earlier.
  std::vector<Graphic*> graphics() const;

  // Root canvases of the running scene that are drawn, bottom first.
  static std::vector<Canvas*> drawOrder();
  // The same, with every world-space canvas under every screen-space one, as touches meet them.
  static std::vector<Canvas*> stackingOrder();

 private:
  // What a scale that follows the screen is worked out from.
  struct ScreenShape {
    int width, height;
    glm::vec2 referenceResolution;
    float matchWidthOrHeight;
  };
  struct ScaleOfShape {
    ScreenShape shape;
    float scale;
  };
  // What placing the canvas on the screen is worked out from, besides its own transform.
  struct ScreenPlacement {
    glm::mat4 parentToWorld;
    glm::quat parentRotation;
    int width, height;
    float scale;
  };
  float scaleWithScreen() const;
  static float scaleFor(const ScreenShape& shape);
  ScreenPlacement screenPlacement() const;

  // Every pass of the layout asks for it, and the screen seldom changes.
  mutable std::optional<ScaleOfShape> lastScale_;
  std::optional<ScreenPlacement> placedOnScreen_;
  std::optional<Rect> handedDown_;  // the screen's rectangle as the children were last placed in it
};

}  // namespace zapt

ZAPT_ENUM(zapt::RenderMode, ScreenSpaceOverlay, WorldSpace);
ZAPT_ENUM(zapt::CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize);
