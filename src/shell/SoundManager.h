// The one long-lived behaviour of the app shell: the background music (one sound player, two songs),
// the music and sound volumes with their preference keys, the three outbound link addresses, the ads
// switch and the click counter that paces interstitials. The first sound manager created becomes the
// live one and is kept across scene changes; a later copy removes itself without touching the music.
// The live one also answers the device keys and the app's focus changes (see DeviceKeys).
#pragma once
#include <cstdint>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace shell {

class SoundManager : public platform::Behaviour {
 public:
  static constexpr const char* kMusicVolumeKey = "MusicVolume";
  static constexpr const char* kSoundVolumeKey = "SoundVolume";
  static constexpr const char* kMainSong = "Sounds/melodie-principala";
  static constexpr const char* kPodiumSong = "Sounds/melodie-podium";

  // Master switch for ads and the device keys; nothing turns it off.
  static bool ActiveAds;
  // The sound player of the live sound manager's object; it plays the music.
  static platform::AudioSource* musicSource;
  static SoundManager* instance;
  static float MusicVolume;
  static float SoundVolume;
  static std::string LinkRate;
  static std::string LinkMore;
  static std::string LinkPolicy;
  // Counted presses of buttons with a click sound since the last interstitial was shown.
  static std::int32_t NrClickuri;

  // Back to the main song if the podium song is the music; the main song is never restarted.
  static void PlayNormalSong();
  // Starts the podium song from its beginning (also when it is already playing).
  static void PlayPodiumSong();
  // Applies MusicVolume to the music player.
  static void ChangeMusicVolume();

  // A second sound manager destroys itself here; the first becomes the live one.
  void Awake() override;
  // Once per run, on the live one: frame rate, links, stored volumes, the music player.
  void Start() override;
  // The device keys and the focus changes, on the live one.
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

  static void Declare(platform::TypeBuilder<SoundManager>& t);

 private:
  static constexpr int kFrameRate = 24;

  // The music player switched to a clip and started from its beginning.
  static void SwitchMusic(const char* song);
  static void ReadVolumes();

  // True while the podium song is the music.
  static bool SceneMusic;
};

}  // namespace shell
