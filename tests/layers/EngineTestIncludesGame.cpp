// The engine's tests build on the engine and the headless backend only.
#include "game/balls/Pelota.hpp"
