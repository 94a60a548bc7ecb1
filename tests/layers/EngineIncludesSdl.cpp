// The engine draws, plays and reads input through its own interfaces, never SDL's backend.
#include "platform/sdl/SdlRunner.hpp"
