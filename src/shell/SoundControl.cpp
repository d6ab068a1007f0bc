/*
 * Registers the component and exposes its flag and two sprite references as named fields.
 */
#include "shell/SoundControl.h"

namespace shell {

void SoundControl::Declare(platform::TypeBuilder<SoundControl>& t) {
  t.Field("effects", &SoundControl::effects).Field("SoundOn", &SoundControl::SoundOn).Field("SoundOff", &SoundControl::SoundOff);
}

DRESSUP_REGISTER(SoundControl)

}  // namespace shell
