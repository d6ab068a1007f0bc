// An image layer: a sprite stretched over its rect, tinted by a colour (a is the opacity).
// Switching it off (SetEnabled(false)) hides it. A negative horizontal scale on the object mirrors it.
#pragma once
#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/core/Math.h"
#include "platform/engine/Registry.h"

namespace platform {

class Image : public Component {
 public:
  SpriteRef sprite;
  Color color;
  bool raycastTarget = true;
  bool preserveAspect = false;

  bool IsRaycastTarget() const override { return raycastTarget && Enabled(); }
  static void Declare(TypeBuilder<Image>& t);
};

}  // namespace platform
