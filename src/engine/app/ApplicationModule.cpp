#include "engine/app/ApplicationModule.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace zapt {

ApplicationModule::ApplicationModule(Engine& engine) : engine_(engine) {}

void ApplicationModule::setFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  for (GameObject* object : engine_.scene().objects()) {
    // By index: a handler may add components.
    for (size_t i = 0; i < object->components().size(); ++i) {
      Component& c = *object->components()[i];
      if (c.isActiveAndEnabled()) c.OnApplicationFocus(focused);
    }
  }
}

}  // namespace zapt

// No work in the frame: the order only places it after the others.
ZAPT_ENGINE_MODULE(zapt::ApplicationModule, 70);
