#pragma once
#include "engine/app/AppRequestLog.hpp"
#include "engine/core/EngineModule.hpp"

namespace zapt {

class Engine;

// The application's side of the platform: the backend for URLs and quitting (the request log until a
// runtime sets its own), and the input focus.
class ApplicationModule : public EngineModule {
 public:
  explicit ApplicationModule(Engine& engine);

  // Null goes back to the request log.
  void setBackend(AppBackend* backend) { backend_ = backend; }
  AppBackend& backend() { return backend_ ? *backend_ : requests_; }
  const AppRequestLog& requests() const { return requests_; }

  bool focused() const { return focused_; }
  // A change reaches OnApplicationFocus of every active, enabled component of the running scene.
  void setFocus(bool focused);

 private:
  Engine& engine_;
  AppBackend* backend_ = nullptr;
  AppRequestLog requests_;
  bool focused_ = true;
};

}  // namespace zapt
