/*
 * Counts physics steps in cont and writes the whole seconds they make to the object's Text, if it
 * has one.
 */
#include "game/balls/tiempoo.hpp"

#include <cstdio>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"

using namespace zapt;

void tiempoo::Start() { tiempo = GetComponent<Text>(); }

void tiempoo::FixedUpdate() {
  ++cont;
  // Integer division drops the part second: step 59 still shows 00, step 60 shows 01.
  if (tiempo) tiempo->text = twoDigits(cont / STEPS_PER_SECOND);
}

std::string tiempoo::twoDigits(std::int32_t value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(value));
  return digits;
}

ZAPT_CLASS_WIDE(tiempoo::seg, tiempoo::tim);
ZAPT_COMPONENT(tiempoo, FIELD(tiempo), FIELD(cont));
