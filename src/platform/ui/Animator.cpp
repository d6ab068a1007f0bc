/*
 * Plays named tweens on an object's opacity, scale and position. Play selects a state, remembers
 * the resting pose and shows the first frame; Update then advances the clock, turns it into a
 * phase from 0 to 1 and hands that to Apply, which writes to the object. Both look the state up by
 * name in the public list, so a name missing from it ends the animation. States are loaded from
 * JSON, while only their names and the last played one are reported back.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// The first of two states with the same name wins. The pointer leads into the vector, so it holds
// only until the list changes.
const AnimationState* FindState(const std::vector<AnimationState>& states, const std::string& name) {
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

std::pair<Vector2, Vector2> PairOf(const nlohmann::json& j) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_array() || !j[1].is_array() || j[0].size() != 2 || j[1].size() != 2)
    codec::Fail("expects [[x, y], [x, y]], got " + j.dump());
  return {{j[0][0].get<float>(), j[0][1].get<float>()}, {j[1][0].get<float>(), j[1][1].get<float>()}};
}

}  // namespace

void Animator::Awake() {
  if (!defaultState.empty()) Play(defaultState);
}

void Animator::Play(const std::string& state) {
  // The pose is taken only when nothing is running. A running state has already shifted and scaled
  // the object, so taking it again mid-tween would add the offset twice.
  const bool restart = running_;
  if (!restart) {
    basePosition_ = Object()->LocalPosition();
    baseScale_ = Object()->LocalScale();
  }
  // An unknown name is still recorded and counted as a play, but running_ becomes false, which
  // stops the previous state where it stands.
  current_ = state;
  time_ = 0;
  ++plays_;
  const AnimationState* s = FindState(states, state);
  running_ = s != nullptr;
  if (s) Apply(*s, 0);
}

void Animator::Apply(const AnimationState& s, float t) {
  if (s.opacity) {
    // The pair is used as from and to, not as a point: 1 to 0 at t = 0.25 gives 0.75.
    const float a = s.opacity->x + (s.opacity->y - s.opacity->x) * t;
    if (auto* img = Object()->GetComponent<Image>()) img->color.a = a;
    if (auto* txt = Object()->GetComponent<Text>()) txt->color.a = a;
  }
  if (s.scale) {
    const Vector2 k = Lerp(s.scale->first, s.scale->second, t);
    // Keep the object's facing: a mirrored character stays mirrored while it pulses.
    Object()->SetLocalScale({std::abs(baseScale_.x) * k.x * (baseScale_.x < 0 ? -1.0f : 1.0f), baseScale_.y * k.y, baseScale_.z});
  }
  if (s.offset) {
    const Vector2 o = Lerp(s.offset->first, s.offset->second, t);
    Object()->SetLocalPosition({basePosition_.x + o.x, basePosition_.y + o.y, basePosition_.z});
  }
}

void Animator::Update() {
  if (!running_) return;
  // Looked up afresh each frame instead of keeping a pointer, which a change to the list could
  // leave dangling.
  const AnimationState* s = FindState(states, current_);
  if (!s) {
    running_ = false;
    return;
  }
  time_ += Time::DeltaTime();
  // A floor of one millisecond keeps a zero duration from dividing by zero below.
  const float d = std::max(s->duration, 1e-3f);
  if (time_ >= d && !s->loop) {
    // The last frame usually overshoots the duration, so the exact end pose is applied before
    // stopping.
    Apply(*s, 1);
    running_ = false;
    if (s->deactivateAtEnd) Object()->SetActive(false);
    return;
  }
  float phase = std::fmod(time_, d) / d;
  // Every odd pass runs backwards. With d = 0.5 and time_ = 0.7 the phase is 0.4, the pass number
  // is 1, and so 0.6 is applied.
  if (s->pingPong && static_cast<int>(time_ / d) % 2 == 1) phase = 1 - phase;
  Apply(*s, phase);
}

void Animator::Declare(TypeBuilder<Animator>& t) {
  t.Field("defaultState", &Animator::defaultState);
  t.Custom(
      "states",
      [](Animator& a, const nlohmann::json& j, FieldContext&) {
        if (!j.is_array()) codec::Fail("expects an array of animation states");
        // Loading replaces the whole list instead of adding to it.
        a.states.clear();
        for (auto& e : j) {
          if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) codec::Fail("each state needs a \"name\"");
          AnimationState s;
          for (auto& [key, v] : e.items()) {
            if (key == "name") s.name = v.get<std::string>();
            else if (key == "duration" && v.is_number()) s.duration = v.get<float>();
            else if (key == "loop" && v.is_boolean()) s.loop = v.get<bool>();
            else if (key == "pingPong" && v.is_boolean()) s.pingPong = v.get<bool>();
            else if (key == "deactivateAtEnd" && v.is_boolean()) s.deactivateAtEnd = v.get<bool>();
            else if (key == "opacity" && v.is_array() && v.size() == 2) s.opacity = Vector2{v[0].get<float>(), v[1].get<float>()};
            else if (key == "scale") s.scale = PairOf(v);
            else if (key == "offset") s.offset = PairOf(v);
            else codec::Fail("state \"" + s.name + "\": unknown or mistyped key \"" + key + "\"");
          }
          a.states.push_back(s);
        }
      },
      [](const Animator& a) {
        nlohmann::json names = nlohmann::json::array();
        for (auto& s : a.states) names.push_back(s.name);
        return names;
      });
  // No setter, so the entry can only be read; it is null until a state has been played.
  t.Custom("state", nullptr, [](const Animator& a) { return a.current_.empty() ? nlohmann::json(nullptr) : nlohmann::json(a.current_); });
}

DRESSUP_REGISTER(Animator)

}  // namespace platform
