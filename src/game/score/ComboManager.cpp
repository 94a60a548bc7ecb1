/*
 * Turns chained hits into a score multiplier and a short-lived label. The static calls go through
 * Instance, set in Awake, while the chain counter is built in Start, so hits before both get a
 * plain 1. A hit that extends the chain stamps lastComboTime, which Update uses to blank the
 * label.
 */
#include "game/score/ComboManager.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "game/presentation/Sfx.hpp"

using namespace zapt;

float ComboManager::checkCombos() {
  const double now = Time::time();
  // A scene without a started combo manager simply has no chains.
  if (!Instance || !Instance->continuosHit) return 1;
  return Instance->registerHit(now);
}

float ComboManager::registerHit(double now) {
  // evaluate records the hit even when it returns false, so it must run exactly once per hit.
  if (!continuosHit->evaluate(now)) return 1;
  lastComboTime = now;
  showText(continuosHit->message());
  Sfx::play(COMBO_SOUND);
  return bonusCH;
}

void ComboManager::addCounterKill() {
  if (Instance) ++Instance->counterKill;
}

// With nKills at 2, counts 0 to 2 pass and 3 fails; without an instance the answer is false.
bool ComboManager::checkCounterKills(int nKills) { return Instance && Instance->counterKill <= nKills; }

void ComboManager::resetCounterKill() {
  if (Instance) Instance->counterKill = 0;
}

void ComboManager::Awake() { Instance = this; }

void ComboManager::Start() {
  comboText = GetComponent<Text>();
  continuosHit = std::make_unique<Combos::ContinuosHit>(intervalTimeCH);
}

void ComboManager::Update() {
  // The label can go before the chain does: with the default times, a hit at 11.5 s is blanked
  // after 12.5 s, yet one at 13 s still extends it.
  if (GameTime::after(Time::time() - lastComboTime, comboMessageTime)) showText("");
}

void ComboManager::showText(const std::string& message) {
  if (comboText) comboText->text = message;
}

ZAPT_CLASS_WIDE(ComboManager::Instance);
ZAPT_COMPONENT(ComboManager, FIELD(comboMessageTime), FIELD(intervalTimeCH), FIELD(bonusCH));
