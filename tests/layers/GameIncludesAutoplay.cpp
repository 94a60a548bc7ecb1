// The bot plays the game from outside; the game never knows it.
#include "autoplay/AutoPlayer.hpp"
