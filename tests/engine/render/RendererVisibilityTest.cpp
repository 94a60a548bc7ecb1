/*
 * Checks when a sprite renderer counts as visible and when its object is told that it left the
 * view. Visibility is judged as a frame is drawn, so a test moves or hides something, runs tick(),
 * and then reads isVisible() and the number of messages counted by the Watcher on the same object.
 * A message marks the change from seen to unseen, not the state of being unseen.
 */
#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RendererVisibility.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/EngineTest.hpp"

namespace zapt {

class Watcher : public Component {
 public:
  int invisible = 0;
  // Lets a test destroy the object from inside the message itself, while the engine is still busy
  // telling renderers.
  bool destroyOnLeave = false;
  void OnBecameInvisible() override {
    ++invisible;
    if (destroyOnLeave) Destroy(&gameObject());
  }
};
ZAPT_COMPONENT(Watcher);

namespace {

// The main camera at the origin shows x in [-8.9, 8.9] and y in [-5, 5].
class RendererVisibilityTest : public testing::EngineTest {
 protected:
  RendererVisibilityTest() {
    Screen::setSize(1280, 720);
    GameObject& cam = make("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.AddComponent<Camera>();
  }

  SpriteRenderer& spriteAt(glm::vec3 position) {
    GameObject& object = make("Shot");
    object.transform().setPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::Load<Sprite>("dot");
    object.AddComponent<Watcher>();
    return renderer;
  }
  static int invisibleCount(SpriteRenderer& r) { return r.GetComponent<Watcher>()->invisible; }
};

TEST_F(RendererVisibilityTest, LeavingTheViewIsToldOnceAndAgainAfterComingBack) {
  SpriteRenderer& r = spriteAt({0, 0, 0});
  EXPECT_FALSE(r.isVisible());  // not judged before a frame is drawn
  tick();
  EXPECT_TRUE(r.isVisible());

  r.transform().setPosition({0, 5.4f, 0});  // the lower half still shows
  tick();
  EXPECT_TRUE(r.isVisible());
  // The sprite is one unit tall, so its lower edge is now at 5.1, just above the view's edge at 5.
  // At 5.4 it was at 4.9 and still inside.
  r.transform().setPosition({0, 5.6f, 0});
  // Three frames out of view still make one message.
  tick(3);
  EXPECT_FALSE(r.isVisible());
  EXPECT_EQ(invisibleCount(r), 1);

  r.transform().setPosition({0, 0, 0});
  tick();
  r.transform().setPosition({-30, 0, 0});
  tick();
  EXPECT_EQ(invisibleCount(r), 2);
}

TEST_F(RendererVisibilityTest, ARendererNeverSeenIsNeverToldItLeft) {
  SpriteRenderer& r = spriteAt({50, 0, 0});
  tick(3);
  EXPECT_FALSE(r.isVisible());
  EXPECT_EQ(invisibleCount(r), 0);
}

TEST_F(RendererVisibilityTest, AnotherCameraKeepsItVisible) {
  GameObject& second = make("Side Camera");
  // This view is centred on x = 100 and does not overlap that of the main camera.
  second.transform().setPosition({100, 0, -10});
  second.AddComponent<Camera>();
  SpriteRenderer& r = spriteAt({0, 0, 0});
  tick();
  // The move happens between two frames, so there is no frame in which neither camera sees the
  // sprite.
  r.transform().setPosition({100, 0, 0});
  tick();
  EXPECT_TRUE(r.isVisible());
  EXPECT_EQ(invisibleCount(r), 0);
  // The sprite stays where it is; losing the last camera that shows it counts as leaving too.
  second.SetActive(false);
  tick();
  EXPECT_EQ(invisibleCount(r), 1);
}

TEST_F(RendererVisibilityTest, HidingTheRendererCountsAsLeaving) {
  SpriteRenderer& r = spriteAt({0, 0, 0});
  tick();
  r.setEnabled(false);
  tick();
  EXPECT_FALSE(r.isVisible());
  EXPECT_EQ(invisibleCount(r), 1);
}

TEST_F(RendererVisibilityTest, AnObjectThatDestroysItselfOnLeavingIsGoneThatFrame) {
  SpriteRenderer& r = spriteAt({0, 0, 0});
  r.GetComponent<Watcher>()->destroyOnLeave = true;
  // The reference reads as null once the object is gone, so it can be asked after the last tick,
  // when r must no longer be used.
  Ref<GameObject> shot(&r.gameObject());
  tick();
  r.transform().setPosition({0, 40, 0});
  tick();
  EXPECT_EQ(shot.get(), nullptr);
}

}  // namespace
}  // namespace zapt
