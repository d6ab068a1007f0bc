/*
 * Connects a backend's sound and URL opener to the engine; the opener keeps a reference, so the
 * backend must live until Detach.
 */
#include "platform/backend/Backend.h"

#include "platform/audio/AudioSource.h"
#include "platform/device/Application.h"

namespace platform {

void Backend::Attach(Backend& backend) {
  AudioSource::SetBackend(backend.Audio());
  Application::SetUrlOpener([&backend](const std::string& url) { return backend.OpenUrl(url); });
}

void Backend::Detach() {
  AudioSource::SetBackend(nullptr);
  Application::SetUrlOpener(nullptr);
}

}  // namespace platform
