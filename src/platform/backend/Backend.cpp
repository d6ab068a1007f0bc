/*
 * Connects a backend's services to the engine's global hooks. The URL opener keeps a reference to
 * the backend, so the backend must live until Detach or another Attach replaces it.
 */
#include "platform/backend/Backend.h"

#include "platform/audio/AudioSource.h"
#include "platform/device/Application.h"
#include "platform/engine/SubtreeRenderer.h"

namespace platform {

void Backend::Attach(Backend& backend) {
  AudioSource::SetBackend(backend.Audio());
  Application::SetUrlOpener([&backend](const std::string& url) { return backend.OpenUrl(url); });
  if (SubtreeRenderer* subtrees = backend.Subtrees()) SubtreeRenderer::Install(subtrees);
}

void Backend::Detach() {
  AudioSource::SetBackend(nullptr);
  Application::SetUrlOpener(nullptr);
}

}  // namespace platform
