#include "game/presentation/ButtonSounds.hpp"

#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "game/presentation/Sfx.hpp"

using namespace zapt;

void ButtonSounds::render() {
  Scene* scene = Scene::current();
  if (!scene) return;
  // Gathered first: the first sound of a scene adds its source, and with it a change to the list.
  std::vector<AudioClip*> sounds;
  for (Button* button : scene->componentsOf<Button>()) {
    if (button->pressSound && button->pressedThisFrame()) sounds.push_back(button->pressSound);
  }
  for (AudioClip* sound : sounds) Sfx::play(sound);
}

ZAPT_ENGINE_MODULE(ButtonSounds, 66);
