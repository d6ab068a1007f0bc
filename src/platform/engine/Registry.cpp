/*
 * Holds the descriptions of component types and uses them to create, call, dump and reset
 * components by name. Types wait on a pending list and are declared when a lookup first asks for
 * them, or all together when the full list is needed. The codec part converts JSON values into
 * fields and checks handler arguments, throwing on a mismatch.
 */
#include "platform/engine/Registry.h"

#include <algorithm>

#include "platform/core/ProcessState.h"

namespace platform {

const char* ArgKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::Bool: return "a bool";
    case ArgKind::String: return "a string";
  }
  return "?";
}

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(const std::string& n) const {
  for (auto& h : handlers)
    if (h.name == n) return &h;
  return nullptr;
}

namespace codec {

void Fail(const std::string& what) { throw SceneError(what); }

// Translates a string, or the strings directly inside an array; numbers, objects and nested arrays
// pass through unchanged.
nlohmann::json Translate(const nlohmann::json& j, Translator translate) {
  if (j.is_string()) return translate(j.get<std::string>());
  if (!j.is_array()) return j;
  nlohmann::json out = nlohmann::json::array();
  for (const auto& e : j) out.push_back(e.is_string() ? nlohmann::json(translate(e.get<std::string>())) : e);
  return out;
}

std::string PathOf(const GameObject* o) { return o ? o->Path() : std::string(); }
std::string PathOf(const Component* c) { return c && c->Object() ? c->Object()->Path() : std::string(); }

void Codec<SpriteRef>::Set(SpriteRef& f, const nlohmann::json& j, FieldContext& ctx) {
  if (j.is_null()) {
    f = nullptr;
    return;
  }
  if (!j.is_string()) Fail("expects a sprite resource path or null, got " + j.dump());
  const std::string path = j.get<std::string>();
  f = Resources::LoadSprite(path);
  // Outside strict mode a missing sprite leaves the field null and loading goes on.
  if (!f && ctx.StrictResources()) Fail("no sprite at resource path \"" + path + "\"");
}

void Codec<AudioClipRef>::Set(AudioClipRef& f, const nlohmann::json& j, FieldContext& ctx) {
  if (j.is_null()) {
    f = nullptr;
    return;
  }
  if (!j.is_string()) Fail("expects a sound resource path or null, got " + j.dump());
  const std::string path = j.get<std::string>();
  f = Resources::LoadAudioClip(path);
  if (!f && ctx.StrictResources()) Fail("no sound clip at resource path \"" + path + "\"");
}

void Codec<Color>::Set(Color& f, const nlohmann::json& j, FieldContext&) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4) || !std::all_of(j.begin(), j.end(), [](auto& v) { return v.is_number(); }))
    Fail("expects a colour [r, g, b] or [r, g, b, a] with components 0..1, got " + j.dump());
  // Three components mean an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
  f = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

void Codec<Vector2>::Set(Vector2& f, const nlohmann::json& j, FieldContext&) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) Fail("expects [x, y], got " + j.dump());
  f = {j[0].get<float>(), j[1].get<float>()};
}

// The case numbers are positions in the HandlerArg variant, so a change to the order of its
// alternatives must be made here too.
ArgKind KindOf(const HandlerArg& a) {
  switch (a.index()) {
    case 1: return ArgKind::Int;
    case 2: return ArgKind::Float;
    case 3: return ArgKind::Bool;
    case 4: return ArgKind::String;
    default: return ArgKind::None;
  }
}

template <>
int ArgAs<int>(const HandlerArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  // A float passes as an int only when it is whole: 3.0 gives 3, while 2.5 falls through to the
  // throw.
  if (auto* f = std::get_if<float>(&a); f && static_cast<float>(static_cast<int>(*f)) == *f) return static_cast<int>(*f);
  throw std::invalid_argument("expects an int");
}
template <>
float ArgAs<float>(const HandlerArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  // Ints beyond 2^24 may be rounded here: 16777217 becomes 16777216.
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  throw std::invalid_argument("expects a float");
}
template <>
double ArgAs<double>(const HandlerArg& a) {
  // HandlerArg carries no double, so the float rules apply, ints included.
  return ArgAs<float>(a);
}
template <>
bool ArgAs<bool>(const HandlerArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b;
  throw std::invalid_argument("expects true or false");
}
template <>
std::string ArgAs<std::string>(const HandlerArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  throw std::invalid_argument("expects a string");
}

}  // namespace codec

// Built on first use, so static initialisers in other source files can add to it whatever order
// they run in.
std::vector<Registry::PendingType>& Registry::Pending() {
  static std::vector<PendingType> pending;
  return pending;
}

Registry& Registry::Get() {
  static Registry registry;
  return registry;
}

