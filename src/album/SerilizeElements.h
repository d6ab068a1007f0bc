// The store of finished magazine covers: the save file "Saves.json" in the data folder, holding at
// most eleven covers after any add (the oldest go first). A file that holds more (a hand edit, another
// version) shows them all in the album; an add keeps the whole file aside as "Saves.json.over-cap"
// (".1", ...) and then writes the newest ten with the new cover, so the cap holds and nothing is lost. The cover editor's save button
// appends the current girl's cover record; the album reads the list and deletes covers by position.
//
// Every write replaces the file atomically, so it always holds either the old list or the new one.
// A damaged file (one that does not parse, is not a regular file, or is larger than kMaxFileBytes) is
// never overwritten: an add first keeps it aside as "Saves.json.damaged" (".1", ".2", ... when earlier
// copies exist), without reading it, and then writes the list this store holds with the new cover. A
// file that cannot be read now (out of file handles, an I/O error, no permission) is not damaged: the
// add fails and the file is left as it is. Reading is lenient about shape: unknown keys are ignored, a missing "Poze" means
// no covers, and a "Vec" of another length is read as 21 values (missing ones 0, extra ones dropped),
// so every cover stays at its position in the file.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "album/Serilizer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace album {

class SerilizeElements : public platform::Behaviour {
 public:
  static constexpr const char* kFileName = "Saves.json";
  static constexpr const char* kDamagedSuffix = ".damaged";
  // A file holding more covers than kMaxCovers (not one this game wrote) is kept aside as it was under
  // this suffix before an add trims it to the cap.
  static constexpr const char* kOverCapSuffix = ".over-cap";
  // Covers kept after an add; a longer list loses its oldest cover on each add.
  static constexpr std::size_t kMaxCovers = 11;
  // A real save file is about a kilobyte; a larger file than this is no list this game wrote.
  static constexpr std::size_t kMaxFileBytes = 4u << 20;

  // The list this store last read or wrote; the base of an add when the file cannot be read.
  Serilizer Seriz;

  // Sets DataPath.
  void Awake() override;

  // Appends a copy of the current girl's cover record (its index 20 set to her index, in the record
  // as well) and rewrites the file. True when the file now holds the cover. A failure is logged and
  // the cover stays in Seriz; the next add (the player trying again) takes its place.
  bool SaveDataAddElement();
  // The last add was written to the data folder, but where the folder is kept elsewhere (the browser's
  // storage) keeping it was refused: the next add takes its place, in the file as in Seriz, so a retry
  // saves the cover once.
  void LastAddNotKept();
  // Removes the cover at position ID (0-based, file order) and rewrites the file. Throws
  // std::runtime_error, leaving the file as it was, when the file is missing, empty, unreadable or
  // damaged, when ID is not a position in it, or when the new list cannot be written.
  static void DeleteElement(int ID);
  // Replaces the file at DataPath with S. False (logged) when it could not be written.
  bool SaveData(const Serilizer& S);
  // The covers in the file; none when it is missing, empty, unreadable or damaged. `notNow`, when
  // given, says whether it could not be read at this moment (an I/O error, no file handles): that
  // says nothing about the covers in it, and a later read may find them.
  static std::optional<Serilizer> LoadData(bool* notNow = nullptr);

  // The save file's full path in the data folder.
  static std::string SavePath();

  static void Declare(platform::TypeBuilder<SerilizeElements>& t);

 private:
  enum class FileState { Missing, Empty, Unreadable, Damaged, Read };
  struct FileContents {
    FileState state = FileState::Missing;
    Serilizer list;
    std::string reason;  // why it is Unreadable or Damaged
  };

  static FileContents ReadFile(const std::string& path);
  static bool WriteFile(const std::string& path, const Serilizer& list);
  const std::string& Path();

  std::string DataPath;
  // The last cover in Seriz is one whose write failed.
  bool unsavedLast = false;
  // The last cover in Seriz (and in the file) is one whose keeping the folder's host refused.
  bool writtenNotKept = false;
};

}  // namespace album
