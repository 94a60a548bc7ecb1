#include "game/flow/DatosFases.hpp"

#include "engine/content/Scenes.hpp"
#include "engine/core/ClassWide.hpp"

void DatosFases::goTo(std::string fase, std::string loadScreen) {
  setFase(std::move(fase));
  setLoadScreen(std::move(loadScreen));
  zapt::Scenes::Load(LOADING_SCENE);
}

void DatosFases::chooseLevel(std::string fase, std::string loadScreen) {
  setUseGoButton(true);
  goTo(std::move(fase), std::move(loadScreen));
}

ZAPT_CLASS_WIDE(DatosFases::fase, DatosFases::loadScreen, DatosFases::useGoButton);
