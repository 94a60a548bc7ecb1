#pragma once
#include <functional>
#include <string>

#include "engine/content/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

// The arcade screen of the main menu: browses the five stages with the arrows, shows which are
// still locked, and starts a stage, the tutorial, the infinite mode or the credits through the
// loading scene. It also holds the sound toggle, the maker's links, erasing the progress and
// quitting.
class ArcadeMenuScript : public zapt::Component {
 public:
  // The player's progress: the highest stage open (0 before the tutorial, 6 after the last boss).
  static constexpr const char* LEVEL_KEY = "Level";

  // Scene-editor fields.
  zapt::Ref<zapt::Image> image;
  zapt::Ref<zapt::Text> subtexto;
  // What "Level" starts at when the store has none.
  int UnlonkLevels = 0;
  zapt::Ref<zapt::Button> levelButton;
  zapt::Ref<zapt::Button> tutorial;
  zapt::Ref<zapt::Button> mensaje;
  zapt::Ref<zapt::Button> mute;

  void Start() override;

  void changeLevelIzqui();
  void changeLevelDere();
  void changeLevel(int textlevel);

  void LoadTutorial();
  void LoadScene1();
  void LoadScene2();
  void LoadScene3();
  void LoadScene4();
  void LoadScene5();
  void LoadArcade();
  void LoadCredits();

  void Mute();
  void OpenWeb();
  void OpenPrivacy();
  void OpenFacebook();
  void OpenTwitter();
  void OpenInstagram();
  void RemoveSaves();
  void Quit();
  void RemoveMessage();

  int shownLevel() const { return level; }

 private:
  void showSoundIcon(bool soundOff);
  void bindPlay(void (ArcadeMenuScript::*action)());
  static void loadStage(int stage);
  static void openLink(const char* name);

  int level = 1;
  int maxLevel = 5;
  // Channels above 1, as the icon has always been given: drawn plain white.
  zapt::Color encendido{255, 255, 255, 1};
};
