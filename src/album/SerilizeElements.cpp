#include "album/SerilizeElements.h"

#include <filesystem>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/storage/DataFolder.h"
#include "wardrobe/CharacterInit.h"

namespace album {
namespace {

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Every cover as 21 values, at the position it was read in.
void Normalize(Serilizer& list) {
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

SerilizeElements::FileContents SerilizeElements::ReadFile(const std::string& path) {
  FileContents contents;
  const std::optional<std::string> text = platform::DataFolder::ReadAll(path);
  if (!text) {
    contents.state = platform::DataFolder::Exists(path) ? FileState::Unreadable : FileState::Missing;
    return contents;
  }
  if (text->empty()) {
    contents.state = FileState::Empty;
    return contents;
  }
  std::optional<Serilizer> list = platform::RecordJson::Parse<Serilizer>(*text);
  if (!list) {
    contents.state = FileState::Damaged;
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

void SerilizeElements::SaveDataAddElement() {
  const std::string& path = Path();
  FileContents contents = ReadFile(path);
  if (contents.state == FileState::Read) Seriz = std::move(contents.list);

  // The cover is a copy taken now, so later changes to the live record never reach a saved cover.
  auto& record = wardrobe::CharacterInit::Current().IDR;
  record[Serilizer2::kCharacter] = wardrobe::CharacterInit::CurrentNumber() - 1;
  Serilizer2 cover;
  cover.Vec.assign(record.begin(), record.end());

  if (contents.state == FileState::Unreadable || contents.state == FileState::Damaged) {
    const std::optional<std::string> kept = platform::DataFolder::MoveAside(path, kDamagedSuffix);
    if (!kept) {
      platform::Debug::Log("SerilizeElements: " + FileNameOf(path) +
                           " could not be read and could not be kept aside; the cover was not saved");
      return;
    }
    platform::Debug::Log("SerilizeElements: " + FileNameOf(path) + " could not be read; kept it as " +
                         FileNameOf(*kept) + " and saved the cover in a new list");
  }

  if (Seriz.Poze.size() >= kMaxCovers) Seriz.Poze.erase(Seriz.Poze.begin());
  Seriz.Poze.push_back(std::move(cover));
  WriteFile(path, Seriz);
}

void SerilizeElements::DeleteElement(int ID) {
  const std::string path = SavePath();
  FileContents contents = ReadFile(path);
  switch (contents.state) {
    case FileState::Missing: throw std::runtime_error("DeleteElement: there is no save file");
    case FileState::Empty: throw std::runtime_error("DeleteElement: the save file is empty");
    case FileState::Unreadable: throw std::runtime_error("DeleteElement: the save file cannot be read");
    case FileState::Damaged: throw std::runtime_error("DeleteElement: the save file is damaged");
    case FileState::Read: break;
  }
  auto& covers = contents.list.Poze;
  if (ID < 0 || static_cast<std::size_t>(ID) >= covers.size()) {
    throw std::runtime_error("DeleteElement: there is no cover " + std::to_string(ID) + " (the file holds " +
                             std::to_string(covers.size()) + ")");
  }
  covers.erase(covers.begin() + ID);
  if (!WriteFile(path, contents.list)) throw std::runtime_error("DeleteElement: the save file could not be rewritten");
}

bool SerilizeElements::SaveData(const Serilizer& S) { return WriteFile(Path(), S); }

std::optional<Serilizer> SerilizeElements::LoadData() {
  FileContents contents = ReadFile(SavePath());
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
        std::optional<Serilizer> list = platform::RecordJson::Parse<Serilizer>(j.dump());
        if (!list) platform::codec::Fail("expects a list of covers {\"Poze\":[{\"Vec\":[21 integers]}]}, got " + j.dump());
        Normalize(*list);
        s.Seriz = std::move(*list);
      },
      [](const SerilizeElements& s) {
        nlohmann::json covers = nlohmann::json::array();
        for (const Serilizer2& cover : s.Seriz.Poze) covers.push_back({{"Vec", cover.Vec}});
        return nlohmann::json{{"Poze", covers}};
      });
  t.State("DataPath", &SerilizeElements::DataPath);
  t.Handler("SaveDataAddElement", &SerilizeElements::SaveDataAddElement);
}

DRESSUP_REGISTER(SerilizeElements)

}  // namespace album
