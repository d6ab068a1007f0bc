// Pulses the opacity of the image on its own object smoothly up and down, one step per tick (so the
// speed follows the frame rate: about 63 ticks per fade cycle), between minOpacity and 1. The colour
// itself is kept.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace wardrobe {

class AnimationBlink : public platform::Behaviour {
 public:
  // Phase angle in radians.
  float Ung = 0;
  // The opacity last applied, minOpacity to 1.
  float Gr = 0;
  // The lowest opacity of the pulse: a pulsing button stays clearly visible.
  float minOpacity = 0;

  void Update() override;

  static void Declare(platform::TypeBuilder<AnimationBlink>& t);
};

}  // namespace wardrobe
