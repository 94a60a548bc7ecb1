/*
 * Browses the stages and decides what the play button does for the one on show. The arrows move
 * level and call changeLevel, which compares the stage with the progress kept in Prefs and binds
 * the tutorial, binds the stage, or locks the button. Start seeds that progress before its own
 * changeLevel, because the lock depends on it. Starting a level goes through DatosFases with a
 * scene name and a loading image.
 */
#include "game/frontend/ArcadeMenuScript.hpp"

#include <array>

#include "engine/app/Application.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/ShownField.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/Prefs.hpp"
#include "engine/ui/ActionRegistry.hpp"
#include "game/flow/DatosFases.hpp"
#include "game/flow/SceneLoader.hpp"
#include "game/frontend/Mute_audios.hpp"

using namespace zapt;

namespace {
// This table and STAGE_ACTIONS are indexed by stage number minus 1, so they must keep the same
// order and have as many entries as maxLevel.
constexpr std::array<const char*, 5> STAGE_NAMES{"pipe Valley", "Stinky palace", "battlefield", "oven factor",
                                                 "Final core"};
constexpr std::array<void (ArcadeMenuScript::*)(), 5> STAGE_ACTIONS{
    &ArcadeMenuScript::LoadScene1, &ArcadeMenuScript::LoadScene2, &ArcadeMenuScript::LoadScene3,
    &ArcadeMenuScript::LoadScene4, &ArcadeMenuScript::LoadScene5};

int storedLevel() { return Prefs::GetInt(ArcadeMenuScript::LEVEL_KEY, 0); }

Sprite* iconOf(int stage, const char* suffix = "") {
  return Resources::Load<Sprite>("IconLvl" + std::to_string(stage) + suffix);
}
}  // namespace

void ArcadeMenuScript::Start() {
  if (mensaje) mensaje->gameObject().SetActive(false);
  // The default of -1 tells a missing entry from a stored 0, so existing progress is not
  // overwritten.
  if (Prefs::GetInt(LEVEL_KEY, -1) < 0) Prefs::SetInt(LEVEL_KEY, UnlonkLevels);
  changeLevel(level);
  if (storedLevel() == 0 && tutorial) tutorial->gameObject().SetActive(false);
  showSoundIcon(Mute_audios::soundOff());
}

void ArcadeMenuScript::changeLevelIzqui() {
  if (level > 1) changeLevel(--level);
}

void ArcadeMenuScript::changeLevelDere() {
  if (level < maxLevel) changeLevel(++level);
}

// The icon follows the member level, while the name, lock and action follow textlevel; Start and
// the arrows pass level itself, so the two agree there.
void ArcadeMenuScript::changeLevel(int textlevel) {
  // Keeps textlevel - 1 inside the tables, 0 to 4; a number out of range leaves the display and
  // the button as they were.
  if (textlevel < 1 || textlevel > maxLevel) {
    Log::Write("Tutorial");
    return;
  }
  if (image) image->sprite = iconOf(level);
  if (subtexto) subtexto->text = STAGE_NAMES[static_cast<size_t>(textlevel - 1)];
  const int stored = storedLevel();
  if (image) image->color = encendido;
  if (textlevel == 1 && stored < 1) {
    // Added over whatever is bound already, as the stage picker always has: showing stage 1
    // twice in a row starts the tutorial twice from one press.
    if (levelButton) {
      Ref<ArcadeMenuScript> self(this);
      levelButton->onClick.AddListener([self] {
        if (self) self->LoadTutorial();
      });
    }
  } else if (textlevel == 1 || stored >= textlevel) {
    // With 2 stored, stages 1 and 2 get here and stage 3 falls through to the lock. Stage 1 needs
    // at least 1 stored, since the branch above takes it otherwise.
    bindPlay(STAGE_ACTIONS[static_cast<size_t>(textlevel - 1)]);
  } else {
    if (image) image->sprite = iconOf(level, "Block");
    // A locked stage must drop the listeners, or the button would still start the stage shown
    // before.
    if (levelButton) levelButton->onClick.RemoveAllListeners();
  }
}

