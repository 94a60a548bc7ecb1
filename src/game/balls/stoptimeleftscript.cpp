/*
 * Drains an image's fill from full to empty over a given time and plays a tick as the last whole
 * seconds go by. startTimer launches the sequence, which recomputes the fill from the clock at
 * every step, so uneven waits add no drift.
 */
#include "game/balls/stoptimeleftscript.hpp"

#include <cmath>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/Log.hpp"
#include "engine/ui/Image.hpp"
#include "game/presentation/Sfx.hpp"

using namespace zapt;

void stoptimeleftscript::Start() { applyFill(fill_image); }

void stoptimeleftscript::startTimer(float duration) {
  Log::Write("Start COROUTINE");
  StartSequence(timerThread(duration));
}

Sequence stoptimeleftscript::timerThread(float duration) {
  Log::Write("Comenzamos timer");
  const double start = Time::time();
  const double finish = start + duration;
  // Starting at the full count keeps the first pass silent: with 3 s, the first change is to 2.
  int secondsShown = static_cast<int>(std::ceil(duration));
  while (GameTime::before(Time::time(), finish)) {
    applyFill(static_cast<float>(1 - (Time::time() - start) / duration));
    tick(finish - Time::time(), secondsShown);
    co_await WaitForSeconds(STEP);
  }
  // The last pass stops short of the end, so the remainder is cleared here.
  applyFill(0);
}

void stoptimeleftscript::tick(double left, int& shown) {
  // The small allowance keeps a hair over 2 s from rounding up to 3.
  const int seconds = static_cast<int>(std::ceil(left - GameTime::SAME_INSTANT));
  if (seconds >= shown) return;
  shown = seconds;
  if (seconds <= TICKING_SECONDS) Sfx::play(TICK_SOUND);
}

void stoptimeleftscript::applyFill(float amount) {
  fill_image = amount;
  if (auto* image = GetComponent<Image>()) image->setFillAmount(fill_image);
}

ZAPT_COMPONENT(stoptimeleftscript, SHOWN(fill_image, fillImage));
