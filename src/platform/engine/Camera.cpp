/*
 * Computes the aspect ratio from the current screen size and registers the camera type with its
 * background field.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/Screen.h"

namespace platform {

float Camera::Aspect() const {
  // A height of zero gives 1 instead of a division by zero.
  return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) : 1.0f;
}

void Camera::Declare(TypeBuilder<Camera>& t) { t.Field("background", &Camera::background); }

DRESSUP_REGISTER(Camera)

}  // namespace platform
