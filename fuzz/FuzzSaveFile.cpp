// Fuzzes the save-file reader with whatever "Saves.json" might hold after a crash, a bad disk or a
// hand edit: the album's read, the cover editor's add over it (which must keep a damaged file aside
// rather than lose it), and the rule that whatever the reader accepts writes back and reads the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzDataFolder.h"
#include "album/SerilizeElements.h"
#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"

using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzing::FuzzDataFolder folder;
  const std::string bytes = folder.StartInput(album::SerilizeElements::kFileName, data, size);

  const auto list = album::SerilizeElements::LoadData();
  if (list) {
    for (const album::Serilizer2& cover : list->Poze) Require(cover.Vec.size() == album::Serilizer2::kValues);
    const std::string again = platform::RecordJson::Serialize(*list);
    const auto reread = platform::RecordJson::Parse<album::Serilizer>(again);
    Require(reread && platform::RecordJson::Serialize(*reread) == again);
  }

  // An add never loses what the file held: a list it read stays in the file (less at most the oldest
  // cover), and a file it could not read is kept aside byte for byte.
  album::SerilizeElements store;
  store.SaveDataAddElement();
  const auto after = album::SerilizeElements::LoadData();
  Require(after.has_value());
  if (list) {
    const std::size_t cap = album::SerilizeElements::kMaxCovers;
    Require(after->Poze.size() == std::min(list->Poze.size(), cap - 1) + 1);
    if (list->Poze.size() > cap) {
      const auto kept =
          platform::DataFolder::ReadAll(std::string(album::SerilizeElements::kFileName) + album::SerilizeElements::kOverCapSuffix);
      Require(kept && *kept == bytes);
    }
  } else if (!bytes.empty()) {
    const auto kept =
        platform::DataFolder::ReadAll(std::string(album::SerilizeElements::kFileName) + album::SerilizeElements::kDamagedSuffix);
    Require(kept && *kept == bytes);
  }
  platform::Debug::Clear();
  return 0;
}
