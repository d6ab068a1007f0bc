// The behaviour registry: maps type names to what a scene may set on a component (fields), what a
// scene may bind to its events (handlers), and the class's process-wide statics (for the driver's
// dump and for the central reset). Each class declares itself in one place, next to its code:
//
//   class Lamp : public platform::Behaviour {             // Lamp.h
//    public:
//     platform::Button* button = nullptr;
//     static inline int lit = 0;
//     void Toggle();
//     static void Declare(platform::TypeBuilder<Lamp>& t);
//    private:
//     bool on_ = false;
//   };
//
//   void Lamp::Declare(platform::TypeBuilder<Lamp>& t) {   // Lamp.cpp
//     t.Field("button", &Lamp::button);  // settable from a scene, reported in dumps
//     t.State("on", &Lamp::on_);         // reported only
//     t.Handler("Toggle", &Lamp::Toggle);  // bound by a scene as "Lamp.Toggle"
//     t.Static("lit", &Lamp::lit);       // dumped as "Lamp.lit", back to 0 on ProcessState::ResetAll
//   }
//   DRESSUP_REGISTER(Lamp)   // in the .cpp, inside the class's namespace
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform {

// A broken scene file: the message names the file, the object path and the field.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using HandlerArg = std::variant<std::monostate, int, float, bool, std::string>;
enum class ArgKind { None, Int, Float, Bool, String };
const char* ArgKindName(ArgKind k);

// What a field setter may ask of the scene loader.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // An object by path from the scene root; throws SceneError when there is none.
  virtual GameObject* ResolveObject(const std::string& path) = 0;
  // A handler binding {"target","method","arg"} turned into a callable; `eventArg` is what the event
  // passes (None for a click). Throws SceneError for an unknown target, method or argument.
  virtual std::function<void(const HandlerArg&)> BindHandler(const nlohmann::json& binding, ArgKind eventArg) = 0;
  // Resources must exist (content check) or may be missing (running game).
  virtual bool StrictResources() const = 0;
};

struct FieldInfo {
  std::string name;
  bool settable = true;
  std::function<void(Component&, const nlohmann::json&, FieldContext&)> set;
  std::function<nlohmann::json(const Component&)> dump;
  std::function<void(Component&, const std::unordered_set<const GameObject*>&)> clearRefs;
};

struct HandlerInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const HandlerArg&)> invoke;
};

struct StaticInfo {
  std::string name;  // "Class.field"
  std::function<nlohmann::json()> dump;
  std::function<void()> reset;
};

struct TypeInfo {
  std::string name;
  int order = 0;  // its place among the registered types
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
  std::vector<StaticInfo> statics;
  // Checks a component once its scene has been read; returns a problem to report, or "".
  std::function<std::string(const Component&)> validate;

  const FieldInfo* FindField(const std::string& n) const;
  const HandlerInfo* FindHandler(const std::string& n) const;
};

// --- how a field of type F is read from a scene and reported ----------------------------------

// Puts one text a scene gives into the language the player reads. The registry knows no catalogue:
// the class that declares a field of words hands its translator over with it (TypeBuilder::Translated).
using Translator = std::string (*)(const std::string& text);