void ArcadeMenuScript::bindPlay(void (ArcadeMenuScript::*action)()) {
  if (!levelButton) return;
  // Clearing first leaves one listener, however many stages have been browsed.
  levelButton->onClick.RemoveAllListeners();
  Ref<ArcadeMenuScript> self(this);
  levelButton->onClick.AddListener([self, action] {
    // self is tested at press time, since the listener belongs to the button and not to this
    // object.
    if (self) (self.get()->*action)();
  });
}

void ArcadeMenuScript::LoadTutorial() { DatosFases::chooseLevel("Tutorial", SceneLoader::OWN_IMAGES); }

void ArcadeMenuScript::LoadScene1() { loadStage(1); }
void ArcadeMenuScript::LoadScene2() { loadStage(2); }
void ArcadeMenuScript::LoadScene3() { loadStage(3); }
void ArcadeMenuScript::LoadScene4() { loadStage(4); }
void ArcadeMenuScript::LoadScene5() { loadStage(5); }

void ArcadeMenuScript::loadStage(int stage) {
  DatosFases::chooseLevel("Pantalla" + std::to_string(stage - 1), "LoadLevel" + std::to_string(stage));
}

void ArcadeMenuScript::LoadArcade() {
  // The infinite mode opens with a stored level of 1 or more; before that the message appears and
  // nothing loads.
  if (storedLevel() <= 0) {
    if (mensaje) mensaje->gameObject().SetActive(true);
    return;
  }
  DatosFases::chooseLevel("infinita", "LoadInfinite");
}

void ArcadeMenuScript::LoadCredits() { DatosFases::chooseLevel("Pantalla5", SceneLoader::OWN_IMAGES); }

void ArcadeMenuScript::Mute() {
  const bool soundOff = !Mute_audios::soundOff();
  Prefs::SetString(Mute_audios::MUTE_KEY, soundOff ? "true" : "false");
  showSoundIcon(soundOff);
}

void ArcadeMenuScript::showSoundIcon(bool soundOff) {
  Image* icon = mute ? mute->GetComponent<Image>() : nullptr;
  if (icon) icon->sprite = Resources::Load<Sprite>(soundOff ? "mute" : "sound");
}

void ArcadeMenuScript::OpenWeb() { openLink("web"); }
void ArcadeMenuScript::OpenPrivacy() { openLink("privacy"); }
void ArcadeMenuScript::OpenFacebook() { openLink("facebook"); }
void ArcadeMenuScript::OpenTwitter() { openLink("twitter"); }
void ArcadeMenuScript::OpenInstagram() { openLink("instagram"); }

void ArcadeMenuScript::openLink(const char* name) { Application::OpenURL(Project::current().link(name)); }

void ArcadeMenuScript::RemoveSaves() {
  // Everything in Prefs goes, not just the stage progress: the sound choice and the main menu's
  // MENU_SKIP_KEY entry are kept there too.
  Prefs::DeleteAll();
  Application::Quit();
}

void ArcadeMenuScript::Quit() { Application::Quit(); }

void ArcadeMenuScript::RemoveMessage() {
  if (mensaje) mensaje->gameObject().SetActive(false);
}

ZAPT_COMPONENT(ArcadeMenuScript, FIELD(image), FIELD(subtexto), FIELD(UnlonkLevels), FIELD(levelButton),
               FIELD(tutorial), FIELD(mensaje), FIELD(mute), SHOWN(level, shownLevel));
ZAPT_ACTIONS(ArcadeMenuScript, ACTION(changeLevelIzqui), ACTION(changeLevelDere), ACTION(changeLevel),
             ACTION(LoadTutorial), ACTION(LoadScene1), ACTION(LoadScene2), ACTION(LoadScene3),
             ACTION(LoadScene4), ACTION(LoadScene5), ACTION(LoadArcade), ACTION(LoadCredits), ACTION(Mute),
             ACTION(OpenWeb), ACTION(OpenPrivacy), ACTION(OpenFacebook), ACTION(OpenTwitter),
             ACTION(OpenInstagram), ACTION(RemoveSaves), ACTION(Quit), ACTION(RemoveMessage));
