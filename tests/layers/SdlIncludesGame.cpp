// A backend runs any game: it sees the engine and itself only.
#include "game/player/Player.hpp"
