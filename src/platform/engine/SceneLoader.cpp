/*
 * Turns scene JSON into a Scene of game objects and components, refusing malformed input with a
 * SceneError. A load runs in three passes: objects and components are created depth first, then
 * component fields are set, then validators run. Fields wait for the second pass because they may
 * name an object that stands later in the file. The registry's field setters call back into the
 * builder to resolve paths and bind handlers. A throw in any pass destroys the partly built scene,
 * so the caller gets a whole scene or none.
 */
#include "platform/engine/SceneLoader.h"

#include <algorithm>
#include <set>

#include "platform/core/Debug.h"
#include "platform/core/JsonFile.h"
#include "platform/engine/HandlerBinding.h"
#include "platform/engine/RectTransform.h"

namespace platform {
namespace {

using nlohmann::json;

// Limits that keep a damaged scene file from running the loader out of time or memory: objects one
// scene may hold.
constexpr int kMaxObjects = 20000;
// JSON nesting a scene may have (an object level is two: the object and its "children" array). The
// loader walks a scene recursively, so a deeper file is refused before anything else looks at it.
constexpr int kMaxNesting = 200;

// How deeply `root` nests arrays and objects, counted without recursion, up to `limit` + 1.
int NestingDepth(const json& root, int limit) {
  // The root counts as 1, its "objects" array as 2, a root object as 3 and a child of that as 5.
  // Objects at level k thus sit at 2k + 1, and level 100, at 201, is past a limit of 200.
  std::vector<std::pair<const json*, int>> open{{&root, 1}};
  int deepest = 0;
  while (!open.empty()) {
    // Copied, not referenced: the next line removes the entry, and the pushes below may reallocate
    // the vector.
    auto [j, depth] = open.back();
    open.pop_back();
    if (!j->is_structured()) continue;
    deepest = std::max(deepest, depth);
    // Depth grows by one per push, so the first value past the limit lies exactly at limit + 1 and
    // the rest need not be walked.
    if (deepest > limit) return deepest;
    for (const json& child : *j) open.emplace_back(&child, depth + 1);
  }
  return deepest;
}

// --- building ---------------------------------------------------------------------------------

struct PendingComponent {
  // Not owned: the object it was attached to holds it.
  Component* component;
  const TypeInfo* type;
  // A copy without "type", whose keys BuildObject has already matched to settable fields.
  json fields;
  std::string objectPath;
};

// Holds the state of a single load, so each load needs a fresh one. BuildObject throws messages
// that already carry label and path, while the FieldContext methods throw bare ones that
// ApplyFields completes.
class Builder : public FieldContext {
 public:
  Builder(std::string label, const SceneLoader::Options& options) : label_(std::move(label)), options_(options) {}

  std::unique_ptr<Scene> Build(const json& root, int index) {
    if (!root.is_object()) throw SceneError(label_ + ": the file must hold a JSON object");
    if (NestingDepth(root, kMaxNesting) > kMaxNesting)
      throw SceneError(label_ + ": nested more than " + std::to_string(kMaxNesting) + " levels deep");
    for (auto& [key, v] : root.items())
      if (key != "name" && key != "objects") throw SceneError(label_ + ": unknown key \"" + key + "\"");
    // The contains test must come first: root is const, and [] with an absent key is undefined on
    // a const json object.
    if (!root.contains("name") || !root["name"].is_string()) throw SceneError(label_ + ": \"name\" (a string) is required");
    if (!root.contains("objects") || !root["objects"].is_array()) throw SceneError(label_ + ": \"objects\" (an array) is required");
    scene_ = std::make_unique<Scene>(root["name"].get<std::string>(), index);
    for (auto& o : root["objects"]) scene_->AddRoot(BuildObject(o, ""));
    // Starts only when every root is in the scene, since ResolveObject searches the scene's tree.
    // Validators get their own loop, so a check sees the fields of all components set, not just
    // its own.
    for (auto& p : pending_) ApplyFields(p);
    for (auto& p : pending_)
      if (p.type->validate) {
        const std::string problem = p.type->validate(*p.component);
        if (!problem.empty()) throw SceneError(label_ + ": " + p.objectPath + ": " + p.type->name + ": " + problem);
      }
    // scene_ is a member, so returning it without std::move would try to copy a unique_ptr and not
    // compile.
    return std::move(scene_);
  }

  // Never returns null, which lets the codecs use the result unchecked.
  GameObject* ResolveObject(const std::string& path) override {
    GameObject* o = scene_->Find(path);
    if (!o) throw SceneError("no object at path \"" + path + "\"");
    return o;
  }

  bool StrictResources() const override { return options_.strictResources; }

