/*
 * Two constructors fill in the lifetime; the one-argument form leaves the animator reference
 * default-constructed.
 */
#include "game/powerups/Items/Item.hpp"

#include <utility>

#include "engine/anim/Animator.hpp"

namespace Items {

Item::Item(float newLifeTime) : lifeTime(newLifeTime) {}

Item::Item(float newLifeTime, zapt::Ref<zapt::Animator> newAnimator)
    : lifeTime(newLifeTime), animator(std::move(newAnimator)) {}

}  // namespace Items
