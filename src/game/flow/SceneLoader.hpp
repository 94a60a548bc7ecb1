#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

// The loading scene: shows the picture DatosFases names and loads the chosen scene behind it.
// With nothing chosen (the application has just started) it brings up the main menu behind the
// studio logo.
class SceneLoader : public zapt::Component {
 public:
  static constexpr const char* LOGO = "VelmoroGames";
  // The loading image that leaves the scene's own pictures and caption alone.
  static constexpr const char* OWN_IMAGES = "Tutorial";

  // Content fields, public so content can set them. `scene` is rewritten from DatosFases
  // every frame.
  std::string scene;
  zapt::Ref<zapt::Text> loadingText;
  zapt::Ref<zapt::Image> fondo;
  zapt::Ref<zapt::Image> frontal;

  void Start() override;
  void Update() override;

  void ChangeScreenLoader(const std::string& loadScreen);
  zapt::Sequence LoadNewScene();

 private:
  void showLogo();
  void showLoadingImage(const std::string& name);
  // The caption fades in and out every 2 s of game time.
  void pulseCaption();

  bool loadScene = false;
  bool carga = true;
};
