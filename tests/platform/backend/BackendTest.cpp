// Attaching a backend hands the engine its sound and its URL opener; detaching takes them out, so
// sounds go nowhere and web addresses are accepted and dropped, as in a headless run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/backend/Backend.h"
#include "platform/device/Application.h"
#include "support/EngineFixture.h"

namespace {

class RecordingAudio final : public platform::AudioBackend {
 public:
  int plays = 0;
  void Play(platform::AudioSource&) override { ++plays; }
  void Stop(platform::AudioSource&) override {}
  void VolumeChanged(platform::AudioSource&) override {}
};

// A device whose system cannot open web addresses, with a sound output.
class DeviceBackend final : public platform::Backend {
 public:
  RecordingAudio audio;
  std::vector<std::string> urls;

  float NextDelta() override { return 0.1f; }
  bool PollInput() override { return true; }
  bool Present() override { return true; }
  platform::AudioBackend* Audio() override { return &audio; }
  bool OpenUrl(const std::string& url) override {
    urls.push_back(url);
    return false;
  }
};

class BackendTest : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    platform::Backend::Detach();
    EngineFixture::TearDown();
  }
};

TEST_F(BackendTest, AttachedSoundAndUrlOpenerServeTheEngineUntilDetached) {
  auto* source = Root("Music")->AddComponent<platform::AudioSource>();
  source->clip = std::make_shared<platform::AudioClip>();
  Go();
  DeviceBackend device;
  platform::Backend::Attach(device);
  source->Play();
  EXPECT_FALSE(platform::Application::OpenURL("https://example.com/a"));
  EXPECT_EQ(device.audio.plays, 1);
  EXPECT_EQ(device.urls, std::vector<std::string>{"https://example.com/a"});

  platform::Backend::Detach();
  source->Play();
  EXPECT_TRUE(platform::Application::OpenURL("https://example.com/b"));
  EXPECT_EQ(device.audio.plays, 1);
  EXPECT_EQ(device.urls.size(), 1u);
}

}  // namespace
