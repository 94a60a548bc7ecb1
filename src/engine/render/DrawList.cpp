/*
 * Turns the running scene into lists of screen-space items that can be painted in order. Collect()
 * gathers the drawn sprite renderers once, splits the canvases into world-space and overlay ones,
 * then has collectCamera() cull, sort and convert for one camera at a time. Sprites become two
 * textured triangles, while canvases let their graphics append their own items.
 */
#include "engine/render/DrawList.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace zapt {

struct DrawList::Entry {
  float distance;
  int sortingOrder;
  // Position at insertion, used as the last tie-break because std::sort does not keep equal
  // elements in order. Sprites are inserted before canvases, so on a full tie the canvas paints
  // over the sprite.
  size_t sequence;
  // Exactly one of the two pointers is set, and the painting loop branches on it.
  const SpriteRenderer* renderer;  // or
  const Canvas* canvas;
};

DrawList DrawList::Collect() {
  std::vector<SpriteRenderer*> renderers;
  if (Scene* scene = Scene::current()) {
    for (SpriteRenderer* r : scene->componentsOf<SpriteRenderer>()) {
      if (r->drawn()) renderers.push_back(r);
    }
  }
  std::vector<Canvas*> worldCanvases;
  DrawList list;
  for (Canvas* canvas : Canvas::drawOrder()) {
    if (canvas->renderMode == RenderMode::WorldSpace) {
      worldCanvases.push_back(canvas);
    } else {
      appendCanvas(*canvas, list.overlay_);
    }
  }
  for (Camera* camera : Camera::allCameras())
    list.cameras_.push_back(collectCamera(*camera, renderers, worldCanvases));
  return list;
}

CameraDraw DrawList::collectCamera(const Camera& camera, const std::vector<SpriteRenderer*>& renderers,
                                   const std::vector<Canvas*>& worldCanvases) {
  std::vector<Entry> entries;
  for (const SpriteRenderer* r : renderers) {
    if (!camera.sees(r->bounds())) continue;
    const float distance = camera.WorldToViewportPoint(r->transform().position()).z;
    entries.push_back({distance, r->sortingOrder, entries.size(), r, nullptr});
  }
  for (const Canvas* c : worldCanvases) {
    if (c->camera() != &camera) continue;
    const float distance = camera.WorldToViewportPoint(c->transform().position()).z;
    entries.push_back({distance, c->sortingOrder, entries.size(), nullptr, c});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Larger distance paints first: entries of (distance, order) (5, 0), (10, 3) and (5, -1) come
    // out as (10, 3), (5, -1), (5, 0).
    if (a.distance != b.distance) return a.distance > b.distance;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.sequence < b.sequence;
  });
  CameraDraw pass{&camera, camera.pixelRect(), camera.backgroundColor, {}};
  for (const Entry& e : entries) {
    if (e.renderer) {
      pass.items.push_back(spriteItem(*e.renderer, camera));
    } else {
      appendCanvas(*e.canvas, pass.items);
    }
  }
  // Applied once the items are in screen pixels, so culling and sorting above ignore the offset.
  if (camera.drawOffset != glm::vec2(0)) {
    for (DrawItem& item : pass.items) move(item, camera.drawOffset);
  }
  return pass;
}

DrawItem DrawList::spriteItem(const SpriteRenderer& renderer, const Camera& camera) {
  const auto world = renderer.worldCorners();  // image top-left, top-right, bottom-right, bottom-left
  // These fractions run from the bottom-left, so {0, 1} is the top-left; the order has to match
  // worldCorners(). A flip changes the corners' positions, not these coordinates.
  const glm::vec2 uv[4] = {renderer.sprite->uv({0, 1}), renderer.sprite->uv({1, 1}),
                           renderer.sprite->uv({1, 0}), renderer.sprite->uv({0, 0})};
  DrawVertex corner[4];
  for (int i = 0; i < 4; ++i) corner[i] = {glm::vec2(camera.WorldToScreenPoint(world[i])), uv[i]};
  DrawItem item;
  item.kind = DrawItem::Kind::Sprite;
  item.sprite = renderer.sprite;
  item.color = renderer.color;
  // Two triangles sharing the diagonal from top-left to bottom-right.
  item.triangles = {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]};
  return item;
}

void DrawList::move(DrawItem& item, glm::vec2 offset) {
  for (DrawVertex& v : item.triangles) v.position += offset;
  // Text is placed by its rect rather than by triangles, so both are shifted whatever the kind.
  item.rect.x += offset.x;
  item.rect.y += offset.y;
}

void DrawList::appendCanvas(const Canvas& canvas, std::vector<DrawItem>& out) {
  for (const Graphic* g : canvas.graphics()) g->appendDraw(out);
}

}  // namespace zapt
