/*
 * Moves a button focus by key and presses buttons without a pointer. Each use of the focus first
 * asks whether a touch at the button's centre would hit it, so a hidden, covered or disabled
 * button is neither pressed nor moved from. Candidates are gathered afresh from the scene for
 * every move, and only the focused button is remembered between frames.
 */
#include "engine/ui/UINavigation.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasProjection.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace zapt {

namespace {
// A sideways step counts this much more than a step the way asked, so "down" prefers the button
// below over one far off to the side.
constexpr float SIDEWAYS_WEIGHT = 2;

bool anyDown(std::initializer_list<Key> keys) {
  return std::any_of(keys.begin(), keys.end(), [](Key k) { return Input::GetKeyDown(k); });
}

bool touchBegan() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    if (Input::GetTouch(i).phase == TouchPhase::Began) return true;
  }
  return false;
}
}  // namespace

std::optional<glm::vec2> UINavigation::reachableAt(const Button& button) {
  // The cheap refusals come first; the raycast at the end runs only for a button that is enabled
  // and on screen.
  if (!button.isActiveAndEnabled() || !button.interactable) return std::nullopt;
  const RectTransform* rect = button.GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  const CanvasProjection projection = CanvasProjection::of(rect->canvas());
  if (!projection.valid()) return std::nullopt;
  const auto world = rect->GetWorldCorners();
  // Corners 0 and 2 are opposite, so their midpoint is the centre even when the button is turned.
  const glm::vec2 at = (projection.toScreen(world[0]) + projection.toScreen(world[2])) / 2.0f;
  if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(Screen::width()) ||
      at.y > static_cast<float>(Screen::height()))
    return std::nullopt;
  const Graphic* hit = EventSystem::raycast(at);
  // The hit may be a label or picture inside the button, hence the search upwards; anything
  // belonging to another button or to none means this one is covered.
  if (!hit || hit->gameObject().GetComponentInParent<Button>() != &button) return std::nullopt;
  return at;
}

std::vector<UINavigation::Spot> UINavigation::reachable(bool cancel) {
  std::vector<Spot> spots;
  Scene* scene = Scene::current();
  if (!scene) return spots;
  for (Button* b : scene->componentsOf<Button>()) {
    // The two kinds are picked by separate flags: a cancel button need not be navigable to be
    // found here.
    if (cancel ? !b->cancel : !b->navigable) continue;
    if (const auto at = reachableAt(*b)) spots.push_back({b, *at});
  }
  return spots;
}

void UINavigation::beginFrame() {
  // Before the keys, so an arrow pressed in the same frame as a touch shows the focus anew.
  if (touchBegan()) focus(nullptr);
  if (anyDown({Key::Escape, Key::JoystickB, Key::JoystickStart})) pressCancel();
  const glm::vec2 directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  const Key keys[] = {Key::Up, Key::Down, Key::Left, Key::Right};
  for (int i = 0; i < 4; ++i) {
    // Each arrow is handled by itself: two pressed in one frame make two moves.
    if (Input::GetKeyDown(keys[i])) moveFocus(directions[i]);
  }
  if (!anyDown({Key::Return, Key::Joystick1Button0})) return;
  if (focus_ && reachableAt(*focus_)) {
    focus_->PressByKey();
  } else {
    // Reached only without a reachable focus, so moveFocus picks the first spot and never uses the
    // zero direction.
    moveFocus({0, 0});
  }
}

// Without a reachable focus, the first key only shows one: the first in the scene's order, which is
// how a screen lists its main button first.
void UINavigation::moveFocus(glm::vec2 direction) {
  const std::vector<Spot> spots = reachable(false);
  if (spots.empty()) return;
  const std::optional<glm::vec2> from = focus_ ? reachableAt(*focus_) : std::nullopt;
  if (!from) return focus(spots.front().button);
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Spot& s : spots) {
    const glm::vec2 d = s.at - *from;
    const float along = glm::dot(d, direction);
    // Buttons level with the focus or behind it are out, so at the edge of a menu the focus stays
    // put instead of wrapping round.
    if (s.button == focus_.get() || along <= 0) continue;
    // The cross product is the sideways distance. Going down, a button at offset (0, -100) scores
    // 100, while one at (60, -50) scores 50 + 2 * 60 = 170 and loses despite being nearer.
    const float score = along + SIDEWAYS_WEIGHT * std::abs(d.x * direction.y - d.y * direction.x);
    if (score < bestScore) {
      bestScore = score;
      best = s.button;
    }
  }
  if (best) focus(best);
}

void UINavigation::focus(Button* button) {
  // Without a change the button is not told again.
  if (focus_.get() == button) return;
  if (focus_) focus_->setFocused(false);
  focus_ = button;
  if (button) button->setFocused(true);
}

void UINavigation::pressCancel() {
  const std::vector<Spot> spots = reachable(true);
  // The last listed is drawn over the others, as a message over its screen.
  if (!spots.empty()) spots.back().button->PressByKey();
}

}  // namespace zapt

ZAPT_ENGINE_MODULE(zapt::UINavigation, 61);
