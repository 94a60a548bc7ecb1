// The engine knows no game rules.
#include "game/balls/Pelota.hpp"
