#include "engine/video/VideoPlayerEvent.hpp"

#include <algorithm>

namespace zapt {

void VideoPlayerEvent::invoke(VideoPlayer& player) const {
  // A copy: a handler may add or remove handlers.
  const std::vector<Handler> handlers = handlers_;
  for (const Handler& h : handlers) {
    if (!h.alive.expired()) h.call(player);
  }
}

void VideoPlayerEvent::removeKey(const std::string& key) {
  auto it =
      std::find_if(handlers_.rbegin(), handlers_.rend(), [&key](const Handler& h) { return h.key == key; });
  if (it != handlers_.rend()) handlers_.erase(std::next(it).base());
}

}  // namespace zapt
