/*
 * Reapplies the target on every update, so a value set elsewhere is soon overwritten.
 */
#include "shell/GameSettings.h"

#include "platform/core/Time.h"

namespace shell {

void GameSettings::Update() { platform::Time::SetTargetFrameRate(kFrameRate); }

void GameSettings::Declare(platform::TypeBuilder<GameSettings>&) {}

DRESSUP_REGISTER(GameSettings)

}  // namespace shell
