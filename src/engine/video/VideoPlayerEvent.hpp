#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"

namespace zapt {

class VideoPlayer;

// A notification of a video player, such as loopPointReached. Handlers are methods of components (or
// any Object); one whose owner is gone is skipped. Adding a handler twice calls it twice; removing
// takes one of them away.
class VideoPlayerEvent {
 public:
  template <class T>
  void add(T* owner, void (T::*method)(VideoPlayer&)) {
    handlers_.push_back(
        {owner->lifeToken(), keyOf(owner, method), [owner, method](VideoPlayer& p) { (owner->*method)(p); }});
  }
  template <class T>
  void remove(T* owner, void (T::*method)(VideoPlayer&)) {
    removeKey(keyOf(owner, method));
  }

  void invoke(VideoPlayer& player) const;

 private:
  struct Handler {
    std::weak_ptr<const void> alive;
    std::string key;
    std::function<void(VideoPlayer&)> call;
  };
  template <class T, class M>
  static std::string keyOf(const T* owner, M method) {
    std::string key(reinterpret_cast<const char*>(&owner), sizeof(owner));
    key.append(reinterpret_cast<const char*>(&method), sizeof(method));
    return key;
  }
  void removeKey(const std::string& key);

  std::vector<Handler> handlers_;
};

}  // namespace zapt
