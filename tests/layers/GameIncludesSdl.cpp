// The game runs on any backend.
#include "platform/sdl/SdlRunner.hpp"
