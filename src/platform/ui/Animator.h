// An animation controller that plays named states. The states are content: each tweens the object's
// opacity (its Image or Text), scale and position over a duration, may loop, and may switch the object
// off at its end (a flash that fades out).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace platform {

struct AnimationState {
  std::string name;
  float duration = 0.5f;
  bool loop = false;
  bool pingPong = false;  // loops back and forth
  bool deactivateAtEnd = false;
  std::optional<Vector2> opacity;  // from, to
  std::optional<std::pair<Vector2, Vector2>> scale;
  std::optional<std::pair<Vector2, Vector2>> offset;  // added to the position the state started at
};

class Animator : public Behaviour {
 public:
  std::vector<AnimationState> states;
  std::string defaultState;  // played when the object wakes, if set

  void Play(const std::string& state);
  // Last state played, or empty.
  const std::string& CurrentState() const { return current_; }
  int Plays() const { return plays_; }

  void Awake() override;
  void Update() override;

  static void Declare(TypeBuilder<Animator>& t);

 private:
  void Apply(const AnimationState& s, float t);
  std::string current_;
  float time_ = 0;
  int plays_ = 0;
  bool running_ = false;
  Vector3 basePosition_{};
  Vector3 baseScale_{1, 1, 1};
};

}  // namespace platform