namespace codec {

[[noreturn]] void Fail(const std::string& what);
// A scene value with its strings (the value itself, or the members of a list) put through `translate`.
nlohmann::json Translate(const nlohmann::json& j, Translator translate);
std::string PathOf(const GameObject* o);
std::string PathOf(const Component* c);

template <class F, class = void>
struct Codec;

template <class F>
struct Codec<F, std::enable_if_t<std::is_integral_v<F> && !std::is_same_v<F, bool>>> {
  static void Set(F& f, const nlohmann::json& j, FieldContext&) {
    if (!j.is_number_integer()) Fail("expects an integer, got " + j.dump());
    f = j.get<F>();
  }
  static nlohmann::json Dump(const F& f) { return f; }
};
template <class F>
struct Codec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static void Set(F& f, const nlohmann::json& j, FieldContext&) {
    if (!j.is_number()) Fail("expects a number, got " + j.dump());
    f = j.get<F>();
  }
  static nlohmann::json Dump(const F& f) { return f; }
};
template <>
struct Codec<bool> {
  static void Set(bool& f, const nlohmann::json& j, FieldContext&) {
    if (!j.is_boolean()) Fail("expects true or false, got " + j.dump());
    f = j.get<bool>();
  }
  static nlohmann::json Dump(const bool& f) { return f; }
};
template <>
struct Codec<std::string> {
  static void Set(std::string& f, const nlohmann::json& j, FieldContext&) {
    if (!j.is_string()) Fail("expects a string, got " + j.dump());
    f = j.get<std::string>();
  }
  static nlohmann::json Dump(const std::string& f) { return f; }
};
template <class F>
struct Codec<F, std::enable_if_t<std::is_enum_v<F>>> {
  static void Set(F& f, const nlohmann::json& j, FieldContext&) {
    if (!j.is_number_integer()) Fail("expects an integer (enumeration value), got " + j.dump());
    f = static_cast<F>(j.get<int>());
  }
  static nlohmann::json Dump(const F& f) { return static_cast<int>(f); }
};
template <>
struct Codec<GameObject*> {
  static void Set(GameObject*& f, const nlohmann::json& j, FieldContext& ctx) {
    if (j.is_null()) {
      f = nullptr;
      return;
    }
    if (!j.is_string()) Fail("expects an object path or null, got " + j.dump());
    f = ctx.ResolveObject(j.get<std::string>());
  }
  static nlohmann::json Dump(GameObject* const& f) { return f ? nlohmann::json(PathOf(f)) : nlohmann::json(nullptr); }
  static void Clear(GameObject*& f, const std::unordered_set<const GameObject*>& dying) {
    if (dying.count(f)) f = nullptr;
  }
};
template <class T>
struct Codec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void Set(T*& f, const nlohmann::json& j, FieldContext& ctx) {
    if (j.is_null()) {
      f = nullptr;
      return;
    }
    if (!j.is_string()) Fail("expects an object path or null, got " + j.dump());
    GameObject* o = ctx.ResolveObject(j.get<std::string>());
    f = o->GetComponent<T>();
    if (!f) Fail("the object '" + j.get<std::string>() + "' has no component of the type this field needs");
  }
  static nlohmann::json Dump(T* const& f) { return f ? nlohmann::json(PathOf(f)) : nlohmann::json(nullptr); }
  static void Clear(T*& f, const std::unordered_set<const GameObject*>& dying) {
    if (f && dying.count(f->Object())) f = nullptr;
  }
};
template <>
struct Codec<SpriteRef> {
  static void Set(SpriteRef& f, const nlohmann::json& j, FieldContext& ctx);
  static nlohmann::json Dump(const SpriteRef& f) { return f ? nlohmann::json(f->path) : nlohmann::json(nullptr); }
};
template <>
struct Codec<AudioClipRef> {
  static void Set(AudioClipRef& f, const nlohmann::json& j, FieldContext& ctx);
  static nlohmann::json Dump(const AudioClipRef& f) { return f ? nlohmann::json(f->path) : nlohmann::json(nullptr); }
};
template <>
struct Codec<Color> {
  static void Set(Color& f, const nlohmann::json& j, FieldContext&);
  static nlohmann::json Dump(const Color& c) { return {c.r, c.g, c.b, c.a}; }
};
template <>
struct Codec<Vector2> {
  static void Set(Vector2& f, const nlohmann::json& j, FieldContext&);
  static nlohmann::json Dump(const Vector2& v) { return {v.x, v.y}; }
};
template <class E>
struct Codec<std::vector<E>> {
  static void Set(std::vector<E>& f, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_array()) Fail("expects an array, got " + j.dump());
    std::vector<E> out(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        Codec<E>::Set(out[i], j[i], ctx);
      } catch (const SceneError& e) {
        Fail("[" + std::to_string(i) + "] " + e.what());
      }
    }
    f = std::move(out);
  }
  static nlohmann::json Dump(const std::vector<E>& f) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& e : f) a.push_back(Codec<E>::Dump(e));
    return a;
  }
  static void Clear(std::vector<E>& f, const std::unordered_set<const GameObject*>& dying) {
    if constexpr (requires(E & e) { Codec<E>::Clear(e, dying); })
      for (auto& e : f) Codec<E>::Clear(e, dying);
  }
};

template <class... A>
ArgKind EventArgKind();

