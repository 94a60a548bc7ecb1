/*
 * Adds amounts to a private total, without limits: a negative amount lowers it.
 */
#include "game/score/Score.hpp"

#include "engine/content/ComponentRegistry.hpp"

void Score::addScore(int amount) { score += amount; }

ZAPT_COMPONENT(Score);
