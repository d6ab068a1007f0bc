/*
 * Hands enable changes and routine calls to Engine, which runs the hooks; SetEnabled ignores an
 * unchanged value and stores the flag before notifying, because Engine reads Enabled() before it
 * calls OnEnable.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace platform {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled == Enabled()) return;
  Component::SetEnabled(enabled);
  Engine::OnBehaviourEnabledChanged(this, enabled);
}

void Behaviour::StartRoutine(Routine routine) { Engine::StartRoutine(this, std::move(routine)); }

void Behaviour::StopAllRoutines() { Engine::StopRoutines(this); }

bool Behaviour::IsActiveAndEnabled() const { return Enabled() && Object() && !Object()->IsDestroyed() && Object()->ActiveInHierarchy(); }

}  // namespace platform