// Scene events: an array of handler bindings.
template <class... A>
struct Codec<Event<A...>> {
  static void Set(Event<A...>& f, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_array()) Fail("expects an array of handler bindings, got " + j.dump());
    for (std::size_t i = 0; i < j.size(); ++i) {
      // The same binding twice would run its handler twice per event.
      for (std::size_t k = 0; k < i; ++k)
        if (j[k] == j[i]) Fail("[" + std::to_string(i) + "] the same binding as [" + std::to_string(k) + "]");
      std::function<void(const HandlerArg&)> call;
      try {
        call = ctx.BindHandler(j[i], EventArgKind<A...>());
      } catch (const SceneError& e) {
        Fail("[" + std::to_string(i) + "] " + e.what());
      }
      f.AddListener([call](A... args) {
        if constexpr (sizeof...(A) == 0) {
          call(HandlerArg{});
        } else {
          call(HandlerArg{args...});
        }
      });
    }
  }
  static nlohmann::json Dump(const Event<A...>& f) { return static_cast<int>(f.Count()); }
};

template <class... A>
ArgKind EventArgKind() {
  if constexpr (sizeof...(A) == 0) {
    return ArgKind::None;
  } else {
    using First = std::tuple_element_t<0, std::tuple<A...>>;
    if constexpr (std::is_same_v<First, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<First>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<First>) return ArgKind::Float;
    else return ArgKind::String;
  }
}

// Reported statics: values as values, references and actions as set / not set.
template <class F>
nlohmann::json DumpStatic(const F& f) {
  if constexpr (std::is_pointer_v<F>) {
    return f != nullptr;
  } else if constexpr (requires { Codec<F>::Dump(f); } && !std::is_class_v<F>) {
    return Codec<F>::Dump(f);
  } else if constexpr (std::is_same_v<F, std::string>) {
    return f;
  } else if constexpr (requires { static_cast<bool>(f); }) {
    return static_cast<bool>(f);
  } else if constexpr (requires { f.has_value(); }) {
    return f.has_value();
  } else {
    return nullptr;
  }
}

template <class P>
P ArgAs(const HandlerArg& a);

ArgKind KindOf(const HandlerArg& a);

}  // namespace codec

