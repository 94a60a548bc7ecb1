/*
 * Loads the game's real scenes by name and plays them, checking that the objects which the scripts
 * look up by name or tag are there and wired together. Each test starts with load, which leaves
 * the scene active and its starts run. From there the tests cause a defeat, a victory or a key
 * press directly, through statics such as Player::doVictory or calls such as quorlLoses, and wait
 * for the result board. Waits are counted in frames, 60 to the second.
 */
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/content/Scenes.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UINavigation.hpp"
#include "game/balls/DisparoEnemigo.hpp"
#include "game/balls/RandomGenerator.hpp"
#include "game/balls/RandomGeneratorInfinity.hpp"
#include "game/bosses/minion.hpp"
#include "game/flow/DatosFases.hpp"
#include "game/flow/GameLogic.hpp"
#include "game/flow/Pause.hpp"
#include "game/flow/resetLevel.hpp"
#include "game/player/Player.hpp"
#include "game/score/Puntuacion.hpp"
#include "game/score/RecordInfinito.hpp"
#include "support/EngineTest.hpp"

namespace zapt::testing {
namespace {

class LevelScenesTest : public GameTest {
 protected:
  // Returns nothing because ASSERT_EQ can be used only in a void function.
  void load(const std::string& name) {
    Scenes::Load(name);
    tick();  // the switch comes at the end of this frame
    ASSERT_EQ(Scenes::activeName(), name);
    tick();  // and the scene's starts run in the next
  }
  // Found whether active or not.
  static GameObject* anyTagged(const std::string& tag) {
    // The result board is inactive until the end of a stage, so the tests look it up here and keep
    // the pointer.
    for (GameObject* o : Scene::current()->objects()) {
      if (o->CompareTag(tag)) return o;
    }
    return nullptr;
  }
};

class EveryLevelScene : public LevelScenesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryLevelScene, LoadsAndPlaysAFewSecondsWithBallsBetweenItsWalls) {
  load(GetParam());
  EXPECT_NE(Camera::main(), nullptr);
  EXPECT_GE(GameObject::FindGameObjectsWithTag("Pared").size(), 4u);
  // A scene has the arcade spawner or the infinite one, and either will do.
  EXPECT_TRUE(RandomGenerator::Instance || RandomGeneratorInfinity::Instance);
  EXPECT_FALSE(GameObject::FindGameObjectsWithTag("Pelota").empty());
  for (const char* name : {"Vida_1", "Vida_2", "Vida_3", "StartEnd"})
    EXPECT_NE(GameObject::Find(name), nullptr) << name;
  // Over six seconds, time enough for a ball that slips through a wall to get out of the bounds
  // below.
  tick(400);
  for (GameObject* ball : GameObject::FindGameObjectsWithTag("Pelota")) {
    if (ball->GetComponent<DisparoEnemigo>()) continue;  // enemy shots fall on past the floor
    const glm::vec3 at = ball->transform().position();
    EXPECT_TRUE(at.x > -25 && at.x < 22 && at.y > -12 && at.y < 14)
        << ball->name() << " at " << at.x << ", " << at.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryLevelScene,
                         ::testing::Values("TestRange", "Pantalla0", "Pantalla1", "Pantalla2", "Pantalla3",
                                           "Pantalla4", "infinita"));

// What one stage scene must hold. Levels count from 1 while scene names count from 0, so Pantalla0
// is level 1 and leads to 2, and the last stage, Pantalla4, is level 5 and leads to 6.
struct StageCase {
  const char* scene;
  const char* music;
  const char* boss;
  int level, nex_level;
};

class EveryStage : public LevelScenesTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(EveryStage, HoldsEverythingItsHeroAndRefereeLookForAndLeadsOnToTheNext) {
  load(GetParam().scene);
  for (const char* name : {"Quorl", "PowerUp Source", "Quorl Source", "Weapon Source", "Item Source"}) {
    EXPECT_NE(GameObject::Find(name), nullptr) << name;
  }
  EXPECT_EQ(GameObject::FindWithTag("Player"), GameObject::Find("Quorl"));
  GameObject* board = anyTagged("pointsResult");
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->activeSelf());
  // The board carries the way out of the stage, so its level numbers decide which stage a retry or
  // a next leads to.
  auto* exits = board->GetComponent<resetLevel>();
  ASSERT_NE(exits, nullptr);
  EXPECT_EQ(exits->level, GetParam().level);
  EXPECT_EQ(exits->nex_level, GetParam().nex_level);
  GameObject* music = GameObject::FindWithTag("puntuacion");
  ASSERT_NE(music, nullptr);
  auto* source = music->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip()->path(), GetParam().music);
  auto* score = music->GetComponent<Puntuacion>();
  // Both are checked before the name is read, as a scene with its boss left unset would otherwise
  // crash here.
  ASSERT_TRUE(score && score->Boss);
  EXPECT_EQ(score->Boss->name(), GetParam().boss);
  EXPECT_TRUE(Pause::stoped);
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_EQ(Camera::main()->orthographicSize, 13.5f);
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryStage,
                         ::testing::Values(StageCase{"Pantalla0", "music/stage1", "Boss bomba", 1, 2},
                                           StageCase{"Pantalla1", "music/stage2", "Boss fetido", 2, 3},
                                           StageCase{"Pantalla2", "music/stage3", "Boss asedio", 3, 4},
                                           StageCase{"Pantalla3", "music/stage4", "Boss pincho", 4, 5},
                                           StageCase{"Pantalla4", "music/stage5", "Boss central", 5, 6}));

