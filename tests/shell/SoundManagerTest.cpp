/*
 * Checks SoundManager, the one object that owns the music player, the volumes and the links, and
 * that outlives scene changes. Its state is static, so the tests prepare the store, link settings
 * or identifier first, then add a manager and run Go() and a frame to make it start. From there
 * they call the static song and volume functions and look at the player. AudioSource's start
 * counter tells a song that was left alone from one that was restarted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/StateReport.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/Prefs.h"
#include "shell/LinkSettings.h"
#include "shell/ShellFixture.h"
#include "shell/SoundManager.h"

namespace shell {
namespace {

class SoundManagerTest : public test::ShellFixture {
 protected:
  // A sound manager object as the scenes hold it: a looping player that starts the main song.
  static platform::GameObject* AddManager(platform::GameObject* o) {
    // The player is complete before SoundManager is added, because the manager takes the
    // AudioSource of its own object as the shared music source, and in a running scene it may
    // start as soon as it is added.
    auto* source = o->AddComponent<platform::AudioSource>();
    source->clip = platform::Resources::LoadAudioClip(SoundManager::kMainSong);
    source->loop = true;
    source->playOnAwake = true;
    o->AddComponent<SoundManager>();
    return o;
  }
  platform::AudioSource* Music() const { return SoundManager::musicSource; }
  static std::string ClipPath(const platform::AudioSource* s) { return s && s->clip ? s->clip->path : ""; }
  // Goes through all the engine's objects rather than one scene, since the surviving manager lives
  // in the persistent scene.
  static int SoundManagers() {
    int n = 0;
    platform::Engine::ForEachObject([&](platform::GameObject& o) { n += o.GetComponent<SoundManager>() ? 1 : 0; });
    return n;
  }
};

TEST_F(SoundManagerTest, FirstStartSetsTheRunUpFromAnEmptyStore) {
  // A rate other than 24, so that the check below proves the manager sets it.
  platform::Time::SetTargetFrameRate(60);
  platform::Application::SetIdentifier("com.example.dressup");
  platform::GameObject* o = AddManager(Root("SoundManager"));
  Go();
  Frame();

  EXPECT_EQ(platform::Time::TargetFrameRate(), 24);
  EXPECT_EQ(SoundManager::instance, o->GetComponent<SoundManager>());
  // Belonging to the persistent scene is what lets the manager and its music survive a scene load.
  EXPECT_EQ(o->OwnerScene(), platform::Engine::PersistentScene());
  ASSERT_EQ(Music(), o->GetComponent<platform::AudioSource>());
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume, 1.0f);
  EXPECT_FLOAT_EQ(SoundManager::SoundVolume, 1.0f);
  EXPECT_FLOAT_EQ(Music()->Volume(), 1.0f);
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_EQ(SoundManager::LinkRate, "https://play.google.com/store/apps/details?id=com.example.dressup");
  EXPECT_EQ(SoundManager::LinkMore, "https://play.google.com/store/apps/developer?id=Tarnwell+Studio");
  EXPECT_EQ(SoundManager::LinkPolicy, "https://www.tarnwellstudio.com/privacy.html");
}

TEST_F(SoundManagerTest, LinksFollowTheLinkSettingsInForce) {
  LinkSettings settings;
  settings.storeHost = "https://store.example.org";
  settings.developerId = "Some+Maker";
  // The privacy page is a complete address used as it stands, while the other two links are put
  // together from storeHost and an id.
  settings.privacyPage = "https://maker.example.org/legal/privacy.html";
  LinkSettings::Use(settings);
  AddManager(Root("SoundManager"));
  Go();
  Frame();

  EXPECT_EQ(SoundManager::LinkRate, "https://store.example.org/store/apps/details?id=" + platform::Application::Identifier());
  EXPECT_EQ(SoundManager::LinkMore, "https://store.example.org/store/apps/developer?id=Some+Maker");
  EXPECT_EQ(SoundManager::LinkPolicy, "https://maker.example.org/legal/privacy.html");
}

// The has flags say which keys are written to the store before the start; a volume whose key is
// absent is expected to be 1.0.
struct StoredVolumes {
  const char* name;
  bool hasMusic, hasSound;
  float expectMusic, expectSound;
};

class SoundManagerVolumesTest : public SoundManagerTest, public ::testing::WithParamInterface<StoredVolumes> {};

TEST_P(SoundManagerVolumesTest, StoredVolumesAreReadOnceAtStartAndOthersStayFull) {
  const StoredVolumes& c = GetParam();
  if (c.hasMusic) platform::Prefs::SetFloat("MusicVolume", 0.25f);
  if (c.hasSound) platform::Prefs::SetFloat("SoundVolume", 0.5f);
  AddManager(Root("SoundManager"));
  Go();
  Frame();

  EXPECT_FLOAT_EQ(SoundManager::MusicVolume, c.expectMusic);
  EXPECT_FLOAT_EQ(SoundManager::SoundVolume, c.expectSound);
  EXPECT_FLOAT_EQ(Music()->Volume(), c.expectMusic);

  // Read once: a later change of the store does not reach the volumes.
  platform::Prefs::SetFloat("MusicVolume", 0.75f);
  Frames(3);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume, c.expectMusic);
}

INSTANTIATE_TEST_SUITE_P(Stores, SoundManagerVolumesTest,
                         ::testing::Values(StoredVolumes{"Both", true, true, 0.25f, 0.5f},
                                           StoredVolumes{"MusicOnly", true, false, 0.25f, 1.0f},
                                           StoredVolumes{"SoundOnly", false, true, 1.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, ALaterSoundManagerRemovesItselfAndTheMusicGoesOn) {
  platform::GameObject* first = AddManager(Root("SoundManager"));
  Go();
  Frames(3);
  const int starts = Music()->Starts();
  platform::Prefs::SetFloat("MusicVolume", 0.1f);  // a second start would read this

  for (int sceneChange = 1; sceneChange <= 2; ++sceneChange) {
    // Each new scene brings its own manager with playOnAwake set, as a real scene would, so the
    // duplicate has to go without touching the music. Two changes in a row show that the first
    // manager is still the one in charge after a duplicate has been removed.
    auto next = std::make_unique<platform::Scene>("Next", sceneChange);
    AddManager(next->AddRoot(std::make_unique<platform::GameObject>("SoundManager")));
    platform::Engine::LoadSceneNow(std::move(next));
    Frames(2);

    EXPECT_EQ(SoundManagers(), 1) << "after scene change " << sceneChange;
    EXPECT_EQ(SoundManager::instance, first->GetComponent<SoundManager>());
    EXPECT_EQ(Music(), first->GetComponent<platform::AudioSource>());
    EXPECT_TRUE(Music()->IsPlaying());
    // An unchanged count means the song ran on across the load instead of beginning again.
    EXPECT_EQ(Music()->Starts(), starts);
    // Still 1.0 and not the stored 0.1: the duplicate did not read the store into the shared
    // volumes.
    EXPECT_FLOAT_EQ(Music()->Volume(), 1.0f);
  }
}

TEST_F(SoundManagerTest, SongsSwitchOnlyWhenTheyMustAndThePodiumSongRestarts) {
  AddManager(Root("SoundManager"));
  Go();
  Frame();
  // The counts below are relative to this one: podium twice gives +1 and +2, the return to the
  // main song +3, and asking for the main song again leaves it at +3.
  const int starts = Music()->Starts();

  SoundManager::PlayNormalSong();  // the main song already plays: left alone
  EXPECT_EQ(Music()->Starts(), starts);
  EXPECT_EQ(ClipPath(Music()), "Sounds/melodie-principala");

  SoundManager::PlayPodiumSong();
  EXPECT_EQ(ClipPath(Music()), "Sounds/melodie-podium");
  EXPECT_EQ(Music()->Starts(), starts + 1);
  SoundManager::PlayPodiumSong();  // again: from its beginning
  EXPECT_EQ(Music()->Starts(), starts + 2);

  SoundManager::PlayNormalSong();
  EXPECT_EQ(ClipPath(Music()), "Sounds/melodie-principala");
  EXPECT_EQ(Music()->Starts(), starts + 3);
  SoundManager::PlayNormalSong();
  EXPECT_EQ(Music()->Starts(), starts + 3);
  EXPECT_TRUE(Music()->IsPlaying());

  const nlohmann::json music = platform::StateReport::Get("music");
  // Compares the whole object, so a key added to or dropped from the report fails here too.
  EXPECT_EQ(music, (nlohmann::json{{"clip", "Sounds/melodie-principala"}, {"playing", true}, {"volume", 1.0f}, {"starts", starts + 3}}));
}

TEST_F(SoundManagerTest, AMissingSongLeavesSilenceAndTheNextSwitchStillWorks) {
  std::filesystem::remove(resources / "Sounds/melodie-podium.ogg");
  // Without clearing the cache, a clip loaded earlier could still be served although its file is
  // gone.
  platform::Resources::ClearCache();
  AddManager(Root("SoundManager"));
  Go();
  Frame();

  SoundManager::PlayPodiumSong();
  // The main song must not play on in place of the missing one: the clip becomes null, and the
  // next switch has to cope with that null clip.
  EXPECT_EQ(Music()->clip, nullptr);
  EXPECT_FALSE(Music()->IsPlaying());
  EXPECT_EQ(platform::StateReport::Get("music")["clip"], nullptr);

  SoundManager::PlayNormalSong();
  EXPECT_EQ(ClipPath(Music()), "Sounds/melodie-principala");
  EXPECT_TRUE(Music()->IsPlaying());
}

TEST_F(SoundManagerTest, MusicVolumeIsAppliedOnRequest) {
  AddManager(Root("SoundManager"));
  Go();
  Frame();

  SoundManager::MusicVolume = 0.4f;
  // Setting the static value alone does not reach the player; ChangeMusicVolume() has to be called
  // to pass it on.
  EXPECT_FLOAT_EQ(Music()->Volume(), 1.0f);
  SoundManager::ChangeMusicVolume();
  EXPECT_FLOAT_EQ(Music()->Volume(), 0.4f);
}

TEST_F(SoundManagerTest, WithoutALiveSoundManagerTheMusicCallsDoNothing) {
  Go();
  // With no manager there is no player, so each call has to return early; the absent "music"
  // report shows that none got as far as publishing a state.
  SoundManager::PlayPodiumSong();
  SoundManager::PlayNormalSong();
  SoundManager::ChangeMusicVolume();
  EXPECT_EQ(platform::StateReport::Get("music"), nullptr);

  // A manager destroyed with its scene leaves no dangling player behind.
  AddManager(Root("SoundManager"));
  Frame();
  ASSERT_NE(Music(), nullptr);
  platform::Engine::Destroy(SoundManager::instance->Object());
  Frame();
  EXPECT_EQ(SoundManager::instance, nullptr);
  EXPECT_EQ(Music(), nullptr);
  // The same call once more, now after a manager has come and gone: it relies on the static
  // pointers having been reset to null.
  SoundManager::PlayPodiumSong();
}

}  // namespace
}  // namespace shell
