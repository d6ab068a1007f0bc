// Sound players on SDL_mixer (the dummy audio driver): one voice per player, restarted rather than
// layered, stopped with the player; songs streamed one at a time; nothing opened while the sound is
// held; a player that is gone is never touched again.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "backends/sdl/SdlAudio.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace sdltest {
namespace {

// A mono 16-bit PCM WAV of silence.
void WriteWav(const std::filesystem::path& file, int samples) {
  std::ofstream out(file, std::ios::binary);
  // The two helpers write a number as it lies in memory, which on a little-endian machine is the
  // byte order WAV uses.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size counts all bytes after itself: 36 of header plus two per sample. The song's
  // 88200 samples give 176436.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  // A 16-byte format block: PCM, one channel, 22050 samples a second, 44100 bytes a second, 2
  // bytes per sample, 16 bits.
  u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
  out << "data";
  u32(samples * 2);
  out << std::string(static_cast<std::size_t>(samples) * 2, '\0');
}

class SdlAudioTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already chosen in the environment. It must be set before
    // the audio device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineFixture::SetUp();
    scratch.Folder("Sounds");
    WriteWav(root / "Sounds" / "song.wav", 22050 * 4);   // long: streamed
    WriteWav(root / "Sounds" / "click.wav", 22050 / 4);  // short: decoded whole
    platform::Resources::SetRoot(root.string());
    audio = std::make_unique<sdlbackend::SdlAudio>();
    platform::AudioSource::SetBackend(audio.get());
  }
  // The backend is detached first, so players stop using it, and the audio object is freed last,
  // after the engine is torn down.
  void TearDown() override {
    platform::AudioSource::SetBackend(nullptr);
    EngineFixture::TearDown();
    audio.reset();
  }
  // Opens the sound now; the test is skipped on a machine without even the dummy device.
  bool Opened() { return audio->Open(); }
  // Builds a root object with a player for a clip in the Sounds folder, named without its
  // extension. Nothing plays yet.
  platform::AudioSource* Player(const std::string& name, const std::string& clip, bool loop = false) {
    auto* a = Root(name)->AddComponent<platform::AudioSource>();
    a->clip = platform::Resources::LoadAudioClip("Sounds/" + clip);
    a->loop = loop;
    return a;
  }
  // Counts the log lines that mention the file, so a test can tell one report from a repeated one.
  int ReportsOf(const std::string& file) {
    int reports = 0;
    for (const auto& line : platform::Debug::Lines()) reports += line.find(file) != std::string::npos;
    return reports;
  }

  // Must stay above root, which is initialised from it: members are set up in the order they are
  // declared.
  testing_support::ScratchFolder scratch{"sdl-audio"};
  const std::filesystem::path root = scratch.Path();
  std::unique_ptr<sdlbackend::SdlAudio> audio;
};

TEST_F(SdlAudioTest, ClicksHaveAVoiceEachAndTheSongStreamsAtItsVolume) {
  if (!Opened()) GTEST_SKIP() << "no audio device, even the dummy one";
  auto* music = Player("Music", "song", true);
  auto* click = Player("Click", "click");
  auto* other = Player("Other", "click");
  Go();
  ASSERT_TRUE(music->clip && click->clip);
  // Set before Play, so the volume has to be remembered and applied once the stream starts.
  music->SetVolume(0.5f);
  music->Play();
  click->SetVolume(0.25f);
  click->Play();
  click->Play();  // again: restarted, not a second voice
  other->Play();
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // Passing -1 asks for the volume without changing it.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_Playing(-1), 2) << "one channel for each click player, none for the song";
  int atQuarter = 0;
  // Looks through the channels for those playing at a quarter volume. Only the first click player
  // was turned down, so the other one must not be counted.
  for (int ch = 0; ch < sdlbackend::SdlAudio::kChannels; ++ch)
    if (Mix_Playing(ch) && Mix_Volume(ch, -1) == MIX_MAX_VOLUME / 4) ++atQuarter;
  EXPECT_EQ(atQuarter, 1);
  music->SetVolume(1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  click->Stop();
  EXPECT_EQ(Mix_Playing(-1), 1);
  music->Stop();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  // Stopping the song leaves the second click player's channel alone.
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, ASecondSongTakesTheStreamOverAndTheFirstPlayerNoLongerOwnsIt) {
  if (!Opened()) GTEST_SKIP() << "no audio device, even the dummy one";
  auto* first = Player("First", "song", true);
  // Both players use the same clip, so the stream's owner has to be told by player and not by
  // clip.
  auto* second = Player("Second", "song", true);
  Go();
  first->Play();
  second->Play();
  second->SetVolume(0.5f);
  first->SetVolume(0.25f);  // the stream is the second's now
  first->Stop();
  // Had the first player still reached the stream, it would be silent now, or at a quarter of full
  // volume instead of half.
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  second->Stop();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlAudioTest, DestroyedPlayersFallSilent) {
  if (!Opened()) GTEST_SKIP() << "no audio device, even the dummy one";
  auto* music = Player("Music", "song", true);
  // The click loops here, so it cannot end by itself and pass for one silenced by the destruction.
  auto* click = Player("Click", "click", true);
  Go();
  music->Play();
  click->Play();
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 1);
  platform::Engine::Destroy(music->Object());
  platform::Engine::Destroy(click->Object());
  // A frame runs before the check so that the destruction is carried through.
  Frame();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, HeldSoundOpensNothingAndStartsWhatStillPlaysOnResume) {
  auto* music = Player("Music", "song", true);
  auto* click = Player("Click", "click");
  Go();
  // The device is deliberately not opened first, unlike in the tests above, since the point is
  // that playing while held does not open it.
  audio->Hold();
  music->Play();
  click->Play();
  click->Stop();
  Frame();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no audio device while held";
  audio->Resume();
  // Whether a device exists is known only now, because Resume is what opens it.
  if (!audio->Usable()) GTEST_SKIP() << "no audio device, even the dummy one";
  EXPECT_EQ(Mix_PlayingMusic(), 1) << "the player still playing sounds once the sound is up";
  EXPECT_EQ(Mix_Playing(-1), 0) << "the player stopped meanwhile stays silent";
}

TEST_F(SdlAudioTest, HeldPlayersAreDroppedWhenTheSoundGoesFirst) {
  auto* music = Player("Music", "song", true);
  Go();
  audio->Hold();
  music->Play();
  // The player is still set to play, so it is detached before the audio object it would use is
  // freed.
  platform::AudioSource::SetBackend(nullptr);
  audio.reset();  // never opened: nothing to close, nothing left behind
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlAudioTest, UndecodableClipsAreSkippedAndReportedOnce) {
  if (!Opened()) GTEST_SKIP() << "no audio device, even the dummy one";
  // Both files begin with the right tags but hold no sound that can be decoded.
  scratch.Write("Sounds/bad.wav", "RIFF....WAVEjunk");
  scratch.Write("Sounds/badsong.ogg", "OggS but nothing of a song");
  auto* bad = Player("Bad", "bad");
  auto* badSong = Player("BadSong", "badsong", true);
  Go();
  // Loading succeeds even for these files; the trouble shows only when they are played.
  ASSERT_TRUE(bad->clip && badSong->clip);
  // The second round plays the same clips again, which would double the reports if failures were
  // not remembered.
  for (int i = 0; i < 2; ++i) {
    bad->Play();
    badSong->Play();
  }
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(ReportsOf("bad.wav"), 1);
  EXPECT_EQ(ReportsOf("badsong.ogg"), 1);
}

}  // namespace
}  // namespace sdltest
