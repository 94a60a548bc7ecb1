/*
 * Runs the result board from two class-wide flags. When one is raised, Update starts the matching
 * animation and jingle once, then counts frame time until the smoke and captions are due, and
 * later until the loop takes over and the flag drops. The three button actions lower both flags
 * and hand DatosFases a scene name and a loading image.
 */
#include "game/flow/resetLevel.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/ClassWide.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/ActionRegistry.hpp"
#include "game/flow/DatosFases.hpp"
#include "game/flow/SceneLoader.hpp"
#include "game/presentation/Sfx.hpp"

using namespace zapt;

namespace {
// Scene names count from 0 and images from 1: level 3 gives Pantalla2 with LoadLevel3.
std::string stageScene(int level) { return "Pantalla" + std::to_string(level - 1); }
std::string stageImage(int level) { return "LoadLevel" + std::to_string(level); }

void setActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void resetLevel::Start() {
  tiempo = 0;
  salirHumo = true;
  for (GameObject* caption :
       {derrotaText.get(), NextLevelButton.get(), PunTuacionFinal.get(), victoriaText.get()})
    setActive(caption, false);
  changeAnim = true;
}

void resetLevel::Update() {
  // Defeat is tested first and startBoard lowers changeAnim, so with both flags up the defeat
  // animation and jingle are the ones that start.
  if (derrota && changeAnim) startBoard("derrota", DEFEAT_JINGLE);
  if (victoria && changeAnim) startBoard("victoria", VICTORY_JINGLE);
  if (derrota) playOut(derrota, {derrotaText.get(), PunTuacionFinal.get()}, "LoopDerrota");
  if (victoria)
    playOut(victoria, {victoriaText.get(), PunTuacionFinal.get(), NextLevelButton.get()}, "LoopVictoria");
}

void resetLevel::startBoard(const char* parameter, const char* jingle) {
  if (tablaPuntosAnimator) tablaPuntosAnimator->SetBool(parameter, true);
  Sfx::play(jingle);
  changeAnim = false;
  setActive(CanvasControl.get(), false);
}

void resetLevel::playOut(bool& flag, Captions captions, const char* loopParameter) {
  tiempo += Time::deltaTime();
  // In a 3 s state the captions come in past 2.25 s; salirHumo keeps the smoke from being made
  // again on the frames that follow.
  if (GameTime::after(tiempo, stateLength() - CAPTION_LEAD) && salirHumo) {
    if (Humo) Instantiate(*Humo, Humo->transform().position(), Humo->transform().rotation());
    for (GameObject* caption : captions) setActive(caption, true);
    salirHumo = false;
  }
  if (GameTime::after(tiempo, stateLength())) {
    if (auto* board = GetComponent<Animator>()) board->SetBool(loopParameter, true);
    tiempo = 0;
    // flag refers to the class-wide derrota or victoria, so lowering it ends these calls from
    // Update.
    flag = false;
  }
}

float resetLevel::stateLength() const {
  const auto* board = GetComponent<Animator>();
  return board ? board->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

void resetLevel::GoToMenu() {
  clearFlags();
  DatosFases::goTo("MenuPrincipal", SceneLoader::OWN_IMAGES);
}

void resetLevel::ResetLevel() {
  clearFlags();
  if (level == INFINITE_LEVEL) {
    DatosFases::chooseLevel("infinita", "LoadInfinite");
  } else {
    DatosFases::chooseLevel(stageScene(level), stageImage(level));
  }
}

void resetLevel::NextLevel() {
  clearFlags();
  DatosFases::chooseLevel(stageScene(nex_level),
                          nex_level == CREDITS_LEVEL ? SceneLoader::OWN_IMAGES : stageImage(nex_level));
}

void resetLevel::clearFlags() {
  // Both flags outlive the scene, so one left up would start the next board as soon as it updates.
  derrota = false;
  victoria = false;
}

ZAPT_CLASS_WIDE(resetLevel::derrota, resetLevel::victoria);
ZAPT_COMPONENT(resetLevel, FIELD(tablaPuntosAnimator), FIELD(Humo), FIELD(derrotaText), FIELD(victoriaText),
               FIELD(PunTuacionFinal), FIELD(NextLevelButton), FIELD(CanvasControl), FIELD(level),
               FIELD(nex_level));
ZAPT_ACTIONS(resetLevel, ACTION(GoToMenu), ACTION(ResetLevel), ACTION(NextLevel));
