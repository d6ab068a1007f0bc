// The files the game writes, as fault-injection tests see them: a fresh data folder holding an "old"
// preference store and save file, and for each kind of write the game makes (a preference flush, a
// cover added, a cover deleted) what it changes in memory, how it writes, and whether the file on disk
// now holds the old contents, the new ones, or anything less.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "album/SerilizeElements.h"
#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/ScratchFolder.h"
#include "wardrobe/CharacterInit.h"

namespace reliability {

// What a reader finds in a file after a write was tried.
enum class Found { Old, New, Less };

inline const char* FoundText(Found f) {
  switch (f) {
    case Found::Old: return "old";
    case Found::New: return "new";
    case Found::Less: return "less than either";
  }
  return "?";
}

class GameFilesFixture : public testing_support::EngineFixture {
 protected:
  // Volumes before and after the change a preference flush writes.
  static constexpr float kOldVolume = 0.5f;
  static constexpr float kNewVolume = 0.25f;
  // Covers are named by their value 1; the file starts with the first two, an add appends the third.
  static constexpr int kFirstCover = 100, kSecondCover = 101, kAddedCover = 7;

  struct Writer {
    const char* name;
    const char* file;
    std::function<void(GameFilesFixture&)> change;        // the change in memory, before the write
    std::function<bool(GameFilesFixture&)> write;         // true when the game believes it was written
    std::function<Found(GameFilesFixture&)> read;         // reads the file back as the next start would
    std::function<bool(GameFilesFixture&)> heldInMemory;  // the change is still in the game's memory
  };

  static std::vector<Writer> Writers() {
    return {
        {"preference flush", platform::Prefs::kFileName, [](GameFilesFixture&) { platform::Prefs::SetFloat("MusicVolume", kNewVolume); },
         [](GameFilesFixture&) { return platform::Prefs::Save(); }, [](GameFilesFixture& f) { return f.PrefsFound(); },
         [](GameFilesFixture&) { return platform::Prefs::GetFloat("MusicVolume") == kNewVolume; }},
        {"cover added", album::SerilizeElements::kFileName,
         [](GameFilesFixture&) { wardrobe::CharacterInit::Current().IDR[1] = kAddedCover; },
         [](GameFilesFixture& f) {
           const auto before = f.DiskText(album::SerilizeElements::kFileName);
           f.Store()->SaveDataAddElement();
           return f.DiskText(album::SerilizeElements::kFileName) != before;
         },
         [](GameFilesFixture& f) {
           return f.CoversFound({kFirstCover, kSecondCover}, {kFirstCover, kSecondCover, kAddedCover});
         },
         [](GameFilesFixture& f) {
           return Names(f.Store()->Seriz) == std::vector<int>{kFirstCover, kSecondCover, kAddedCover} &&
                  wardrobe::CharacterInit::Current().IDR[1] == kAddedCover;
         }},
        {"cover deleted", album::SerilizeElements::kFileName, [](GameFilesFixture&) {},
         [](GameFilesFixture&) {
           try {
             album::SerilizeElements::DeleteElement(0);
             return true;
           } catch (const std::runtime_error&) {
             return false;
           }
         },
         [](GameFilesFixture& f) {
           return f.CoversFound({kFirstCover, kSecondCover}, {kSecondCover});
         },
         [](GameFilesFixture&) { return true; }},
    };
  }

  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(platform::DataFolder::SetRoot(dataDir.string()));
    PutOldFiles();
  }

  // Both files as a previous run left them, loaded as the game loads them at start.
  void PutOldFiles() {
    PutDisk(platform::Prefs::kFileName, "{\"floats\":{\"MusicVolume\":0.5},\"ints\":{\"Age\":9},\"strings\":{}}");
    PutDisk(album::SerilizeElements::kFileName, SaveText({kFirstCover, kSecondCover}));
    platform::Prefs::Load();
    ASSERT_EQ(platform::Prefs::GetFloat("MusicVolume"), kOldVolume);
  }

  album::SerilizeElements* Store() {
    if (!store) {
      store = Root("Store")->AddComponent<album::SerilizeElements>();
      Go();
    }
    return store;
  }

  Found PrefsFound() {
    platform::Debug::Clear();
    platform::Prefs::Load();
    const bool damaged = !platform::Debug::Lines().empty();
    const float volume = platform::Prefs::GetFloat("MusicVolume", -1.0f);
    if (damaged || platform::Prefs::GetInt("Age") != 9) return Found::Less;
    if (volume == kOldVolume) return Found::Old;
    return volume == kNewVolume ? Found::New : Found::Less;
  }

  Found CoversFound(const std::vector<int>& oldNames, const std::vector<int>& newNames) const {
    const auto list = album::SerilizeElements::LoadData();
    if (!list) return Found::Less;
    const std::vector<int> names = Names(*list);
    if (names == oldNames) return Found::Old;
    return names == newNames ? Found::New : Found::Less;
  }

  static std::vector<int> Names(const album::Serilizer& list) {
    std::vector<int> names;
    for (const album::Serilizer2& cover : list.Poze) names.push_back(cover.Vec.size() > 1 ? cover.Vec[1] : -1);
    return names;
  }

  static std::string SaveText(const std::vector<int>& names) {
    std::vector<testing_support::SaveFile::Cover> covers;
    for (int name : names) covers.push_back(testing_support::SaveFile::MakeCover({{1, name}}));
    return testing_support::SaveFile::Text(covers);
  }

  // Files read and written past the data folder, as a separate program would.
  std::string DiskText(const std::string& name) const { return scratch.Read(name).value_or("<missing>"); }
  void PutDisk(const std::string& name, const std::string& text) const { scratch.Write(name, text); }
  std::vector<std::string> LeftoverTemporaries() const {
    std::vector<std::string> names;
    for (const std::string& name : platform::DataFolder::List())
      if (name.ends_with(".tmp")) names.push_back(name);
    return names;
  }

  testing_support::ScratchFolder scratch{"faults"};
  const std::filesystem::path dataDir = scratch.Path();
  album::SerilizeElements* store = nullptr;
};

}  // namespace reliability
