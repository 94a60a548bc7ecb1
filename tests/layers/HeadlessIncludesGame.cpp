// A backend runs any game: it sees the engine and itself only.
#include "game/flow/GameLogic.hpp"
