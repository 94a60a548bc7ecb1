#pragma once
#include <string>
#include <vector>

#include "engine/content/ReadContext.hpp"

namespace zapt {

class Component;
struct ComponentType;
class GameObject;
class Scene;
class Transform;

// Builds objects from their content description in two passes: first every object and component
// of the file (so references can point anywhere in it), then the components' fields. The
// descriptions must outlive the reader.
class ObjectReader : public ReadContext {
 public:
  ObjectReader(Scene& into, std::string fileName);

  // Pass one: the object, its components and children (fields not read yet).
  GameObject& build(const Json& description, Transform* parent);
  // The name of a scene file (empty when it has none), checked.
  static std::string sceneName(const Json& sceneDoc, const std::string& file);
  // A scene file: {"name": ..., "objects": [...]}; returns the roots.
  std::vector<GameObject*> buildScene(const Json& sceneDoc);
  // Pass two.
  void resolveFields();

  GameObject* object(const std::string& path) override;
  GameObject* templateObject(const std::string& path) override;

 private:
  struct PendingFields {
    Component* component;
    const Json* description;
    std::string objectPath;
  };
  GameObject& place(const Json& description, Transform* parent);
  std::string nameIn(const Json& description, const std::string& fallback);
  void readHeader(const Json& description, GameObject& object);
  void readTransform(const Json& description, Transform& transform);
  // The registered type a component description names, its fields checked against the type.
  const ComponentType& componentType(const Json& description);
  void readEnabled(const Json& description, const ComponentType& type, Component& component);
  void addComponent(const Json& description, GameObject& object);
  void overrideComponent(const Json& description, GameObject& object);
  void readComponentFields(const PendingFields& pending);

  Scene& into_;
  std::vector<GameObject*> roots_;
  std::vector<PendingFields> pending_;
};

}  // namespace zapt