  std::function<void(const HandlerArg&)> BindHandler(const json& b, ArgKind eventArg) override {
    if (!b.is_object()) throw SceneError("a binding must be {\"target\", \"method\", \"arg\"}, got " + b.dump());
    for (auto& [key, v] : b.items())
      if (key != "target" && key != "method" && key != "arg") throw SceneError("binding: unknown key \"" + key + "\"");
    if (!b.contains("target") || !b["target"].is_string()) throw SceneError("binding: \"target\" (an object path) is required");
    if (!b.contains("method") || !b["method"].is_string()) throw SceneError("binding: \"method\" (\"Class.Method\") is required");
    const std::string method = b["method"].get<std::string>();
    GameObject* target = ResolveObject(b["target"].get<std::string>());
    const bool hasArg = b.contains("arg");
    HandlerBinding handler;
    HandlerBinding::Call call;
    // Rethrown as SceneError because the event codec catches only that type to put the binding's
    // index, such as "[1]", in front.
    try {
      handler = HandlerBinding::Find(method);
      call = handler.On(*target);
    } catch (const std::invalid_argument& e) {
      throw SceneError(std::string("binding: ") + e.what());
    }
    // Without "arg" the handler gets what the event passes (a click passes nothing).
    HandlerArg fixed;
    // True when the event's own value is passed on at call time; otherwise `fixed`, settled now,
    // is used for every call.
    bool dynamic = false;
    if (handler.IsSetActive()) {
      // A click passes nothing, so a click binding must state true or false; only an event that
      // passes a bool may leave "arg" out.
      if (hasArg && b["arg"].is_boolean()) fixed = b["arg"].get<bool>();
      else if (!hasArg && eventArg == ArgKind::Bool) dynamic = true;
      else throw SceneError("binding: GameObject.SetActive needs \"arg\": true or false");
    } else if (hasArg) {
      // A given "arg" wins over the event's value: a float event bound with "arg": 2 calls the
      // handler with 2 each time.
      fixed = ArgFromJson(b["arg"], handler.Arg(), method);
    } else if (handler.Arg() == ArgKind::None) {
      // A handler without a parameter fits any event; what the event passes is dropped.
      fixed = {};
    } else if (handler.Arg() == eventArg || (handler.Arg() == ArgKind::Float && eventArg == ArgKind::Int)) {
      // Kinds must match, except that an int event may feed a float handler. The reverse would
      // lose the fraction and is refused below.
      dynamic = true;
    } else {
      throw SceneError("binding: " + method + " takes " + ArgKindName(handler.Arg()) + "; give \"arg\"");
    }
    const bool toFloat = dynamic && handler.Arg() == ArgKind::Float;
    // Everything is captured by value, since the callable outlives this builder and the JSON. With
    // toFloat set, an event's int 3 reaches the handler as 3.0f, the alternative its parameter
    // needs.
    return [call, fixed, dynamic, toFloat](const HandlerArg& eventValue) {
      HandlerArg arg = dynamic ? eventValue : fixed;
      if (toFloat)
        if (auto* i = std::get_if<int>(&arg)) arg = static_cast<float>(*i);
      call(arg);
    };
  }

 private:
  static HandlerArg ArgFromJson(const json& a, ArgKind kind, const std::string& method) {
    // A value of the wrong JSON type leaves the switch for the shared error below. Int refuses
    // 2.0, while Float accepts both 2 and 2.5.
    switch (kind) {
      case ArgKind::Int:
        if (a.is_number_integer()) return a.get<int>();
        break;
      case ArgKind::Float:
        if (a.is_number()) return a.get<float>();
        break;
      case ArgKind::Bool:
        if (a.is_boolean()) return a.get<bool>();
        break;
      case ArgKind::String:
        if (a.is_string()) return a.get<std::string>();
        break;
      case ArgKind::None: throw SceneError("binding: " + method + " takes no argument");
    }
    throw SceneError("binding: " + method + " takes " + ArgKindName(kind) + ", got " + a.dump());
  }

  // Anchors are fractions of the parent's rectangle.
  static Vector2 Anchor(const json& j, const std::string& where) {
    const Vector2 a = Vec2(j, where);
    if (a.x < 0 || a.x > 1 || a.y < 0 || a.y > 1) throw SceneError(where + ": anchors run from 0 to 1, got " + j.dump());
    return a;
  }

  // What a right-to-left layout makes of the rect: "place" mirrors it in its parent, "flip" also
  // draws it mirrored (RectTransform.h).
  static Mirror MirrorMark(const json& j, const std::string& where) {
    // A value that is no string equals none of these and ends in the error too.
    if (j == "none") return Mirror::None;
    if (j == "place") return Mirror::Place;
    if (j == "flip") return Mirror::Flip;
    throw SceneError(where + ": expects \"none\", \"place\" or \"flip\", got " + j.dump());
  }

