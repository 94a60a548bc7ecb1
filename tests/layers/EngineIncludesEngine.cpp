// The control: the engine reaches its own headers.
#include "engine/core/Engine.hpp"

#include "engine/physics/Rigidbody2D.hpp"
