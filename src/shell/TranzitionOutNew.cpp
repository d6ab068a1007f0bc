#include "shell/TranzitionOutNew.h"

#include "platform/assets/PicturesAhead.h"
#include "platform/core/Time.h"
#include "platform/engine/SceneManager.h"

namespace shell {

std::string TranzitionOutNew::NameScene;
bool TranzitionOutNew::AdIsPlayng = false;

void TranzitionOutNew::Start() {
  StartRoutine(LoadAfterWait());
  NameScene = SceneName;
  // The next screen's pictures decode while this one waits.
  platform::PicturesAhead::WantScene(SceneName);
}

platform::Routine TranzitionOutNew::LoadAfterWait() {
  // Counted in frame times, the first one taken at once.
  float remaining = kWaitSeconds;
  // With frames of 0.5 s, four subtractions take 2.0 to 0, and the load follows the fourth yield.
  do {
    remaining = remaining - platform::Time::DeltaTime();
    co_await platform::NextFrame{};
  } while (remaining > 0);
  platform::SceneManager::LoadScene(SceneName);
}

void TranzitionOutNew::Declare(platform::TypeBuilder<TranzitionOutNew>& t) {
  t.Field("SceneName", &TranzitionOutNew::SceneName);
  t.Static("NameScene", &NameScene).Static("AdIsPlayng", &AdIsPlayng);
}

DRESSUP_REGISTER(TranzitionOutNew)

}  // namespace shell