TEST_F(LevelScenesTest, ATimePickUpFallingOnQuorlStopsTheBallsAndRunsTheCountdown) {
  load("Pantalla0");
  GameObject* hero = GameObject::Find("Quorl");
  const glm::vec3 at = hero->transform().position();
  GameObject* tmpl = Resources::Load<GameObject>("Powerup_StopTime");
  ASSERT_NE(tmpl, nullptr);
  // Placed 4 units above the hero at his own x, so that it falls onto him without his moving.
  Ref<GameObject> pickup = Instantiate(*tmpl, {at.x, at.y + 4, -11}, glm::quat(1, 0, 0, 0));
  // The pick-up is destroyed when taken, which empties the Ref and ends the loop; 90 frames is the
  // limit.
  for (int i = 0; i < 90 && pickup; ++i) tick();
  ASSERT_FALSE(pickup);
  const int frozen = Project::current().layerIndex("PelotaDetenida");
  for (GameObject* ball : GameObject::FindGameObjectsWithTag("Pelota")) EXPECT_EQ(ball->layer(), frozen);
  EXPECT_FALSE(RandomGenerator::Instance->status);
  auto* countdown = GameObject::Find("Canvas/StopTimeLeft")->GetComponent<Image>();
  // The countdown has only just begun, so its image must still be nearly full.
  EXPECT_GT(countdown->fillAmount(), 0.8f);
}

TEST_F(LevelScenesTest, LosingTheFirstStageBringsUpTheBoard) {
  load("Pantalla0");
  GameLogic* logic = GameObject::Find("StartEnd")->GetComponent<GameLogic>();
  logic->quorlLoses();
  // The board comes 120 frames after the defeat, and five more leave some margin.
  tick(125);
  GameObject* board = anyTagged("pointsResult");
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->activeInHierarchy());
}

TEST_F(LevelScenesTest, WinningTheFirstStageWalksQuorlPastHisMarkAndBringsUpTheBoard) {
  load("Pantalla0");
  // Raised directly, so the walk off the stage can be tested without a boss fight.
  Player::doVictory = true;
  GameObject* board = anyTagged("pointsResult");
  ASSERT_NE(board, nullptr);
  // The walk has no fixed length here, so the loop waits for the board, for ten seconds at most.
  for (int i = 0; i < 600 && !board->activeInHierarchy(); ++i) tick();
  EXPECT_TRUE(board->activeInHierarchy());
  EXPECT_GT(GameObject::Find("Quorl")->transform().position().x, 18);
}

TEST_F(LevelScenesTest, TheInfiniteModeLoopsItsMusicWithNoBossAndSpawnsBallsThatScore) {
  load("infinita");
  GameObject* hero = GameObject::Find("Quorl");
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->GetComponent<Player>()->infinite_mode);
  GameObject* music = GameObject::FindWithTag("puntuacion");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->GetComponent<Puntuacion>()->infinite_mode);
  auto* source = music->GetComponent<AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop());
  EXPECT_EQ(source->clip()->path(), "music/infinite");
  ASSERT_TRUE(RandomGeneratorInfinity::Instance);
  const RandomGeneratorInfinity& spawner = *RandomGeneratorInfinity::Instance;
  bool scores = false;
  // Walks over the addresses of the four template fields, so each is checked to be set before it
  // is used.
  for (const auto* bola : {&spawner.bola1, &spawner.bola2, &spawner.bola3, &spawner.bola4}) {
    ASSERT_TRUE(*bola);
    EXPECT_NE((*bola)->GetComponent<Rigidbody2D>(), nullptr) << (*bola)->name();
    // One minion among the four is enough, so the results are gathered and checked after the loop.
    scores = scores || (*bola)->GetComponent<minion>();
  }
  EXPECT_TRUE(scores) << "ball hits give no points, so minions come too";
  GameObject* board = anyTagged("pointsResult");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->GetComponent<resetLevel>()->level, resetLevel::INFINITE_LEVEL);
  EXPECT_NE(GameObject::Find("Record")->GetComponent<RecordInfinito>()->tiempoTexto, nullptr);
}

