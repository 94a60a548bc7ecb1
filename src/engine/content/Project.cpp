/*
 * Reads project.json into a Project and answers questions about its tags, layers, scene lists and
 * links. load starts from the defaults, refuses unknown keys, then overwrites what the file gives,
 * with a ProjectContext turning any problem into an error that names the key. bind makes one
 * project the current one for the rest of the engine; until then current hands out the defaults.
 */
#include "engine/content/Project.hpp"

#include <algorithm>

#include "engine/app/WebAddress.hpp"
#include "engine/content/ContentFile.hpp"
#include "engine/content/FieldCodec.hpp"

namespace zapt {

namespace {
// Not owned: whoever binds a project keeps it alive, and unbinds it with bind(nullptr) before it
// goes.
const Project* bound = nullptr;
const char* const BUILT_IN_TAGS[] = {"Untagged", "MainCamera", "Respawn",
                                     "Finish",   "EditorOnly", "GameController"};

// Lets the field codecs run outside an object file. There are no objects to refer to here, so both
// lookups give null.
class ProjectContext : public ReadContext {
 public:
  explicit ProjectContext(std::string name) { file = std::move(name); }
  GameObject* object(const std::string&) override { return nullptr; }
  GameObject* templateObject(const std::string&) override { return nullptr; }
};

// Leaves ctx.field on the key, so that a check the caller makes afterwards still reports the right
// place. A missing key gives an empty list.
std::vector<std::string> readNames(const Json& doc, const char* key, ProjectContext& ctx) {
  std::vector<std::string> names;
  if (doc.contains(key)) {
    ctx.field = key;
    FieldCodec<std::vector<std::string>>::read(doc[key], names, ctx);
  }
  return names;
}
}  // namespace

Project::Project() : tags_(std::begin(BUILT_IN_TAGS), std::end(BUILT_IN_TAGS)), layers_{"Default"} {}

const Project& Project::current() {
  static const Project defaults;
  return bound ? *bound : defaults;
}

void Project::bind(const Project* project) { bound = project; }

Project Project::load(const std::filesystem::path& file) {
  const Json doc = readContentFile(file);
  ProjectContext ctx(file.string());
  if (!doc.is_object()) ctx.fail("project.json must be a JSON object");
  static const char* const known[] = {"gravity",
                                      "fixedTimestep",
                                      "tags",
                                      "layers",
                                      "ignoreLayerCollisions",
                                      "scenes",
                                      "minBackgroundLoadSeconds",
                                      "sceneWhenMissing",
                                      "links"};
  for (const auto& [key, value] : doc.items()) {
    // A misspelt key is an error here, where it would otherwise leave a default in force
    // unnoticed.
    if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
      ctx.field = key;
      ctx.fail("unknown key");
    }
  }
  Project p;
  if (doc.contains("gravity")) {
    ctx.field = "gravity";
    FieldCodec<glm::vec2>::read(doc["gravity"], p.gravity_, ctx);
  }
  if (doc.contains("fixedTimestep")) {
    ctx.field = "fixedTimestep";
    FieldCodec<double>::read(doc["fixedTimestep"], p.fixedTimestep_, ctx);
    if (p.fixedTimestep_ <= 0) ctx.fail("must be above 0");
  }
  if (doc.contains("minBackgroundLoadSeconds")) {
    ctx.field = "minBackgroundLoadSeconds";
    FieldCodec<double>::read(doc["minBackgroundLoadSeconds"], p.minBackgroundLoadSeconds_, ctx);
    if (p.minBackgroundLoadSeconds_ < 0) ctx.fail("must be 0 or more");
  }
  if (doc.contains("sceneWhenMissing")) {
    ctx.field = "sceneWhenMissing";
    FieldCodec<std::string>::read(doc["sceneWhenMissing"], p.sceneWhenMissing_, ctx);
  }
  // Adds to the built-in tags, which stay valid whatever the file says. Repeats are dropped.
  for (const std::string& tag : readNames(doc, "tags", ctx)) {
    if (!p.hasTag(tag)) p.tags_.push_back(tag);
  }
  // Layer numbers are positions in the list; "" leaves a number unused.
  if (doc.contains("layers")) {
    // Replaces the default list, unlike the tags. ["Default", "", "Player"] makes Default 0 and
    // Player 2, while 1 has no name to find it by.
    p.layers_ = readNames(doc, "layers", ctx);
    if (p.layers_.empty() || p.layers_.size() > MAX_LAYERS) ctx.fail("between 1 and 32 layers");
  }
  // Has to come after "layers", since the names are turned into numbers through p.layers_.
  if (doc.contains("ignoreLayerCollisions")) {
    ctx.field = "ignoreLayerCollisions";
    std::vector<std::vector<std::string>> pairs;
    FieldCodec<decltype(pairs)>::read(doc["ignoreLayerCollisions"], pairs, ctx);
    for (const auto& pair : pairs) {
      // An entry that is not exactly two names gets -1, like an unknown name, and fails below.
      const int a = pair.size() == 2 ? p.layerIndex(pair[0]) : -1;
      const int b = pair.size() == 2 ? p.layerIndex(pair[1]) : -1;
      if (a < 0 || b < 0) ctx.fail("each entry is a pair of layer names");
      // Both orders are set, so layersCollide can be asked either way round. A pair may name one
      // layer twice, which stops that layer from colliding with itself.
      p.ignore_[a][b] = p.ignore_[b][a] = true;
    }
  }
  if (doc.contains("scenes")) {
    ctx.field = "scenes";
    const Json& scenes = doc["scenes"];
    if (!scenes.is_object()) ctx.fail("expected {\"main\": [...], \"classic\": [...]}");
    for (const auto& [key, value] : scenes.items()) {
      if (key != "main" && key != "classic") ctx.fail("unknown scene list \"" + key + "\"");
      ctx.field = "scenes." + key;
      FieldCodec<std::vector<std::string>>::read(value, key == "main" ? p.mainScenes_ : p.classicScenes_,
                                                 ctx);
    }
  }
  if (doc.contains("links")) {
    ctx.field = "links";
    const Json& links = doc["links"];
    if (!links.is_object()) ctx.fail("expected {\"name\": \"https://...\", ...}");
    for (const auto& [name, url] : links.items()) {
      ctx.field = "links." + name;
      if (!url.is_string() || !WebAddress::valid(url.get<std::string>())) {
        ctx.fail("must be an http or https address");
      }
      p.links_[name] = url.get<std::string>();
    }
  }
  return p;
}

