#include "engine/ui/UIModule.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"

namespace zapt {

void UIModule::layoutAll() {
  for (Canvas* canvas : Canvas::drawOrder()) canvas->layout();
}

void UIModule::beginFrame() {
  layoutAll();
  routeTouches();
}

void UIModule::render() { layoutAll(); }

void UIModule::routeTouches() { (void)engine_; }

}  // namespace zapt

ZAPT_ENGINE_MODULE(zapt::UIModule, 60);
