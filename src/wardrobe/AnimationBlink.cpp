#include "wardrobe/AnimationBlink.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace wardrobe {
namespace {
constexpr float kStep = 0.1f;
// The phase restarts here; in radians this is not a whole period, so the pulse jumps once.
constexpr float kRestart = 360;
}  // namespace

void AnimationBlink::Update() {
  if (Ung < kRestart) Ung += kStep;
  else Ung = 0;
  const float floor = std::clamp(minOpacity, 0.0f, 1.0f);
  Gr = floor + (1 - floor) * (std::sin(Ung) + 1) / 2;
  if (auto* image = Object()->GetComponent<platform::Image>()) image->color.a = Gr;
}

void AnimationBlink::Declare(platform::TypeBuilder<AnimationBlink>& t) {
  t.Field("Ung", &AnimationBlink::Ung).Field("Gr", &AnimationBlink::Gr).Field("minOpacity", &AnimationBlink::minOpacity);
}

DRESSUP_REGISTER(AnimationBlink)

}  // namespace wardrobe
