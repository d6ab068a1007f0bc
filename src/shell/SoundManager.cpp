/*
 * Keeps a single music player alive across scenes and holds the volumes, link addresses and song
 * state that other code reads as statics. Awake settles which object is the instance; Start, on
 * that object only, sets the frame rate, builds the links, reads the stored volumes and finds the
 * player. The song methods are static and do nothing until a player has been found. The instance
 * also passes each frame and focus change on to DeviceKeys.
 */
#include "shell/SoundManager.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/StateReport.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Prefs.h"
#include "shell/DeviceKeys.h"
#include "shell/LinkSettings.h"

namespace shell {

bool SoundManager::ActiveAds = true;
platform::AudioSource* SoundManager::musicSource = nullptr;
SoundManager* SoundManager::instance = nullptr;
float SoundManager::MusicVolume = 1.0f;
float SoundManager::SoundVolume = 1.0f;
std::string SoundManager::LinkRate;
std::string SoundManager::LinkMore;
std::string SoundManager::LinkPolicy;
// True from the start of the podium song until the main song is put back. It begins false, so
// PlayNormalSong does nothing before the first podium song.
bool SoundManager::SceneMusic = false;
std::int32_t SoundManager::NrClickuri = 4;

namespace {
// The "audio.music" section of the driver's dump.
nlohmann::json MusicReport() {
  const platform::AudioSource* source = SoundManager::musicSource;
  // Without a player the whole section is a JSON null; with a player but no clip, only "clip" is
  // null.
  if (!source) return nullptr;
  return {{"clip", source->clip ? nlohmann::json(source->clip->path) : nlohmann::json(nullptr)},
          {"playing", source->IsPlaying()},
          {"volume", source->Volume()},
          {"starts", source->Starts()}};
}
// Initialised for its side effect, which registers the report before any scene runs.
const bool kReported = platform::StateReport::Register("music", MusicReport);
}  // namespace

void SoundManager::Awake() {
  // A scene that carries its own copy would add a second manager on each load, so the later object
  // removes itself and the first keeps its music going.
  if (instance && instance != this) {
    platform::Engine::Destroy(Object());
    return;
  }
  instance = this;
  platform::Engine::DontDestroyOnLoad(Object());
}

void SoundManager::Start() {
  // A duplicate that still reaches Start must not replace the shared player with its own.
  if (instance != this) return;
  platform::Time::SetTargetFrameRate(kFrameRate);
  const LinkSettings& links = LinkSettings::Active();
  // The addresses are built once here, so a later LinkSettings::Use does not change them.
  LinkRate = links.RateAddress(platform::Application::Identifier());
  LinkMore = links.MoreAddress();
  LinkPolicy = links.PolicyAddress();
  // Has to come before the player is set up, which takes its volume from MusicVolume.
  ReadVolumes();
  musicSource = Object()->GetComponent<platform::AudioSource>();
  if (musicSource) {
    musicSource->SetVolume(MusicVolume);
  } else {
    platform::Debug::Log("SoundManager: no sound player on '" + Object()->Path() + "', the game runs without music");
  }
}

void SoundManager::ReadVolumes() {
  try {
    // A missing key leaves the present value alone. If reading the sound volume throws, a music
    // volume already read stays in force.
    if (platform::Prefs::HasKey(kMusicVolumeKey)) MusicVolume = platform::Prefs::GetFloat(kMusicVolumeKey, MusicVolume);
    if (platform::Prefs::HasKey(kSoundVolumeKey)) SoundVolume = platform::Prefs::GetFloat(kSoundVolumeKey, SoundVolume);
  } catch (const std::exception& e) {
    platform::Debug::Log(std::string("SoundManager: reading the volumes failed: ") + e.what());
  }
}

void SoundManager::Update() {
  // Only the instance forwards the call, so a duplicate waiting to be destroyed does not have the
  // keys handled twice in a frame.
  if (instance == this) DeviceKeys::OnFrame();
}

void SoundManager::OnApplicationFocus(bool hasFocus) {
  if (instance == this) DeviceKeys::OnFocus(hasFocus);
}

void SoundManager::OnDestroy() {
  // When a duplicate is destroyed, the surviving manager's pointers must stay. For the instance
  // itself both are cleared, since the player sits on the object being destroyed.
  if (instance != this) return;
  instance = nullptr;
  musicSource = nullptr;
}

// Callers must have checked musicSource, which is used here without a test.
void SoundManager::SwitchMusic(const char* song) {
  musicSource->Stop();
  musicSource->clip = platform::Resources::LoadAudioClip(song);
  musicSource->Play();
}

void SoundManager::PlayNormalSong() {
  // Acts only when the podium song was the last one started; otherwise the main song would start
  // over on each screen that asks for it.
  if (!SceneMusic || !musicSource) return;
  SwitchMusic(kMainSong);
  SceneMusic = false;
}

void SoundManager::PlayPodiumSong() {
  if (!musicSource) return;
  // There is no test for the song already playing, so each call starts it from the beginning.
  SwitchMusic(kPodiumSong);
  SceneMusic = true;
}

void SoundManager::ChangeMusicVolume() {
  // Applies the static value to the player, so MusicVolume must be set before the call.
  if (musicSource) musicSource->SetVolume(MusicVolume);
}

void SoundManager::Declare(platform::TypeBuilder<SoundManager>& t) {
  (void)kReported;
  t.Static("ActiveAds", &ActiveAds)
      .Static("musicSource", &musicSource)
      .Static("instance", &instance)
      .Static("MusicVolume", &MusicVolume)
      .Static("SoundVolume", &SoundVolume)
      .Static("LinkRate", &LinkRate)
      .Static("LinkMore", &LinkMore)
      .Static("LinkPolicy", &LinkPolicy)
      .Static("SceneMusic", &SceneMusic)
      .Static("NrClickuri", &NrClickuri);
}

DRESSUP_REGISTER(SoundManager)

}  // namespace shell
