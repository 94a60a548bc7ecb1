// The control: the game reaches the engine's headers and its own.
#include "engine/core/Engine.hpp"
#include "game/player/Player.hpp"
