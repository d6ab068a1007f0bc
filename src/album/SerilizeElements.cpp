/*
 * Keeps the list of covers in one JSON file and changes it by reading the whole list, editing it
 * in memory and writing it all back. ReadFile sorts what it finds into a FileState, and the add,
 * delete and load paths each decide from that state whether to go on. Only the add uses the copy
 * in Seriz, with two flags that say whether its last cover is a leftover to be replaced. Delete
 * and load are static and work from the file alone.
 */
#include "album/SerilizeElements.h"

#include <filesystem>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "wardrobe/CharacterInit.h"

namespace album {
namespace {

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Every cover as 21 values, at the position it was read in.
void Normalize(Serilizer& list) {
  // A Vec of 18 values gains three zeros at the end, and one of 25 loses its last four.
  for (Serilizer2& cover : list.Poze) cover.Vec.resize(Serilizer2::kValues, 0);
}

}  // namespace

void SerilizeElements::Awake() { DataPath = SavePath(); }

std::string SerilizeElements::SavePath() { return platform::DataFolder::Join(kFileName); }

const std::string& SerilizeElements::Path() {
  // A scene binding may call into the store before its object was ever active.
  if (DataPath.empty()) DataPath = SavePath();
  return DataPath;
}

// Turns every outcome into a state instead of throwing, because the callers treat the same state
// differently: a missing file is a fresh start for an add but an error for a delete. The list is
// filled only for Read.
SerilizeElements::FileContents SerilizeElements::ReadFile(const std::string& path) {
  FileContents contents;
  platform::FileSystem::ReadResult read = platform::DataFolder::Read(path, kMaxFileBytes);
  contents.reason = read.reason;
  switch (read.found) {
    case platform::FileSystem::Found::Missing: contents.state = FileState::Missing; return contents;
    case platform::FileSystem::Found::Failed: contents.state = FileState::Unreadable; return contents;
    case platform::FileSystem::Found::NotAFile:
    case platform::FileSystem::Found::TooLarge: contents.state = FileState::Damaged; return contents;
    case platform::FileSystem::Found::File: break;
  }
  // Zero bytes hold no cover to preserve, so this is kept apart from Damaged: an add writes over
  // such a file without first moving it aside.
  if (read.bytes.empty()) {
    contents.state = FileState::Empty;
    return contents;
  }
  std::optional<Serilizer> list = platform::RecordJson::Parse<Serilizer>(read.bytes);
  if (!list) {
    contents.state = FileState::Damaged;
    contents.reason = "it is not a list of covers";
    return contents;
  }
  Normalize(*list);
  contents.state = FileState::Read;
  contents.list = std::move(*list);
  return contents;
}

bool SerilizeElements::WriteFile(const std::string& path, const Serilizer& list) {
  return platform::DataFolder::WriteAtomic(path, platform::RecordJson::Serialize(list));
}

bool SerilizeElements::SaveDataAddElement() {
  const std::string& path = Path();
  FileContents contents = ReadFile(path);
  if (contents.state == FileState::Unreadable) {
    // Not the file's fault: it may hold every cover. It stays as it is and nothing goes over it.
    platform::Debug::Log("SerilizeElements: could not read " + FileNameOf(path) + " now (" + contents.reason +
                         "); the cover was not saved and the file is left as it is");
    return false;
  }
  if (contents.state == FileState::Read) {
    // A cover written but never kept is in the file as read back; this add puts it back once.
    auto& read = contents.list.Poze;
    // The match with the last cover in Seriz shows that the refused cover really is in the file.
    // If the file ends in another cover, nothing is removed, so a good cover is not lost.
    if (writtenNotKept && !read.empty() && !Seriz.Poze.empty() && read.back().Vec == Seriz.Poze.back().Vec) read.pop_back();
    // The file wins over memory. This also drops a cover whose write failed, since the file never
    // received it.
    Seriz = std::move(contents.list);
  } else if ((unsavedLast || writtenNotKept) && !Seriz.Poze.empty()) {
    Seriz.Poze.pop_back();  // the cover an earlier failed add held; this add puts it back
  }
  // Both flags are cleared once the leftover is gone. If they stayed set and this add returned
  // early below, the next one could remove an older, good cover.
  unsavedLast = false;
  writtenNotKept = false;

  // The cover is a copy taken now, so later changes to the live record never reach a saved cover.
  auto& record = wardrobe::CharacterInit::Current().IDR;
  // Turns the number counted from 1 into an index from 0, so number 3 is stored as 2. It must be
  // set before the copy below is taken.
  record[Serilizer2::kCharacter] = wardrobe::CharacterInit::CurrentNumber() - 1;
  Serilizer2 cover;
  cover.Vec.assign(record.begin(), record.end());
  cover.SkinTone = wardrobe::CharacterInit::Current().SkinTone;
  cover.HairColour = wardrobe::CharacterInit::Current().HairColour;

  std::optional<std::string> kept;
  if (contents.state == FileState::Damaged) {
    // The move has to come before the write, which would replace the damaged file. If it fails,
    // the add stops here and the file keeps its place.
    kept = platform::DataFolder::MoveAside(path, kDamagedSuffix);
    if (!kept) {
      platform::Debug::Log("SerilizeElements: " + FileNameOf(path) + " is damaged (" + contents.reason +
                           ") and could not be kept aside; the cover was not saved");
      return false;
    }
  }

  // Exactly 11 covers is a normal full file and needs no copy; 12 or more does.
  if (contents.state == FileState::Read && Seriz.Poze.size() > kMaxCovers) {
    // More than this game ever writes: the covers past the cap leave the file, not the disk.
    kept = platform::DataFolder::MoveAside(path, kOverCapSuffix);
    if (!kept) {
      platform::Debug::Log("SerilizeElements: " + FileNameOf(path) + " holds " + std::to_string(Seriz.Poze.size()) +
                           " covers and could not be kept aside before the oldest go; the cover was not saved");
      return false;
    }
    contents.reason = "it held " + std::to_string(Seriz.Poze.size()) + " covers, more than " + std::to_string(kMaxCovers);
  }
  // Leaves the newest ten to make room for one more. With 11 covers the first one goes, with 15
  // the first five go, and with 10 or fewer nothing is erased.
  if (Seriz.Poze.size() >= kMaxCovers) Seriz.Poze.erase(Seriz.Poze.begin(), Seriz.Poze.end() - (kMaxCovers - 1));
  const std::size_t held = Seriz.Poze.size();
  Seriz.Poze.push_back(std::move(cover));
  // Held in memory either way; a failed write leaves it for the next try (which replaces it).
  unsavedLast = !WriteFile(path, Seriz);
  if (kept) {
    platform::Debug::Log("SerilizeElements: " + FileNameOf(path) +
                         (contents.state == FileState::Read ? " was over the cap (" : " was damaged (") + contents.reason +
                         "); kept it as " + FileNameOf(*kept) + (unsavedLast ? " and could not write " : " and wrote ") + "the " +
                         std::to_string(held) + " covers held in memory with the new one");
  }
  return !unsavedLast;
}

// Only sets a mark; the file and Seriz stay as they are until the next add acts on it. With no
// cover in Seriz there is nothing to mark.
void SerilizeElements::LastAddNotKept() { writtenNotKept = !Seriz.Poze.empty(); }

// Edits a fresh copy of the file's list, so a store's Seriz does not change here; its next add
// picks up the deletion when it reads the file.
void SerilizeElements::DeleteElement(int ID) {
  const std::string path = SavePath();
  FileContents contents = ReadFile(path);
  switch (contents.state) {
    case FileState::Missing: throw std::runtime_error("DeleteElement: there is no save file");
    case FileState::Empty: throw std::runtime_error("DeleteElement: the save file is empty");
    case FileState::Unreadable: throw std::runtime_error("DeleteElement: the save file cannot be read now (" + contents.reason + ")");
    case FileState::Damaged: throw std::runtime_error("DeleteElement: the save file is damaged");
    case FileState::Read: break;
  }
  auto& covers = contents.list.Poze;
  // A file of three covers accepts 0 to 2. A readable file with an empty list refuses every ID
  // here.
  if (ID < 0 || static_cast<std::size_t>(ID) >= covers.size()) {
    throw std::runtime_error("DeleteElement: there is no cover " + std::to_string(ID) + " (the file holds " +
                             std::to_string(covers.size()) + ")");
  }
  covers.erase(covers.begin() + ID);
  if (!WriteFile(path, contents.list)) throw std::runtime_error("DeleteElement: the save file could not be rewritten");
}

// Writes S as given: the cap is not applied, no old file is kept aside, and Seriz and both flags
// stay unchanged.
bool SerilizeElements::SaveData(const Serilizer& S) { return WriteFile(Path(), S); }

std::optional<Serilizer> SerilizeElements::LoadData(bool* notNow) {
  FileContents contents = ReadFile(SavePath());
  // Set for every state, so the caller's variable is also reset to false when the read went well.
  if (notNow) *notNow = contents.state == FileState::Unreadable;
  switch (contents.state) {
    case FileState::Read: return std::move(contents.list);
    case FileState::Unreadable:
    case FileState::Damaged:
      platform::Debug::Log(std::string("SerilizeElements: ") + kFileName + " could not be read; no covers to show");
      return std::nullopt;
    case FileState::Missing:
    case FileState::Empty: return std::nullopt;
  }
  return std::nullopt;
}

void SerilizeElements::Declare(platform::TypeBuilder<SerilizeElements>& t) {
  t.Custom(
      "Seriz",
      [](SerilizeElements& s, const nlohmann::json& j, platform::FieldContext&) {
        // Goes through the same parser as the save file, so a scene's list is read by the same
        // rules, and Normalize then evens out its lengths.
        std::optional<Serilizer> list = platform::RecordJson::Parse<Serilizer>(j.dump());
        if (!list)
          platform::codec::Fail("expects a list of covers {\"Poze\":[{\"Vec\":[21 integers],\"SkinTone\":0,\"HairColour\":0}]}, got " +
                                j.dump());
        Normalize(*list);
        s.Seriz = std::move(*list);
      },
      [](const SerilizeElements& s) {
        nlohmann::json covers = nlohmann::json::array();
        // Uses each cover's own writer, so SkinTone and HairColour are left out at 0 here too.
        for (const Serilizer2& cover : s.Seriz.Poze) covers.push_back(nlohmann::json::parse(platform::RecordJson::Serialize(cover)));
        return nlohmann::json{{"Poze", covers}};
      });
  t.State("DataPath", &SerilizeElements::DataPath);
  t.Handler("SaveDataAddElement", &SerilizeElements::SaveDataAddElement);
}

DRESSUP_REGISTER(SerilizeElements)

}  // namespace album
