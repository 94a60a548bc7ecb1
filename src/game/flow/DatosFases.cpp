/*
 * Records the chosen scene and picture in class-wide state, then loads the loading scene.
 */
#include "game/flow/DatosFases.hpp"

#include "engine/content/Scenes.hpp"
#include "engine/core/ClassWide.hpp"

void DatosFases::goTo(std::string scene, std::string picture) {
  // Both values are set before the load, so they are ready when the loading scene starts.
  setFase(std::move(scene));
  setLoadScreen(std::move(picture));
  zapt::Scenes::Load(LOADING_SCENE);
}

void DatosFases::chooseLevel(std::string scene, std::string picture) {
  setUseGoButton(true);
  goTo(std::move(scene), std::move(picture));
}

ZAPT_CLASS_WIDE(DatosFases::fase, DatosFases::loadScreen, DatosFases::useGoButton);
