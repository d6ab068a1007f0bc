// Fuzzes scene files: a damaged or hand-edited scene must be refused with a SceneError that names the
// problem, never crash or hang the loader; a scene the loader accepts is brought to life and run for a
// few frames, as the game would run it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzDataFolder.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzing::FuzzDataFolder folder;
  platform::ProcessState::ResetAll();
  folder.Empty();
  platform::Resources::SetRoot(std::string(DRESSUP_FUZZ_ASSETS) + "/Resources");
  platform::Time::SetTargetFrameRate(24);

  const std::string text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json scene = nlohmann::json::parse(text, nullptr, false);
  if (scene.is_discarded()) return 0;
  try {
    auto loaded = platform::SceneLoader::LoadJson(scene, "fuzz.json", 0, {});
    platform::Engine::LoadSceneNow(std::move(loaded));
    for (int frame = 0; frame < 3; ++frame) {
      platform::Engine::Frame(1.0f / 24.0f);
      platform::Engine::OverlayPass();
    }
  } catch (const platform::SceneError&) {
    // refused, with its reason: what a broken scene should get
  }
  platform::Engine::Reset();
  platform::Debug::Clear();
  return 0;
}
