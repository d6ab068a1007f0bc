// Fuzzes the preference store's file ("prefs.json") as a crash, a bad disk or a hand edit may leave
// it: loading never fails the game, a damaged file is kept aside byte for byte, and a store that did
// load writes back to a file that loads to the very same values (or, when that file would be longer
// than a store may be, leaves the old one as it was).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzDataFolder.h"
#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"

using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzing::FuzzDataFolder folder;
  const std::string bytes = folder.StartInput(platform::Prefs::kFileName, data, size);

  platform::Prefs::Load();
  const bool damaged = !platform::Debug::Lines().empty();
  if (damaged) {
    Require(platform::Prefs::Snapshot().empty());
    const auto kept = platform::DataFolder::ReadAll(std::string(platform::Prefs::kFileName) + ".damaged");
    Require(kept && *kept == bytes);
  } else {
    const auto loaded = platform::Prefs::Snapshot();
    if (!platform::Prefs::Save()) {
      // Only a store too large for its file is refused (the written form can be longer than the text
      // it was read from); the file stays as it was.
      const auto kept = platform::DataFolder::ReadAll(platform::Prefs::kFileName);
      Require(!platform::Debug::Lines().empty() && kept && *kept == bytes);
      platform::Debug::Clear();
      return 0;
    }
    platform::Prefs::Load();
    Require(platform::Debug::Lines().empty() && platform::Prefs::Snapshot() == loaded);
  }
  platform::Debug::Clear();
  return 0;
}
