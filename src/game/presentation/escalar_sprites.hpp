#pragma once
#include "engine/core/Component.hpp"

// Placed on some sprites by the scene data, where it never acted: the stage backgrounds carry
// `scaler` for that. Kept so those scenes load as they are.
class escalar_sprites : public zapt::Component {};
