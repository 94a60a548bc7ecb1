#pragma once
#include "engine/core/Component.hpp"

// Marks the helix shot's content; it does nothing itself.
class Helix : public zapt::Component {};
