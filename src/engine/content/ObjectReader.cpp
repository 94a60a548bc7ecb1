/*
 * Turns JSON descriptions into GameObjects in a Scene and throws a ContentError at the first thing
 * it rejects. The first pass goes depth first: build creates an object or has place clone a
 * template, sets its header and transform, and queues its components' fields in pending_.
 * resolveFields is the second pass and has to come after build or buildScene, since a field may
 * refer to an object that stands later in the file. objectPath and field follow the reading
 * position all along, so that an error can name the spot.
 */
#include "engine/content/ObjectReader.hpp"

#include <algorithm>
#include <set>

#include "engine/content/Cloner.hpp"
#include "engine/content/ComponentRegistry.hpp"
#include "engine/content/Project.hpp"
#include "engine/content/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace zapt {

namespace {
const std::set<std::string> OBJECT_KEYS = {"name",      "tag",        "layer",   "active",
                                           "transform", "components", "children"};
// A placement may not give a tag, a layer or children, so "active" is all that readHeader can find
// to set on a copy.
const std::set<std::string> PLACEMENT_KEYS = {"template", "name", "active", "transform", "components"};
const std::set<std::string> TRANSFORM_KEYS = {"position", "rotation", "scale"};

// How deep objects nest below a root, counting the children of placed templates.
constexpr int MAX_OBJECT_DEPTH = 32;

// The number of levels above a new child of `parent`: 0 for a null parent (the child is a root), 1
// when the parent is a root, 2 when it is a root's child.
int depthOf(const Transform* parent) {
  int depth = 0;
  for (; parent; parent = parent->parent()) ++depth;
  return depth;
}

// Levels of objects in the tree under `object`, itself included.
int heightOf(const GameObject& object) {
  int height = 0;
  for (const Transform* child : object.transform().children())
    height = std::max(height, heightOf(child->gameObject()));
  // An object without children has height 1, a parent of two such objects 2.
  return height + 1;
}

// A list inside the description itself (json::value would hand back a copy, and the second pass
// keeps pointers into the description).
const Json& listAt(const Json& description, const char* key) {
  // Static because a reference to it is returned. Only a missing key gives this list; a value of
  // the wrong kind comes back as it is, so callers still check is_array.
  static const Json empty = Json::array();
  return description.contains(key) ? description[key] : empty;
}
}  // namespace

ObjectReader::ObjectReader(Scene& into, std::string fileName) : into_(into) { file = std::move(fileName); }

// Throws ContentError directly: being static, it has no reader whose fail it could use.
std::string ObjectReader::sceneName(const Json& sceneDoc, const std::string& file) {
  if (!sceneDoc.is_object())
    throw ContentError(file, "", "", "a scene is {\"name\": ..., \"objects\": [...]}");
  if (!sceneDoc.contains("name")) return {};
  const Json& name = sceneDoc["name"];
  if (!name.is_string())
    throw ContentError(file, "", "name", "expected a string, got " + ContentError::excerpt(name));
  return name.get<std::string>();
}

std::vector<GameObject*> ObjectReader::buildScene(const Json& sceneDoc) {
  objectPath.clear();
  field.clear();
  // Called for its checks alone. Past this line sceneDoc is known to be an object, which the steps
  // below rely on.
  sceneName(sceneDoc, file);
  for (const auto& [key, value] : sceneDoc.items()) {
    if (key != "name" && key != "objects") fail("unknown key \"" + key + "\" in the scene");
  }
  const Json& objects = listAt(sceneDoc, "objects");
  if (!objects.is_array()) fail("\"objects\" must be a list");
  for (const Json& description : objects) build(description, nullptr);
  return roots_;
}

// Recursive: each child comes back through here with this object's transform as its parent. A
// description with "template" goes to place instead. Only objects without a parent enter roots_,
// in file order, and object() later searches that list.
GameObject& ObjectReader::build(const Json& description, Transform* parent) {
  field.clear();
  if (!description.is_object())
    fail("an object must be a JSON object, got " + ContentError::excerpt(description));
  if (description.contains("template")) {
    GameObject& placed = place(description, parent);
    if (!parent) roots_.push_back(&placed);
    return placed;
  }
  objectPath = parent ? parent->gameObject().path() : "";
  // With 31 levels above, the new object is the 32nd and still allowed; with 32 above it is
  // refused. This also bounds the recursion.
  if (depthOf(parent) >= MAX_OBJECT_DEPTH)
    fail("objects nest deeper than " + std::to_string(MAX_OBJECT_DEPTH) + " levels");
  const std::string name = nameIn(description, "GameObject");
  // Created before its keys are checked, so that errors from here on give the object's own path.
  GameObject& object = into_.create(name, parent);
  if (!parent) roots_.push_back(&object);
  objectPath = object.path();
  for (const auto& [key, value] : description.items()) {
    if (!OBJECT_KEYS.count(key)) fail("unknown key \"" + key + "\"");
  }
  readHeader(description, object);
  readTransform(description, object.transform());
  const Json& components = listAt(description, "components");
  if (!components.is_array()) fail("\"components\" must be a list");
  for (const Json& c : components) addComponent(c, object);
  const Json& children = listAt(description, "children");
  if (!children.is_array()) fail("\"children\" must be a list");
  for (const Json& child : children) {
    build(child, &object.transform());
    // The child moved objectPath. Put back, it makes a next child that is not a JSON object show
    // up under this object, not under its sibling.
    objectPath = object.path();
  }
  return object;
}

