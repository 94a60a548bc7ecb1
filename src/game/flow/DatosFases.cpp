#include "game/flow/DatosFases.hpp"

#include "engine/core/ClassWide.hpp"

ZAPT_CLASS_WIDE(DatosFases::fase, DatosFases::loadScreen, DatosFases::useGoButton);
