/*
 * Dresses the loading scene and loads the chosen scene from it. Start fills in the menu and the
 * logo when no choice is waiting in DatosFases. Update then reapplies the picture, copies the
 * scene name and pulses the caption every frame, while the load itself is started once, as a
 * sequence that polls from frame to frame.
 */
#include "game/flow/SceneLoader.hpp"

#include <cmath>

#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/Scenes.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/services/Log.hpp"
#include "game/flow/DatosFases.hpp"

using namespace zapt;

namespace {
// Goes 0 -> 1 -> 0 as t runs over [0, 2], and repeats.
float pingPong(double t) { return static_cast<float>(1.0 - std::abs(std::fmod(t, 2.0) - 1.0)); }
}  // namespace

void SceneLoader::Start() {
  if (DatosFases::loadScreen) return;
  DatosFases::fase = "MenuPrincipal";
  DatosFases::loadScreen = LOGO;
  DatosFases::useGoButton = true;
}

void SceneLoader::Update() {
  loadScene = true;
  ChangeScreenLoader(DatosFases::loadScreen.value_or(""));
  scene = DatosFases::fase.value_or("");
  Log::Write("Cargamos la fase: ");
  Log::Write(scene);
  // carga lets the first frame through and then shuts, so one load runs although Update keeps
  // coming; scene has to be copied before this, since LoadNewScene reads it.
  if (carga) {
    StartSequence(LoadNewScene());
    carga = false;
  }
  if (loadScene) pulseCaption();
}

void SceneLoader::ChangeScreenLoader(const std::string& loadScreen) {
  // Leaving early keeps the scene's own caption, which goes on pulsing; the two branches below
  // clear its text.
  if (loadScreen == OWN_IMAGES) return;
  if (loadScreen == LOGO) {
    showLogo();
  } else {
    showLoadingImage(loadScreen);
  }
}

void SceneLoader::showLogo() {
  if (frontal) {
    frontal->sprite = Resources::Load<Sprite>(LOGO);
    frontal->setEnabled(true);
  }
  if (loadingText) loadingText->text.clear();
  if (fondo) fondo->color = Color::black();
}

void SceneLoader::showLoadingImage(const std::string& name) {
  if (fondo) fondo->sprite = Resources::Load<Sprite>(name);
  if (frontal) frontal->setEnabled(false);
  if (loadingText) loadingText->text.clear();
  if (fondo) fondo->color = Color::white();
}

void SceneLoader::pulseCaption() {
  if (!loadingText) return;
  // Alpha follows game time: 0.5 at 0.5 s, 1 at 1 s, 0.5 again at 1.5 s and 0 at 2 s.
  loadingText->color.a = pingPong(Time::time());
}

Sequence SceneLoader::LoadNewScene() {
  Log::Write("Empezando");
  const auto load = Scenes::LoadAsync(scene);
  while (!load->isDone()) {
    Log::Write("Cargando");
    co_await NextFrame();
  }
  Log::Write("Cargado");
  co_await WaitForSeconds(1);
}

ZAPT_COMPONENT(SceneLoader, FIELD(scene), FIELD(loadingText), FIELD(fondo), FIELD(frontal));
