/*
 * Recomputes the camera's viewport from the window size at start and every frame, so a resize
 * needs no event.
 */
#include "game/presentation/ScreenFit.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"

using namespace zapt;

void ScreenFit::Start() {
  cam = GetComponent<Camera>();
  fit();
}

void ScreenFit::Update() { fit(); }

void ScreenFit::fit() {
  // A height of 0 would divide by zero below.
  if (!cam || Screen::height() <= 0) return;
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  cam->viewport = viewportFor(aspect, playfieldAspect);
}

Rect ScreenFit::viewportFor(float screenAspect, float playfield) {
  if (screenAspect >= playfield || playfield <= 0) return Rect{0, 0, 1, 1};
  // A 4:3 window with a 16:9 playfield gives a band of 0.75, starting at y 0.125.
  const float band = screenAspect / playfield;
  return Rect{0, (1 - band) / 2, 1, band};
}

ZAPT_COMPONENT(ScreenFit, FIELD(playfieldAspect));