// Declares the first pending type that matches, or simply the first when the predicate is empty,
// and returns false when there is none. One call handles one type, because the declaration may
// itself change the list.
bool Registry::DeclareFirst(const std::function<bool(const PendingType&)>& wanted) {
  auto& pending = Pending();
  const auto it = std::find_if(pending.begin(), pending.end(), [&](const PendingType& p) { return !wanted || wanted(p); });
  if (it == pending.end()) return false;
  // Taken off the list first: a declaration may look up other types, or register more.
  PendingType type = std::move(*it);
  pending.erase(it);
  // Declarations nest: if declaring A looks up B, B runs inside it with its own order. Restoring
  // the outer value lets anything A adds afterwards still get A's order.
  const int outer = declaring_;
  declaring_ = type.order;
  type.declare(*this);
  declaring_ = outer;
  return true;
}

void Registry::DeclareAll() {
  while (DeclareFirst(nullptr)) {
  }
}

TypeInfo& Registry::NewType(const char* name, std::type_index type) {
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  info->order = declaring_;
  // Keeps types_ sorted by registration order even though lookups declare types out of turn: with
  // orders 1 and 3 present, 2 goes between them. Equal orders stay in the order they were added.
  // The entries are held by pointer, so TypeInfo addresses handed out earlier survive the shift.
  const auto at = std::upper_bound(types_.begin(), types_.end(), info->order, [](int order, const auto& t) { return order < t->order; });
  return **types_.insert(at, std::move(info));
}

const std::vector<std::unique_ptr<TypeInfo>>& Registry::Types() const {
  // Callers walk the whole list, so the types no lookup has asked for yet must be declared first.
  // Doing it before returning also keeps the vector from growing for that reason during the walk.
  const_cast<Registry*>(this)->DeclareAll();
  return types_;
}

const TypeInfo* Registry::Find(const std::string& name) const {
  for (auto& t : types_)
    if (t->name == name) return t.get();
  // Declaring changes the registry behind a const lookup, hence the cast. The search then starts
  // again, since the declaration has put the type in types_; its pending entry is already gone, so
  // a declaration that adds no such type is not simply repeated.
  if (const_cast<Registry*>(this)->DeclareFirst([&](const PendingType& p) { return name == p.name; })) return Find(name);
  return nullptr;
}

const TypeInfo* Registry::Find(std::type_index type) const {
  for (auto& t : types_)
    if (t->type == type) return t.get();
  if (const_cast<Registry*>(this)->DeclareFirst([&](const PendingType& p) { return p.type == type; })) return Find(type);
  return nullptr;
}

std::string Registry::NameOf(std::type_index type) const {
  const TypeInfo* t = Find(type);
  return t ? t->name : std::string();
}

// Gives nullptr both for an unknown name and for a type that has no factory, so callers must
// check.
std::unique_ptr<Component> Registry::Create(const std::string& name) const {
  const TypeInfo* t = Find(name);
  if (!t || !t->create) return nullptr;
  auto c = t->create();
  // Set here so that the component knows its type before it is attached; AttachComponent keeps a
  // name that is already there.
  c->typeName_ = t->name;
  return c;
}

// Finds the handler by the component's registered name on each call. Unlike a HandlerBinding call,
// it lets the handler's exceptions reach the caller.
void Registry::Invoke(Component& c, const std::string& handler, const HandlerArg& arg) const {
  const TypeInfo* t = Find(c.TypeName());
  const HandlerInfo* h = t ? t->FindHandler(handler) : nullptr;
  if (!h) throw std::invalid_argument("'" + c.TypeName() + "' has no handler '" + handler + "'");
  h->invoke(c, arg);
}

nlohmann::json Registry::DumpComponent(const Component& c) const {
  nlohmann::json out = nlohmann::json::object();
  if (const TypeInfo* t = Find(c.TypeName()))
    for (auto& f : t->fields) out[f.name] = f.dump(c);
  // A type that declares its own "enabled" field keeps that value in the dump.
  if (!out.contains("enabled")) out["enabled"] = c.Enabled();
  return out;
}

// Statics of all types share one flat object keyed by name, so if two share a name the later
// type's value is the one that stays.
nlohmann::json Registry::DumpStatics() const {
  nlohmann::json out = nlohmann::json::object();
  for (auto& t : Types())
    for (auto& s : t->statics) out[s.name] = s.dump();
  return out;
}

namespace {
// The game's statics go back after the facilities', through the one reset every test fixture calls.
const bool kRegistered = ProcessState::Register(
    "Registry statics", [] { Registry::Get().ResetStatics(); }, ProcessState::Order::Game);
}  // namespace

void Registry::ResetStatics() {
  for (auto& t : Types())
    for (auto& s : t->statics)
      if (s.reset) s.reset();
}

// Lets each field that can refer to objects drop those in the dying set. Components of an
// unregistered type have no known fields and are left alone.
void Registry::ClearReferences(Component& c, const std::unordered_set<const GameObject*>& dying) const {
  const TypeInfo* t = Find(c.TypeName());
  if (!t) return;
  for (auto& f : t->fields)
    if (f.clearRefs) f.clearRefs(c, dying);
}

}  // namespace platform
