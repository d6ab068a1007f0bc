#include "backends/headless/HeadlessBackend.h"

#include "platform/adsdk/TestAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace platform {

void HeadlessBackend::Step() {
  const float dt = 1.0f / static_cast<float>(Time::TargetFrameRate());
  adsdk::TestAdNetwork::Instance().Tick(Time::Now() + dt);
  Engine::Frame(dt);
  Engine::OverlayPass();
}

void HeadlessBackend::RunFor(double seconds) {
  const double end = Time::Now() + seconds - 1e-9;
  while (Time::Now() < end) Step();
}

}  // namespace platform