TEST_F(LevelScenesTest, LosingTheInfiniteModeShowsItsRecordAndNeverBringsABoss) {
  load("infinita");
  GameObject* music = GameObject::FindWithTag("puntuacion");
  auto* source = music->GetComponent<AudioSource>();
  // Leaves 0.05 seconds of music, about three frames, so the end of the clip falls within the ten
  // ticks below. Even past it, no object tagged as a boss may appear.
  source->setTime(source->clip()->length() - 0.05f);
  tick(10);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Jefe").empty());
  EXPECT_TRUE(music->GetComponent<Puntuacion>()->boss);
  // These are the points the record label must show at the end as BEST 42.
  Puntuacion::add_puntos(42);
  Player* hero = GameObject::Find("Quorl")->GetComponent<Player>();
  // Three hits use up the hero's three lives, so the defeat comes through the player here and not
  // by calling quorlLoses.
  for (int hit = 0; hit < 3; ++hit) hero->loseOneLife();
  tick(125);
  GameObject* board = anyTagged("pointsResult");
  ASSERT_TRUE(board->activeInHierarchy());
  EXPECT_TRUE(GameLogic::infinite_mode);
  EXPECT_FALSE(RandomGeneratorInfinity::Instance->status);
  // The labels are read after another four seconds, once the board has had time to bring them up.
  tick(240);
  for (const char* label :
       {"ResultBoard/Tabla/PuntosFinales/Tiempo", "ResultBoard/Tabla/PuntosFinales/Record"}) {
    GameObject* shown = GameObject::Find(label);
    ASSERT_NE(shown, nullptr) << label;
    EXPECT_TRUE(shown->activeInHierarchy()) << label;
  }
  EXPECT_EQ(GameObject::Find("ResultBoard/Tabla/PuntosFinales/Record")->GetComponent<Text>()->text,
            "BEST 42");
}

// The board without a mouse: the first key shows the focus on its first button, the arrows move it,
// Return presses the one focused and Escape the way back to the menu.
TEST_F(LevelScenesTest, TheBoardIsPlayedWithTheKeys) {
  load("Pantalla0");
  resetLevel::derrota = true;  // as the hero's losing hit raises it
  GameObject::Find("StartEnd")->GetComponent<GameLogic>()->quorlLoses();
  tick(125 + 240);  // the board is up and has swung in
  // The key is held for one frame and up for the next, so that each tap counts as a new press.
  auto tap = [this](Key key) {
    engine().module<InputModule>()->events().keyDown(key);
    tick();
    engine().module<InputModule>()->events().keyUp(key);
    tick();
  };
  // Gives an empty name when nothing is focused, so a lost focus fails the comparison instead of
  // crashing.
  auto focused = [this] {
    Button* b = engine().module<UINavigation>()->focused();
    return b ? b->gameObject().name() : std::string();
  };
  tap(Key::Right);
  EXPECT_EQ(focused(), "Menu");
  tap(Key::Right);
  EXPECT_EQ(focused(), "Reintentar");
  tap(Key::Right);
  EXPECT_EQ(focused(), "Compartir") << "the next level's button stays hidden after a defeat";
  tap(Key::Left);
  EXPECT_EQ(focused(), "Reintentar");
  tap(Key::Return);
  // A button pressed by key acts after this many frames, so the scene is checked once they have
  // passed.
  tick(Button::KEY_PRESS_FRAMES);
  // The scene to play is kept in DatosFases while the loading screen is the active one, so a retry
  // shows in both.
  EXPECT_EQ(DatosFases::Fase(), "Pantalla0");
  EXPECT_EQ(Scenes::activeName(), "LoadingScreen");
}

TEST_F(LevelScenesTest, EscapeOnTheBoardGoesBackToTheMenu) {
  load("Pantalla0");
  Player::doVictory = true;
  GameObject* board = anyTagged("pointsResult");
  // After a victory the board waits for the hero's walk, so its arrival is awaited and not counted
  // in frames.
  for (int i = 0; i < 600 && !board->activeInHierarchy(); ++i) tick();
  tick(240);
  engine().module<InputModule>()->events().keyDown(Key::Escape);
  // Two frames beyond the button's own delay leave room for the key to be read and the press to
  // act.
  tick(Button::KEY_PRESS_FRAMES + 2);
  EXPECT_EQ(DatosFases::Fase(), "MenuPrincipal");
  EXPECT_EQ(Time::timeScale(), 1) << "the pause button under the board is not what Escape pressed";
}

}  // namespace
}  // namespace zapt::testing