  static Vector2 Vec2(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
      throw SceneError(where + ": expects [x, y], got " + j.dump());
    return {j[0].get<float>(), j[1].get<float>()};
  }

  std::unique_ptr<GameObject> BuildObject(const json& j, const std::string& parentPath) {
    if (!j.is_object())
      throw SceneError(label_ + ": " + (parentPath.empty() ? "<root>" : parentPath) + ": an object must be a JSON object");
    if (!j.contains("name") || !j["name"].is_string())
      throw SceneError(label_ + ": " + (parentPath.empty() ? "<root>" : parentPath) + ": every object needs a \"name\" string");
    const std::string name = j["name"].get<std::string>();
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const std::string where = label_ + ": " + path;
    // Paths name objects: a "/" in a name, or two siblings of one name, would make one path mean two.
    if (name.find('/') != std::string::npos) throw SceneError(where + ": an object name cannot hold \"/\"");
    // back() is the set for the level being built: names need to differ among siblings only, so
    // "A/Icon" and "B/Icon" can coexist.
    if (!siblingNames_.back().insert(name).second) throw SceneError(where + ": two objects here are named \"" + name + "\"");
    // Counts over the whole scene, not per parent: object 20000 is still built, the next one
    // throws before it is allocated.
    if (++objectsBuilt_ > kMaxObjects) throw SceneError(where + ": more than " + std::to_string(kMaxObjects) + " objects in one scene");
    auto object = std::make_unique<GameObject>(name);
    static const std::set<std::string> kKeys = {"name", "active", "rect", "position", "scale", "components", "children"};
    for (auto& [key, v] : j.items())
      if (!kKeys.count(key)) throw SceneError(where + ": unknown key \"" + key + "\"");
    if (j.contains("active")) {
      if (!j["active"].is_boolean()) throw SceneError(where + ": active: expects true or false");
      object->SetActive(j["active"].get<bool>());
    }
    if (j.contains("rect")) {
      const json& r = j["rect"];
      if (!r.is_object()) throw SceneError(where + ": rect: expects an object");
      auto* rt = object->AddComponent<RectTransform>();
      // nlohmann::json keeps object keys sorted, so "anchor" comes before "anchorMax" and
      // "anchorMin" whatever the file's order. With "anchor": [0, 0] and "anchorMax": [1, 0], the
      // minimum stays [0, 0] and the maximum becomes [1, 0].
      for (auto& [key, v] : r.items()) {
        const std::string w = where + ": rect." + key;
        if (key == "anchorMin") rt->anchorMin = Anchor(v, w);
        else if (key == "anchorMax") rt->anchorMax = Anchor(v, w);
        else if (key == "anchor") rt->anchorMin = rt->anchorMax = Anchor(v, w);
        else if (key == "pivot") rt->pivot = Vec2(v, w);
        else if (key == "size") rt->sizeDelta = Vec2(v, w);
        else if (key == "mirror") rt->mirror = MirrorMark(v, w);
        else if (key == "pos") {
          const Vector2 p = Vec2(v, w);
          object->SetLocalPosition({p.x, p.y, 0});
        } else {
          throw SceneError(where + ": rect: unknown key \"" + key + "\"");
        }
      }
      // Checked after the loop because the two corners may come from separate keys; equal corners
      // are allowed.
      if (rt->anchorMin.x > rt->anchorMax.x || rt->anchorMin.y > rt->anchorMax.y)
        throw SceneError(where + ": rect: anchorMin lies above or right of anchorMax");
    }
    if (j.contains("position")) {
      // Both keys write the local position, so accepting both would let this one silently replace
      // rect.pos.
      if (object->Rect()) throw SceneError(where + ": position: an object with a rect is placed by rect.pos");
      const Vector2 p = Vec2(j["position"], where + ": position");
      object->SetLocalPosition({p.x, p.y, 0});
    }
    if (j.contains("scale")) {
      const Vector2 s = Vec2(j["scale"], where + ": scale");
      // Scenes are flat: z keeps a scale of 1, as positions keep z at 0.
      object->SetLocalScale({s.x, s.y, 1});
    }
    if (j.contains("components")) {
      if (!j["components"].is_array()) throw SceneError(where + ": components: expects an array");
      std::set<std::string> typesSeen;
      for (auto& c : j["components"]) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          throw SceneError(where + ": components: each component needs a \"type\" string");
        const std::string typeName = c["type"].get<std::string>();
        if (typeName == "RectTransform") throw SceneError(where + ": a layout rectangle is given by the object's \"rect\" key");
        const TypeInfo* type = Registry::Get().Find(typeName);
        // A registered type without `create` cannot be default constructed, so a scene cannot hold
        // it and it is reported like an unknown one.
        if (!type || !type->create) throw SceneError(where + ": unknown component type \"" + typeName + "\"");
        if (!typesSeen.insert(typeName).second) throw SceneError(where + ": the component \"" + typeName + "\" is listed twice");
        json fields = c;
        // "type" picks the class and is no field; left in, it would fail the check below.
        fields.erase("type");
        for (auto& [key, v] : fields.items()) {
          const FieldInfo* f = type->FindField(key);
          // Fields declared with State are found but not settable, so naming one fails like a
          // misspelt key. Passing here is what lets ApplyFields use FindField's result without a
          // null test.
          if (!f || !f->settable) throw SceneError(where + ": " + typeName + "." + key + ": no such field");
        }
        auto component = Registry::Get().Create(typeName);
        Component* raw = object->AttachComponent(std::move(component), type->type);
        // Queued before the children are built, so fields are later applied to a parent's
        // components before those of its descendants.
        pending_.push_back({raw, type, std::move(fields), path});
      }
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) throw SceneError(where + ": children: expects an array");
      // Opens a fresh name set for this object's children; the matching pop makes back() the set
      // of this object's own siblings again. A throw in between skips the pop, which does no harm
      // as the whole load is abandoned.
      siblingNames_.emplace_back();
      for (auto& c : j["children"]) object->AddChild(BuildObject(c, path));
      siblingNames_.pop_back();
    }
    return object;
  }

