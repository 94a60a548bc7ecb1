/*
 * Switches the level between running and paused from one button. DoPauseOrPlay reads the
 * class-wide flag, flips it, and then calls stop or play, which change the time scale, button
 * picture, controls and music but leave the flag as it is. PauseScreen watches that flag, so it
 * has to be flipped along with the rest.
 */
#include "game/flow/Pause.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/ActionRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/flow/ProjectNames.hpp"
#include "game/player/Controller.hpp"

using namespace zapt;

void Pause::Start() {
  // The flag is shared by the whole class and begins as false, which means paused; with true set
  // here, the first press pauses.
  stoped = true;
  // A level is left only through its result board, but should anything leave one while paused,
  // the next level must not start frozen with its flag saying it runs.
  Time::setTimeScale(1);
  puntuacion = GameObject::FindWithTag(tags::PUNTUACION);
}

void Pause::DoPauseOrPlay() {
  if (stoped) {
    stoped = false;
    stop();
  } else {
    stoped = true;
    play();
  }
}

void Pause::stop() {
  showSprite(PLAY_SPRITE);
  Time::setTimeScale(0);
  setControllerEnabled(false);
  if (AudioSource* source = music()) source->Pause();
}

void Pause::play() {
  Time::setTimeScale(1);
  showSprite(PAUSE_SPRITE);
  setControllerEnabled(true);
  if (AudioSource* source = music()) source->Play();
}

void Pause::showSprite(const char* name) {
  if (auto* image = GetComponent<Image>()) image->sprite = Resources::Load<Sprite>(name);
}

void Pause::setControllerEnabled(bool enabled) {
  GameObject* hero = GameObject::FindWithTag(tags::PLAYER);
  if (!hero) return;
  if (auto* controller = hero->GetComponent<Controller>()) controller->setEnabled(enabled);
}

AudioSource* Pause::music() const { return puntuacion ? puntuacion->GetComponent<AudioSource>() : nullptr; }

ZAPT_CLASS_WIDE(Pause::stoped);
ZAPT_COMPONENT(Pause, SHOWN(stoped, running));
ZAPT_ACTIONS(Pause, ACTION(DoPauseOrPlay), ACTION(stop), ACTION(play));
