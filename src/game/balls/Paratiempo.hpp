#pragma once
#include "engine/core/Component.hpp"

// A marker of the time-stop family; it does nothing of its own.
class Paratiempo : public zapt::Component {};
