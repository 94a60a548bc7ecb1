#include "game/frontend/Mute_audios.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/services/Prefs.hpp"

using namespace zapt;

bool Mute_audios::soundOff() { return Prefs::GetString(MUTE_KEY, "false") == "true"; }

// Already on creation, so a sound that plays on awake from a spawned effect stays quiet too.
void Mute_audios::Awake() { apply(); }

void Mute_audios::Update() { apply(); }

// The source is taken the first time it is there to take.
void Mute_audios::apply() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  if (audioSource) audioSource->setMute(soundOff());
}

ZAPT_COMPONENT(Mute_audios);
