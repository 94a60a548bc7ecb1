/*
 * Plays its clip on the change from out of view to in view, by comparing this frame's test with
 * the stored one; leaving the view arms it again.
 */
#include "game/presentation/SoundOnShow.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/render/Camera.hpp"
#include "game/presentation/Sfx.hpp"

using namespace zapt;

// Already in view when the scene starts is not an arrival.
void SoundOnShow::Start() { shown = inView(); }

void SoundOnShow::Update() {
  const bool now = inView();
  if (now && !shown) Sfx::play(clip, volume);
  shown = now;
}

bool SoundOnShow::inView() const {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  // Only the object's position is tested, not its size, and the view's edges count as inside.
  const glm::vec3 at = camera->WorldToViewportPoint(transform().position());
  return at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

ZAPT_COMPONENT(SoundOnShow, FIELD(clip), FIELD(volume));
