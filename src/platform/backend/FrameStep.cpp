#include "platform/backend/FrameStep.h"

#include "platform/adsdk/MobileAds.h"
#include "platform/backend/Backend.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"

namespace platform {

void FrameStep::Run(float dt) {
  // The network's events due by the end of this frame reach the executor before the frame drains it.
  adsdk::MobileAds::Network().Tick(Time::Now() + dt);
  Engine::Frame(dt);
  Engine::OverlayPass();
}

float FrameStep::FixedDelta() { return 1.0f / static_cast<float>(Time::TargetFrameRate()); }

bool FrameStep::Frame(Backend& backend) {
  if (!backend.PollInput() || Application::QuitRequested()) return false;
  Run(backend.NextDelta());
  return backend.Present();
}

void FrameStep::Loop(Backend& backend) {
  while (Frame(backend)) backend.WaitForFrameEnd();
}

}  // namespace platform
