/*
 * Times an infinite run and, once it is over, fills in the board's time and best-points labels.
 * Until GameLogic reports the end, Update only adds frame time. From then on each frame rewrites
 * both labels and compares the current points with the stored record.
 */
#include "game/score/RecordInfinito.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/Prefs.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/score/Puntuacion.hpp"

using namespace zapt;

std::string RecordInfinito::clockText(float seconds) {
  // Negative times become 0 and fractions are dropped, so 65.9 gives 1:05. There is no hours part:
  // 3600 gives 60:00.
  const long whole = std::lround(std::floor(std::max(0.0f, seconds)));
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

std::string RecordInfinito::timeLabel(float seconds) { return "TIME " + clockText(seconds); }

std::string RecordInfinito::recordLabel(int points) { return "BEST " + Puntuacion::textOf(points); }

void RecordInfinito::Start() {
  tiempo = 0;
  GameObject* startEnd = GameObject::Find(GameLogic::OBJECT_NAME);
  gameLogic = startEnd ? startEnd->GetComponent<GameLogic>() : nullptr;
}

void RecordInfinito::Update() {
  if (!over()) {
    tiempo += static_cast<float>(Time::deltaTime());
    return;
  }
  show(tiempoTexto.get(), timeLabel(tiempo));
  show(recordTexto.get(), recordLabel(keepRecord()));
}

// Without a GameLogic in the scene the run never counts as over: the clock goes on and the labels
// are not filled in.
bool RecordInfinito::over() const { return gameLogic && gameLogic->getIsGameOver(); }

int RecordInfinito::keepRecord() const {
  const int stored = Prefs::GetInt(RECORD_KEY, 0);
  // Runs every frame after the end, but writes only on a higher total: with 40 stored and 55 made,
  // the first call saves 55 and the next finds them equal.
  if (Puntuacion::pntos <= stored) return stored;
  Prefs::SetInt(RECORD_KEY, Puntuacion::pntos);
  return Puntuacion::pntos;
}

void RecordInfinito::show(Text* label, const std::string& text) {
  if (!label) return;
  label->text = text;
  // The label's object may start hidden, so writing the text alone would not be enough to show it.
  label->gameObject().SetActive(true);
}

ZAPT_COMPONENT(RecordInfinito, FIELD(tiempoTexto), FIELD(recordTexto), SHOWN(tiempo, survived));
