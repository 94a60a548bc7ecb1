#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"

namespace zapt {

class Component;

// Delayed calls of a component's method (Invoke, InvokeRepeating), due in game time.
class DelayedCalls {
 public:
  // `key` names the method, so one call can be cancelled or asked about.
  void add(Component& target, std::string key, std::function<void()> call, double delay, double repeatEvery);
  void cancel(const Component& target);
  void cancel(const Component& target, const std::string& key);
  bool pending(const Component& target, const std::string& key) const;
  void clear() { calls_.clear(); }

  // Frame step 4: runs the calls that are due, earliest first.
  void runDue();

 private:
  struct Call {
    Component* target;
    Ref<Component> alive;
    std::string key;
    std::function<void()> call;
    double due;
    double repeatEvery;  // < 0: once
    std::uint64_t order;
    bool cancelled = false;
  };
  std::vector<Call> calls_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace zapt