const std::string& Project::link(const std::string& name) const {
  // Static, since the method returns a reference that has to outlive the call; layerName does the
  // same.
  static const std::string none;
  const auto it = links_.find(name);
  return it == links_.end() ? none : it->second;
}

bool Project::hasTag(const std::string& tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

int Project::layerIndex(const std::string& name) const {
  // Unused numbers are stored as "", so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  auto it = std::find(layers_.begin(), layers_.end(), name);
  return it == layers_.end() ? -1 : static_cast<int>(it - layers_.begin());
}

const std::string& Project::layerName(int index) const {
  static const std::string none;
  return index >= 0 && index < static_cast<int>(layers_.size()) ? layers_[static_cast<size_t>(index)] : none;
}

bool Project::layersCollide(int a, int b) const {
  // Numbers outside the table count as colliding, which also keeps them from indexing past
  // ignore_.
  if (a < 0 || b < 0 || a >= MAX_LAYERS || b >= MAX_LAYERS) return true;
  return !ignore_[a][b];
}

// The one place that picks the list, so buildIndexOf gives a scene's position in the build chosen
// by useBuild.
const std::vector<std::string>& Project::scenes() const { return classic_ ? classicScenes_ : mainScenes_; }

// Any name other than "classic" selects the main build.
void Project::useBuild(const std::string& build) { classic_ = build == "classic"; }

int Project::buildIndexOf(const std::string& scene) const {
  const auto& list = scenes();
  auto it = std::find(list.begin(), list.end(), scene);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace zapt
