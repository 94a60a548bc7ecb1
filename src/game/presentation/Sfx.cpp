/*
 * Both play() forms end in PlayOneShot on one shared source, made on the first request and kept in
 * source_ for later ones.
 */
#include "game/presentation/Sfx.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/ClassWide.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

using namespace zapt;

void Sfx::play(const std::string& clip, float volume) { play(Resources::Load<AudioClip>(clip), volume); }

void Sfx::play(AudioClip* clip, float volume) {
  // A null clip is dropped here, before it can cause a source to be made.
  if (!clip) return;
  if (AudioSource* s = source()) s->PlayOneShot(clip, volume);
}

// The source of the scene before goes with it, so a new scene makes its own.
AudioSource* Sfx::source() {
  // With no source and no current scene this returns null, and play() skips the sound.
  if (source_ || !Scene::current()) return source_.get();
  const GameObject* original = Resources::Load<GameObject>(TEMPLATE);
  GameObject* made = original ? Instantiate(*original) : nullptr;
  source_ = made ? made->GetComponent<AudioSource>() : nullptr;
  return source_.get();
}

ZAPT_CLASS_WIDE(Sfx::source_);