// Builds one class's TypeInfo; see the example at the top of this file.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Members of a base class of T may be declared too.
  template <class F, class B>
  TypeBuilder& Field(const char* name, F B::*member) {
    static_assert(std::is_base_of_v<B, T>);
    return Add(name, member, true);
  }
  template <class F, class B>
  TypeBuilder& State(const char* name, F B::*member) {
    static_assert(std::is_base_of_v<B, T>);
    return Add(name, member, false);
  }
  // A field with its own reading and reporting (records, value lists).
  TypeBuilder& Custom(const char* name, std::function<void(T&, const nlohmann::json&, FieldContext&)> set,
                      std::function<nlohmann::json(const T&)> dump) {
    FieldInfo f;
    f.name = name;
    f.settable = static_cast<bool>(set);
    if (set) f.set = [set](Component& c, const nlohmann::json& j, FieldContext& ctx) { set(static_cast<T&>(c), j, ctx); };
    f.dump = [dump](const Component& c) { return dump(static_cast<const T&>(c)); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class R, class B>
  TypeBuilder& Handler(const char* name, R (B::*method)()) {
    static_assert(std::is_base_of_v<B, T>);
    info_.handlers.push_back({name, ArgKind::None, [method](Component& c, const HandlerArg&) { (static_cast<T&>(c).*method)(); }});
    return *this;
  }
  template <class R, class B, class P>
  TypeBuilder& Handler(const char* name, R (B::*method)(P)) {
    static_assert(std::is_base_of_v<B, T>);
    using D = std::decay_t<P>;
    info_.handlers.push_back(
        {name, KindFor<D>(), [method](Component& c, const HandlerArg& a) { (static_cast<T&>(c).*method)(codec::ArgAs<D>(a)); }});
    return *this;
  }

  // Marks the field declared last as words the player reads: what a scene gives it (a string, or each
  // string of a list) goes through `translate` as the scene is read.
  TypeBuilder& Translated(Translator translate) {
    FieldInfo& f = info_.fields.back();
    f.set = [set = std::move(f.set), translate](Component& c, const nlohmann::json& j, FieldContext& ctx) {
      set(c, codec::Translate(j, translate), ctx);
    };
    return *this;
  }

  // A content check run when a scene holding the component is loaded (returns "" when fine).
  TypeBuilder& Validate(std::function<std::string(const T&)> check) {
    info_.validate = [check](const Component& c) { return check(static_cast<const T&>(c)); };
    return *this;
  }

  template <class F>
  TypeBuilder& Static(const char* name, F* variable) {
    const F initial = *variable;
    info_.statics.push_back(
        {info_.name + "." + name, [variable] { return codec::DumpStatic(*variable); }, [variable, initial] { *variable = initial; }});
    return *this;
  }
  // A static reported under a name but reset by the class's own function (for statics that need more
  // than a copy of their first value).
  TypeBuilder& StaticReported(const char* name, std::function<nlohmann::json()> dump, std::function<void()> reset = nullptr) {
    info_.statics.push_back({info_.name + "." + name, std::move(dump), std::move(reset)});
    return *this;
  }

 private:
  template <class D>
  static constexpr ArgKind KindFor() {
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else return ArgKind::String;
  }

  template <class F, class B>
  TypeBuilder& Add(const char* name, F B::*member, bool settable) {
    FieldInfo f;
    f.name = name;
    f.settable = settable;
    f.set = [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
      codec::Codec<F>::Set(static_cast<T&>(c).*member, j, ctx);
    };
    f.dump = [member](const Component& c) { return codec::Codec<F>::Dump(static_cast<const T&>(c).*member); };
    if constexpr (requires(F & v, const std::unordered_set<const GameObject*>& d) { codec::Codec<F>::Clear(v, d); }) {
      f.clearRefs = [member](Component& c, const std::unordered_set<const GameObject*>& dying) {
        codec::Codec<F>::Clear(static_cast<T&>(c).*member, dying);
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  TypeInfo& info_;
};

class Registry {
 public:
  static Registry& Get();

  // Called by DRESSUP_REGISTER during static initialisation. A type is declared (T::Declare) when it
  // is first looked up, by name or by type: the first screen needs a few of the game's types, and
  // declaring all of them took a good part of its set-up in the browser. Whatever goes through every
  // type (Types, the statics' dump and reset) declares the rest first.
  template <class T>
  static bool Add(const char* name) {
    Pending().push_back({name, typeid(T),
                         [name](Registry& r) {
                           TypeInfo& info = r.NewType(name, typeid(T));
                           if constexpr (std::is_default_constructible_v<T>)
                             info.create = [] { return std::unique_ptr<Component>(new T()); };
                           TypeBuilder<T> builder(info);
                           T::Declare(builder);
                         },
                         static_cast<int>(Pending().size()) + Declared()});
    return true;
  }

  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;
  std::string NameOf(std::type_index type) const;
  // Every registered type, in the order of registration.
  const std::vector<std::unique_ptr<TypeInfo>>& Types() const;

  // A new component of the named type, or nullptr for an unknown name.
  std::unique_ptr<Component> Create(const std::string& name) const;
  // Invokes a handler by name; throws std::invalid_argument for an unknown handler or a wrong argument.
  void Invoke(Component& c, const std::string& handler, const HandlerArg& arg) const;

  nlohmann::json DumpComponent(const Component& c) const;
  nlohmann::json DumpStatics() const;
  void ResetStatics();
  void ClearReferences(Component& c, const std::unordered_set<const GameObject*>& dying) const;

 private:
  struct PendingType {
    const char* name;
    std::type_index type;
    std::function<void(Registry&)> declare;
    int order = 0;
  };
  Registry() = default;
  TypeInfo& NewType(const char* name, std::type_index type);
  // Declares the first pending type `wanted` picks; false when it picks none.
  bool DeclareFirst(const std::function<bool(const PendingType&)>& wanted);
  void DeclareAll();
  static std::vector<PendingType>& Pending();
  static int Declared() { return static_cast<int>(Get().types_.size()); }

  // Declared types, in the order of registration.
  std::vector<std::unique_ptr<TypeInfo>> types_;
  int declaring_ = 0;  // the order of the type being declared
};

}  // namespace platform

#define DRESSUP_REGISTER(Class)                                                               \
  namespace {                                                                                 \
  [[maybe_unused]] const bool kRegistered_##Class = ::platform::Registry::Add<Class>(#Class); \
  }
