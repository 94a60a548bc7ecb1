/*
 * Keeps the points total and its label, and swaps the level music for the boss's. Adding points
 * only changes the static total and raises isBlinking; the next Update starts the blinking, and
 * StopBlinking clears the flag half a second later. Outside a blink, Update rewrites the label
 * each frame. The same Update watches the track and calls bossEntry near its end.
 */
#include "game/score/Puntuacion.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/flow/ProjectNames.hpp"

using namespace zapt;

namespace {
const glm::vec3 BOSS_ENTRY{-4.3f, 6.0f, -11.82f};
const glm::vec2 BOSS_LAUNCH{-2.0f, 2.0f};
}  // namespace

void Puntuacion::add_puntos(int puntos) {
  pntos += puntos;
  isBlinking = true;
}

void Puntuacion::reset_puntos() { pntos = 0; }

std::string Puntuacion::textOf(int points) { return std::to_string(points); }

void Puntuacion::showText(const std::string& text) {
  if (puntuacion) puntuacion->text = text;
}

void Puntuacion::showPoints() { showText(textOf(pntos)); }

void Puntuacion::Start() {
  puntuacion = GetComponent<Text>();
  lifebar = GameObject::FindWithTag(tags::LIFEBAR);
  if (lifebar) lifebar->SetActive(false);
  if (audioSource) audioSource->Play();
  // The total is static and would otherwise carry over from the previous level.
  pntos = 0;
}

void Puntuacion::Update() {
  if (isBlinking) {
    StartSequence(BlinkText());
    StartSequence(StopBlinking());
  } else {
    showPoints();
  }
  // bossEntry clears boss, so the entry happens once; infinite mode never gets there.
  if (boss && !infinite_mode && trackEnding()) bossEntry();
}

bool Puntuacion::trackEnding() const {
  // The null tests come first, and bossEntry relies on them when it uses audioSource unchecked. A
  // 60 s track counts as ending from 59.9 s.
  return audioSource && audioclip &&
         GameTime::reached(audioSource->time(), audioclip->length() - BOSS_WINDOW);
}

void Puntuacion::bossEntry() {
  if (Boss) {
    GameObject* entered = Instantiate(*Boss, BOSS_ENTRY, glm::quat(1, 0, 0, 0));
    if (auto* body = entered->GetComponent<Rigidbody2D>()) body->setVelocity(BOSS_LAUNCH);
  }
  // This and the music change happen even with no Boss set, so the level moves on to the boss
  // track either way.
  boss = false;
  audioSource->setClip(musicaBoss);
  audioSource->setLoop(true);
  audioSource->Play();
}

Sequence Puntuacion::BlinkText() {
  // The flag is read only once per 0.6 s pass, after the points are back, so a pass that has begun
  // does not end on the blank text.
  while (isBlinking) {
    showText("");
    co_await WaitForSeconds(0.3);
    showPoints();
    co_await WaitForSeconds(0.3);
  }
}

Sequence Puntuacion::StopBlinking() {
  co_await WaitForSeconds(0.5);
  isBlinking = false;
  showPoints();
}

ZAPT_CLASS_WIDE(Puntuacion::puntuacion, Puntuacion::pntos, Puntuacion::lifebar, Puntuacion::isBlinking);
ZAPT_COMPONENT(Puntuacion, FIELD(Boss), FIELD(audioSource), FIELD(audioclip), FIELD(musicaBoss),
               FIELD(infinite_mode));
