#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/ReadContext.hpp"
#include "engine/content/Scenes.hpp"

namespace zapt {

class Engine;

// The pending scene change of the running engine.
class SceneSwitch {
 public:
  explicit SceneSwitch(Engine& engine) : engine_(engine) {}

  void request(const std::string& name);
  std::shared_ptr<AsyncLoad> requestAsync(const std::string& name);
  // End of frame: moves a background load on (read, hold, done), or switches to the requested
  // scene (a done background load's on the frame after the one that made it done).
  void apply();

  // content/scenes/<name>.json; empty for a name that is not a plain scene name. A name longer than
  // the file system allows is a ContentError.
  std::filesystem::path fileOf(const std::string& name) const;

 private:
  struct Pending {
    std::string name;
    std::shared_ptr<AsyncLoad> async;
    std::optional<Json> doc;  // read, waiting for the frame that sees it done
    double requestedAt = 0;   // unscaled time of the request
  };
  std::optional<Json> read(const std::string& name) const;
  // A background load not yet done; one of a scene that does not exist gives way to the stand-in.
  void advanceBackgroundLoad(Pending& p);
  void switchTo(Pending& p);
  // Drops the load of a missing scene and switches to the project's stand-in, if it has one.
  void replaceMissing(std::string name);

  Engine& engine_;
  std::optional<Pending> pending_;
};

}  // namespace zapt