// Clones the template's tree under `parent`, then applies the placement's own values on top.
// Checks that need no copy come first, so a bad path, a self-placement or too deep a tree fails
// before anything is cloned.
GameObject& ObjectReader::place(const Json& description, Transform* parent) {
  objectPath = parent ? parent->gameObject().path() : "";
  // The empty fallback means "no name given": errors then carry the parent's path until the copy
  // exists.
  const std::string name = nameIn(description, "");
  if (!name.empty()) objectPath = parent ? parent->gameObject().path() + "/" + name : name;
  for (const auto& [key, value] : description.items()) {
    if (!PLACEMENT_KEYS.count(key)) fail("unknown key \"" + key + "\" in a template placement");
  }
  field = "template";
  if (!description["template"].is_string()) fail("\"template\" must be a resource path");
  const std::string path = description["template"].get<std::string>();
  // Asked before templateObject, which would otherwise start to build the same template again,
  // without end. It also catches a detour: A places B, and B places A while A is still being
  // built.
  if (Resources::current().isLoading(path)) fail("the template \"" + path + "\" places itself");
  GameObject* original = templateObject(path);
  if (!original) fail("no template \"" + path + "\" in the resources");
  // The whole copied tree has to fit, not just its root: under a parent with depthOf 30, a
  // template of height 2 makes 32 levels and passes, one of height 3 fails.
  if (depthOf(parent) + heightOf(*original) > MAX_OBJECT_DEPTH) {
    fail("objects nest deeper than " + std::to_string(MAX_OBJECT_DEPTH) + " levels");
  }
  field.clear();
  GameObject& copy = cloneTree(*original, into_, parent);
  // Renamed before the path is taken, so that errors and the queued fields carry the placement's
  // name.
  if (description.contains("name")) copy.setName(name);
  objectPath = copy.path();
  readHeader(description, copy);
  readTransform(description, copy.transform());
  const Json& overrides = listAt(description, "components");
  if (!overrides.is_array()) fail("\"components\" must be a list");
  for (const Json& c : overrides) overrideComponent(c, copy);
  return copy;
}

std::string ObjectReader::nameIn(const Json& description, const std::string& fallback) {
  if (!description.contains("name")) return fallback;
  const Json& name = description["name"];
  field = "name";
  if (!name.is_string()) fail("expected a string, got " + ContentError::excerpt(name));
  field.clear();
  return name.get<std::string>();
}

// Checks tags and layers against Project::current(), so the project has to be bound before objects
// are built; otherwise only the default tags and layer are known. Keys that are absent leave the
// object's value alone.
void ObjectReader::readHeader(const Json& description, GameObject& object) {
  const Project& project = Project::current();
  if (description.contains("tag")) {
    field = "tag";
    const Json& tag = description["tag"];
    if (!tag.is_string() || !project.hasTag(tag.get<std::string>())) {
      fail("unknown tag " + ContentError::excerpt(tag) + " (tags are listed in project.json)");
    }
    object.setTag(tag.get<std::string>());
  }
  if (description.contains("layer")) {
    field = "layer";
    const Json& layer = description["layer"];
    // A value that is not a string takes the same -1 as an unknown name, so both end in the one
    // error below.
    const int index = layer.is_string() ? project.layerIndex(layer.get<std::string>()) : -1;
    if (index < 0)
      fail("unknown layer " + ContentError::excerpt(layer) + " (layers are listed in project.json)");
    object.setLayer(index);
  }
  if (description.contains("active")) {
    field = "active";
    bool active = true;
    FieldCodec<bool>::read(description["active"], active, *this);
    object.SetActive(active);
  }
  field.clear();
}

