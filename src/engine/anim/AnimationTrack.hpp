#pragma once
#include <string>
#include <vector>

namespace zapt {

class GameObject;

// One animated value of a state: a property of the state's object or of an object below it, keyed in
// seconds of the state's own play and blended linearly between keys. The first key holds before it,
// the last after it.
class AnimationTrack {
 public:
  enum class Property { PositionX, PositionY, Scale, Rotation, Alpha };
  struct Key {
    double time = 0;
    float value = 0;
  };

  // The object path below the animator's object ("Tabla/Rayos"); empty for the object itself.
  std::string path;
  Property property = Property::PositionX;
  std::vector<Key> keys;  // by rising time

  float valueAt(double seconds) const;
  double endTime() const { return keys.empty() ? 0 : keys.back().time; }
  // Writes the value at `seconds` into the object the path names below `root`. A path that names
  // nothing, or an alpha track on an object without a graphic or sprite renderer, does nothing.
  void apply(GameObject& root, double seconds) const;

  // "position.x", "position.y", "scale" (uniform, x and y), "rotation" (degrees about z), "alpha".
  static bool propertyNamed(const std::string& name, Property& out);
};

}  // namespace zapt
