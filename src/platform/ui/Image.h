// An image layer: a sprite stretched over its rect, tinted by a colour (a is the opacity).
// Switching it off (SetEnabled(false)) hides it. A negative horizontal scale on the object mirrors it.
#pragma once
#include "platform/assets/Sprite.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

namespace platform {

class Image : public Component {
 public:
  SpriteRef sprite;
  Color color;
  bool raycastTarget = true;
  bool preserveAspect = false;
  // A part of the picture words must keep clear of (a dropdown picture's arrow), as fractions of its
  // rect from the bottom-left, like anchors; none while clearMax is not beyond clearMin.
  Vector2 clearMin, clearMax;
  bool HasClearPart() const { return clearMax.x > clearMin.x && clearMax.y > clearMin.y; }

  bool IsRaycastTarget() const override { return raycastTarget && Enabled(); }
  static void Declare(TypeBuilder<Image>& t);
};

}  // namespace platform