// Sets only the parts that are given. A placement with just a "position" leaves the copy's
// rotation and scale untouched.
void ObjectReader::readTransform(const Json& description, Transform& transform) {
  if (!description.contains("transform")) return;
  const Json& t = description["transform"];
  field = "transform";
  if (!t.is_object()) fail("expected {\"position\": ..., \"rotation\": ..., \"scale\": ...}");
  for (const auto& [key, value] : t.items()) {
    if (!TRANSFORM_KEYS.count(key)) fail("unknown key \"" + key + "\"");
  }
  glm::vec3 v(0.0f);
  if (t.contains("position")) {
    field = "transform.position";
    FieldCodec<glm::vec3>::read(t["position"], v, *this);
    transform.setLocalPosition(v);
  }
  if (t.contains("rotation")) {
    field = "transform.rotation";
    FieldCodec<glm::vec3>::read(t["rotation"], v, *this);
    transform.setLocalEulerAngles(v);
  }
  if (t.contains("scale")) {
    field = "transform.scale";
    glm::vec3 s(1.0f);
    FieldCodec<glm::vec3>::read(t["scale"], s, *this);
    // A scale of two numbers, such as [2, 3], is for x and y; z is set to 1 whatever the read left
    // in it.
    if (t["scale"].size() == 2) s.z = 1.0f;
    transform.setLocalScale(s);
  }
  field.clear();
}

// Checks every key in the first pass, before the component is created or changed.
// readComponentFields depends on this: it looks the same keys up again without testing for null.
const ComponentType& ObjectReader::componentType(const Json& description) {
  field.clear();
  if (!description.is_object() || !description.contains("type") || !description["type"].is_string()) {
    fail("a component is {\"type\": \"Name\", ...fields}, got " + ContentError::excerpt(description));
  }
  const std::string typeName = description["type"].get<std::string>();
  const ComponentType* type = ComponentRegistry::find(typeName);
  if (!type) fail("unknown component type \"" + typeName + "\"");
  for (const auto& [key, value] : description.items()) {
    if (key == "type" || key == "enabled") continue;
    if (!type->field(key)) {
      field = typeName + "." + key;
      fail("unknown field \"" + key + "\" of " + typeName);
    }
  }
  return *type;
}

// "enabled" belongs to every component rather than to a type's fields, so it is read here at once
// and both key loops skip it.
void ObjectReader::readEnabled(const Json& description, const ComponentType& type, Component& component) {
  if (!description.contains("enabled")) return;
  field = type.name + ".enabled";
  bool enabled = true;
  FieldCodec<bool>::read(description["enabled"], enabled, *this);
  component.setEnabled(enabled);
  field.clear();
}

void ObjectReader::addComponent(const Json& description, GameObject& object) {
  const ComponentType& type = componentType(description);
  std::unique_ptr<Component> component = type.create();
  readEnabled(description, type, *component);
  Component& added = object.attach(std::move(component));
  // Keeps a pointer into the description, not a copy, so the JSON must stay alive and in place
  // until resolveFields. The path is stored because objectPath will have moved on by then.
  pending_.push_back({&added, &description, object.path()});
}

// A placement may set fields of the placed root's components; references in them resolve in the
// file that places the template.
void ObjectReader::overrideComponent(const Json& description, GameObject& object) {
  const ComponentType& type = componentType(description);
  Component* component = ComponentRegistry::findOn(object, type.name);
  if (!component) fail("the template has no " + type.name + " component to set");
  readEnabled(description, type, *component);
  // Queued like a new component's fields. If two overrides name the same component, they are read
  // in list order and the later value is set last.
  pending_.push_back({component, &description, object.path()});
}

// Run once every object of the file exists. Templates loaded on the way use a reader of their own,
// so pending_ does not grow during the loop.
void ObjectReader::resolveFields() {
  for (const PendingFields& p : pending_) readComponentFields(p);
  pending_.clear();
}

void ObjectReader::readComponentFields(const PendingFields& p) {
  objectPath = p.objectPath;
  const ComponentType& type = ComponentRegistry::of(*p.component);
  for (const auto& [key, value] : p.description->items()) {
    if (key == "type" || key == "enabled") continue;
    field = type.name + "." + key;
    // The lookup cannot miss, since componentType has already refused unknown keys. The reader
    // passes itself as the context that resolves references and reports errors.
    type.field(key)->read(*p.component, value, *this);
  }
  field.clear();
}

// For "Canvas/PowerUp" the head "Canvas" picks the root and "PowerUp" is looked up below it. Roots
// may share a name: if the rest is not found under one, the next of that name is tried. A path
// without a slash gives the first root so named.
GameObject* ObjectReader::object(const std::string& path) {
  const size_t slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (GameObject* root : roots_) {
    if (root->name() != head) continue;
    if (slash == std::string::npos) return root;
    if (Transform* found = root->transform().Find(path.substr(slash + 1))) return &found->gameObject();
  }
  return nullptr;
}

GameObject* ObjectReader::templateObject(const std::string& path) {
  return Resources::current().loadTemplate(path);
}

}  // namespace zapt