  void ApplyFields(PendingComponent& p) {
    // Fields are set in sorted key order, not file order, so a setter cannot count on the order
    // written in the scene.
    for (auto& [key, v] : p.fields.items()) {
      const FieldInfo* f = p.type->FindField(key);
      try {
        f->set(*p.component, v, *this);
      } catch (const SceneError& e) {
        // A missing target reads like: a.json: Room/Lamp: Lamp.button: no object at path
        // "Room/Switch". This handler must precede the std::exception one, which would also catch
        // a SceneError and label it a bad value.
        throw SceneError(label_ + ": " + p.objectPath + ": " + p.type->name + "." + key + ": " + e.what());
      } catch (const std::exception& e) {
        throw SceneError(label_ + ": " + p.objectPath + ": " + p.type->name + "." + key + ": bad value (" + e.what() + ")");
      }
    }
  }

  std::string label_;
  SceneLoader::Options options_;
  std::unique_ptr<Scene> scene_;
  // In creation order, which is also the order of setting fields and validating.
  std::vector<PendingComponent> pending_;
  int objectsBuilt_ = 0;
  // The names taken at each level being built, the scene's roots first.
  std::vector<std::set<std::string>> siblingNames_{1};
};

}  // namespace

// `label` only opens error messages; LoadFile passes the file path for it.
std::unique_ptr<Scene> SceneLoader::LoadJson(const json& scene, const std::string& label, int index, const Options& options) {
  Builder builder(label, options);
  return builder.Build(scene, index);
}

namespace {

// The file's JSON; throws SceneError when it cannot be read or is no JSON.
json ReadSceneJson(const std::string& file) {
  JsonFile::Result read = JsonFile::Read(file);
  if (read.outcome == JsonFile::Outcome::Unreadable) throw SceneError(file + ": cannot be read");
  if (read.outcome == JsonFile::Outcome::Invalid) throw SceneError(file + ": is not valid JSON");
  return std::move(read.value);
}

}  // namespace

std::unique_ptr<Scene> SceneLoader::LoadFile(const std::string& file, int index, const Options& options) {
  return LoadJson(ReadSceneJson(file), file, index, options);
}

// "scenes" and "Loading" give "scenes/Loading.json".
std::string SceneLoader::SceneFile(const std::string& dir, const std::string& name) { return dir + "/" + name + ".json"; }

// Keeps the order of the file and returns at least one name, since an empty list throws. The
// scenes themselves are not opened here.
std::vector<std::string> SceneLoader::LoadSceneList(const std::string& dir) {
  const std::string file = dir + "/scenes.json";
  const json j = ReadSceneJson(file);
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array() || j["scenes"].empty())
    throw SceneError(file + ": expects {\"scenes\": [\"Loading\", ...]}");
  std::vector<std::string> names;
  for (auto& n : j["scenes"]) {
    if (!n.is_string() || n.get<std::string>().empty()) throw SceneError(file + ": scene names must be non-empty strings");
    names.push_back(n.get<std::string>());
  }
  return names;
}

}  // namespace platform
