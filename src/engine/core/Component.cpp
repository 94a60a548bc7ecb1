/*
 * Forwards a component's requests to its owner object or to the current engine's sequences and
 * delayed calls, passing itself along so that work can be found and stopped by component. The
 * sequence and delayed-call functions therefore throw when no engine is running.
 */
#include "engine/core/Component.hpp"

#include "engine/content/ComponentRegistry.hpp"
#include "engine/core/Engine.hpp"

namespace zapt {

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Set before the owner is told, because componentEnabledChanged() reads the flag to choose
  // between OnEnable and OnDisable. Without an owner only the flag changes, and attach() or wake()
  // acts on it later.
  enabled_ = enabled;
  if (owner_) owner_->componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

bool Component::destroying() const { return destroyPending_ || (owner_ && owner_->destroying()); }

std::string_view Component::typeName() const { return ComponentRegistry::nameOf(*this); }

SequenceId Component::StartSequence(Sequence sequence) {
  return Engine::current().sequences().start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) { Engine::current().sequences().stop(id); }

void Component::StopAllSequences() { Engine::current().sequences().stopAll(*this); }

void Component::addCall(std::string key, std::function<void()> call, double delay, double every) {
  Engine::current().delayedCalls().add(*this, std::move(key), std::move(call), delay, every);
}

void Component::cancelCall(const std::string& key) { Engine::current().delayedCalls().cancel(*this, key); }

bool Component::callPending(const std::string& key) const {
  return Engine::current().delayedCalls().pending(*this, key);
}

void Component::CancelInvoke() { Engine::current().delayedCalls().cancel(*this); }

}  // namespace zapt
