#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace zapt {
class GameObject;
class Text;
}  // namespace zapt

// The main menu's settings: the sound (the same setting the arcade screen's speaker toggles), the
// picture's shake, and on the desktop the fullscreen window. Each button's label says how it stands
// now, read afresh every frame, so a change made anywhere else shows too.
class SettingsPanel : public zapt::Component {
 public:
  zapt::Ref<zapt::Text> sonidoTexto;
  zapt::Ref<zapt::Text> temblorTexto;
  zapt::Ref<zapt::Text> pantallaTexto;
  // Hidden where the game always fills the screen.
  zapt::Ref<zapt::GameObject> pantallaCompleta;

  void Start() override;
  void Update() override;

  void ToggleShake();
  void ToggleFullscreen();

 private:
  static void show(zapt::Text* label, const char* name, bool on);
};
