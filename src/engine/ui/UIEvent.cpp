/*
 * Keeps the run-time listeners under increasing ids and runs them after the content's calls, both
 * from snapshots taken first.
 */
#include "engine/ui/UIEvent.hpp"

#include <algorithm>

namespace zapt {

ListenerId UIEvent::AddListener(std::function<void()> listener) {
  // Ids are not handed out again after a removal, so a stale one cannot remove a later listener.
  const ListenerId id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

bool UIEvent::RemoveListener(ListenerId id) {
  const auto it =
      std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

void UIEvent::Invoke() const {
  const std::vector<PersistentCall> calls = persistent_;
  const auto listeners = listeners_;
  for (const PersistentCall& call : calls) call.Invoke();
  for (const auto& [id, listener] : listeners) listener();
}

}  // namespace zapt
