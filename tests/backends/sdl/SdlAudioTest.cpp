// Sound players on SDL_mixer (the dummy audio driver): one voice per player, restarted rather than
// layered, stopped with the player, and a player that is gone is never touched again. The test clip
// is long, so it is decoded in the background as the music is.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "backends/sdl/SdlAudio.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Debug.h"
#include "support/EngineFixture.h"

namespace sdltest {
namespace {

// A short mono 16-bit PCM WAV of silence.
void WriteWav(const std::filesystem::path& file, int samples) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
  out << "data";
  u32(samples * 2);
  out << std::string(static_cast<std::size_t>(samples) * 2, '\0');
}

class SdlAudioTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineFixture::SetUp();
    root = std::filesystem::path(::testing::TempDir()) / "sdl-audio";
    std::filesystem::create_directories(root / "Sounds");
    WriteWav(root / "Sounds" / "music.wav", 22050 * 4);
    platform::Resources::SetRoot(root.string());
    audio = std::make_unique<sdlbackend::SdlAudio>();
    if (!audio->IsOpen()) GTEST_SKIP() << "no audio device, even the dummy one";
    platform::AudioSource::SetBackend(audio.get());
  }
  void TearDown() override {
    platform::AudioSource::SetBackend(nullptr);
    EngineFixture::TearDown();
    audio.reset();
  }
  platform::AudioSource* Player(const std::string& name, bool loop) {
    auto* a = Root(name)->AddComponent<platform::AudioSource>();
    a->clip = platform::Resources::LoadAudioClip("Sounds/music");
    a->loop = loop;
    return a;
  }

  std::filesystem::path root;
  std::unique_ptr<sdlbackend::SdlAudio> audio;
};

TEST_F(SdlAudioTest, EachPlayerHasOneVoiceAtItsVolume) {
  auto* music = Player("Music", true);
  auto* click = Player("Click", false);
  Go();
  ASSERT_TRUE(music->clip);
  music->SetVolume(0.5f);
  music->Play();
  music->Play();  // again: restarted, not a second voice
  click->Play();
  audio->FinishDecoding();
  EXPECT_EQ(Mix_Playing(-1), 2);
  int atHalf = 0;
  for (int ch = 0; ch < sdlbackend::SdlAudio::kChannels; ++ch)
    if (Mix_Playing(ch) && Mix_Volume(ch, -1) == MIX_MAX_VOLUME / 2) ++atHalf;
  EXPECT_EQ(atHalf, 1);
  music->SetVolume(1);
  click->Stop();
  EXPECT_EQ(Mix_Playing(-1), 1);
  music->Stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, DestroyedPlayerFallsSilent) {
  auto* music = Player("Music", true);
  Go();
  music->Play();
  audio->FinishDecoding();
  EXPECT_EQ(Mix_Playing(-1), 1);
  platform::Engine::Destroy(music->Object());
  Frame();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, PlayerStoppedWhileItsClipDecodesStaysSilent) {
  auto* music = Player("Music", true);
  Go();
  music->Play();
  music->Stop();
  audio->FinishDecoding();
  EXPECT_EQ(Mix_Playing(-1), 0);
  music->Play();
  audio->FinishDecoding();
  EXPECT_EQ(Mix_Playing(-1), 1) << "once decoded, the clip plays at once";
}

TEST_F(SdlAudioTest, HeldDecodingKeepsTheMusicBackUntilResumed) {
  auto* music = Player("Music", true);
  Go();
  audio->HoldDecoding();
  music->Play();
  for (int i = 0; i < 3; ++i) {
    Frame();
    audio->Update();
  }
  EXPECT_EQ(Mix_Playing(-1), 0) << "nothing is decoded while held";
  audio->ResumeDecoding();
  audio->FinishDecoding();
  EXPECT_EQ(Mix_Playing(-1), 1) << "the player still playing sounds once its clip is ready";
}

TEST_F(SdlAudioTest, HeldClipIsDroppedWhenTheSoundGoesFirst) {
  auto* music = Player("Music", true);
  Go();
  audio->HoldDecoding();
  music->Play();
  platform::AudioSource::SetBackend(nullptr);
  audio.reset();  // must neither wait for a decoder that never started nor leak its job
}

TEST_F(SdlAudioTest, UndecodableClipIsSkippedAndReportedOnce) {
  std::ofstream(root / "Sounds" / "bad.wav") << "RIFF....WAVEjunk";
  auto* a = Root("Bad")->AddComponent<platform::AudioSource>();
  a->clip = platform::Resources::LoadAudioClip("Sounds/bad");
  Go();
  ASSERT_TRUE(a->clip);
  a->Play();
  audio->FinishDecoding();
  a->Play();
  audio->FinishDecoding();
  EXPECT_EQ(Mix_Playing(-1), 0);
  int reports = 0;
  for (const auto& line : platform::Debug::Lines()) reports += line.find("bad.wav") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace sdltest
