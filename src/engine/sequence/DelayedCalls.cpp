/*
 * Queues callbacks with a due time on the game clock and fires them when runDue() is called.
 * Cancelling only marks an entry; runDue() erases marked entries at its end, along with those
 * whose target is gone. Each entry gets an increasing order number, which breaks ties between
 * equal due times and finds the entry again after a callback has changed the list.
 */
#include "engine/sequence/DelayedCalls.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/core/GameTime.hpp"
#include "engine/core/Time.hpp"

namespace zapt {

void DelayedCalls::add(Component& target, std::string key, std::function<void()> call, double delay,
                       double repeatEvery) {
  calls_.push_back(Call{&target, Ref<Component>(&target), std::move(key), std::move(call),
                        Time::time() + std::max(0.0, delay), repeatEvery, nextOrder_++});
}

void DelayedCalls::cancel(const Component& target) {
  for (auto& c : calls_) {
    if (c.target == &target) c.cancelled = true;
  }
}

void DelayedCalls::cancel(const Component& target, const std::string& key) {
  for (auto& c : calls_) {
    if (c.target == &target && c.key == key) c.cancelled = true;
  }
}

bool DelayedCalls::pending(const Component& target, const std::string& key) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.target == &target && c.key == key && !c.cancelled && c.alive;
  });
}

void DelayedCalls::runDue() {
  const double now = Time::time();
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (!calls_[i].cancelled && GameTime::reached(now, calls_[i].due)) due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
    return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].order < calls_[b].order;
  });
  // A call may add or cancel others, so work on copies and look entries up by order.
  std::vector<std::uint64_t> orders;
  for (size_t i : due) orders.push_back(calls_[i].order);
  for (std::uint64_t order : orders) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [order](const Call& c) { return c.order == order; });
    // An earlier callback may have emptied the list with clear(), and a cancel() made there
    // already counts in this pass.
    if (it == calls_.end() || it->cancelled) continue;
    if (!it->alive) {
      it->cancelled = true;
      continue;
    }
    std::function<void()> call = it->call;
    if (it->repeatEvery < 0) {
      // Marked before call() runs, so pending() is already false inside the callback.
      it->cancelled = true;
    } else {
      // Steps from the old due time, not from now, so lateness does not add up: due at 2.0 every
      // 0.5 and run at 2.1, it is next due at 2.5. The minimum keeps a zero interval moving
      // forward.
      it->due += std::max(it->repeatEvery, 1e-6);
    }
    call();
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.alive; });
}

}  // namespace zapt
