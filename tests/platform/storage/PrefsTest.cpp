/*
 * Exercises the preference store both in memory and through its file, prefs.json. Setters change
 * memory, Save and OnQuit write it out, and Load replaces whatever memory held with what the file
 * says. The tests look at both sides, asking Prefs for values and FileText for the bytes on disk,
 * and count log lines to see that a problem is reported once and a normal run stays silent. The
 * store, the log and the fault hook are process-wide; the fixture resets process state around each
 * test.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/TempDataFolder.h"

namespace platform {
namespace {

using PrefsTest = testing::TempDataFolder;

// One way to set the key, and what each of the three getters must then answer.
struct TypedCase {
  const char* name;
  std::function<void()> set;
  int asInt;
  float asFloat;
  std::string asString;
};

// Each key is set as one type and read back as all three; the other two give their defaults.
TEST_F(PrefsTest, EachTypeIsKeptApart) {
  // The expected -1, -1.0 and "none" are the defaults passed to the getters below. So an int 3 is
  // not read as 3.0, and the text "3" is not turned into a number.
  const std::vector<TypedCase> cases = {
      {"int", [] { Prefs::SetInt("k", 3); }, 3, -1.0f, "none"},
      {"float", [] { Prefs::SetFloat("k", 3.0f); }, -1, 3.0f, "none"},
      {"string", [] { Prefs::SetString("k", "3"); }, -1, -1.0f, "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share the key "k", so the value of the case before has to go first.
    Prefs::DeleteAll();
    c.set();
    EXPECT_TRUE(Prefs::HasKey("k"));
    EXPECT_EQ(Prefs::GetInt("k", -1), c.asInt);
    EXPECT_EQ(Prefs::GetFloat("k", -1.0f), c.asFloat);
    EXPECT_EQ(Prefs::GetString("k", "none"), c.asString);
  }
}

TEST_F(PrefsTest, SettingAnotherTypeReplacesTheValueAndDeleteForgetsIt) {
  Prefs::SetInt("Age", 7);
  Prefs::SetFloat("Age", 0.5f);
  // A key holds one type at a time: setting the float took the int away, and GetInt falls back to
  // its default.
  EXPECT_EQ(Prefs::GetInt("Age", -1), -1);
  EXPECT_EQ(Prefs::GetFloat("Age"), 0.5f);

  Prefs::DeleteKey("Age");
  EXPECT_FALSE(Prefs::HasKey("Age"));
  EXPECT_EQ(Prefs::GetFloat("Age", 2.0f), 2.0f);
}

TEST_F(PrefsTest, SaveWritesOneSectionPerType) {
  Prefs::SetFloat("MusicVolume", 0.5f);
  Prefs::SetInt("Age", 7);
  Prefs::SetString("Name", "Ana");

  ASSERT_TRUE(Prefs::Save());
  // The whole text is compared, so section names, their order and the lack of whitespace all count
  // as part of the file format.
  EXPECT_EQ(FileText("prefs.json"), R"({"floats":{"MusicVolume":0.5},"ints":{"Age":7},"strings":{"Name":"Ana"}})");
}

TEST_F(PrefsTest, FlushAndReloadGiveBackEveryValueExactly) {
  // Values that a careless trip through text would change: a negative zero, the smallest and the
  // largest finite float, and 1.0, which must not come back as an int. 16777217 is one more than
  // 2^24 and has no float of its own, so the list really holds 16777216.
  const std::vector<float> floats = {0.1f, 1.0f, -0.0f, 1e-45f, 3.4028235e38f, 0.33333334f, 16777217.0f};
  for (std::size_t i = 0; i < floats.size(); ++i) Prefs::SetFloat("f" + std::to_string(i), floats[i]);
  Prefs::SetInt("min", std::numeric_limits<int>::min());
  Prefs::SetInt("max", std::numeric_limits<int>::max());
  Prefs::SetString("text", "Ană \"quoted\"\n\\ 🌸");

  // OnQuit has to write the file before memory is emptied. DeleteAll leaves that file alone, which
  // is why Load can bring the values back.
  Prefs::OnQuit();
  Prefs::DeleteAll();
  // Must be gone after Load, which replaces the store and does not merge into it.
  Prefs::SetInt("onlyInMemory", 1);
  Prefs::Load();

  for (std::size_t i = 0; i < floats.size(); ++i) {
    const std::string key = "f" + std::to_string(i);
    // Compared bit by bit, because == takes -0.0 and 0.0 for equal. The default 99 is not in the
    // list, so a lost key cannot pass.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Prefs::GetFloat(key, 99.0f)), std::bit_cast<std::uint32_t>(floats[i])) << key;
    EXPECT_EQ(Prefs::GetInt(key, -5), -5) << key << " must stay a float";
  }
  EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(Prefs::GetString("text"), "Ană \"quoted\"\n\\ 🌸");
  EXPECT_FALSE(Prefs::HasKey("onlyInMemory"));
  EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(PrefsTest, NoFileMeansAnEmptyStoreAndNoComplaint) {
  Prefs::SetInt("stale", 1);
  Prefs::Load();

  EXPECT_FALSE(Prefs::HasKey("stale"));
  EXPECT_TRUE(Debug::Lines().empty());
  // Loading must not create the file either.
  EXPECT_TRUE(DataFolder::List().empty());
}

// The parameter is the exact content of prefs.json.
class DamagedPrefsTest : public testing::TempDataFolder, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedPrefsTest, IsKeptAsideAndTheStoreStartsEmpty) {
  PutFile("prefs.json", GetParam());
  Prefs::SetInt("stale", 1);

  Prefs::Load();

  EXPECT_FALSE(Prefs::HasKey("stale"));
  EXPECT_EQ(Prefs::Snapshot(), nlohmann::json::object());
  // The damaged file is moved and not copied: its new name is the only one in the folder.
  EXPECT_EQ(DataFolder::List(), std::vector<std::string>{"prefs.json.damaged"});
  EXPECT_EQ(FileText("prefs.json.damaged"), GetParam());
  ASSERT_EQ(Debug::Lines().size(), 1u);
  EXPECT_NE(Debug::Lines()[0].find("prefs.json"), std::string::npos) << Debug::Lines()[0];
}

// Some of these are sound JSON with wrong content: 2147483648 is one above the largest int, 1e39
// is beyond float, and "k" stands in two sections though a key has one type. The last two hold
// invalid UTF-8 and bytes after a zero; the length 16 counts 11 for the object, the zero and
// "junk", which would otherwise be cut off.
INSTANTIATE_TEST_SUITE_P(Shapes, DamagedPrefsTest,
                         ::testing::Values("", "{\"ints\":{\"Age\":", "[1,2]", "\"text\"", R"({"ints":[]})", R"({"ints":{"Age":1.5}})",
                                           R"({"ints":{"Age":2147483648}})", R"({"ints":{"Age":"7"}})",
                                           R"({"floats":{"MusicVolume":1e39}})", R"({"floats":{"MusicVolume":null}})",
                                           R"({"strings":{"Name":3}})", R"({"ints":{"k":1},"floats":{"k":1.0}})",
                                           std::string("{\"strings\":{\"Name\":\"\xff\xfe\"}}"), std::string("{\"ints\":{}}\0junk", 16)));

TEST_F(PrefsTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptCopy) {
  PutFile("prefs.json", "first damage");
  Prefs::Load();
  PutFile("prefs.json", "second damage");
  Prefs::Load();

  EXPECT_EQ(FileText("prefs.json.damaged"), "first damage");
  EXPECT_EQ(FileText("prefs.json.damaged.1"), "second damage");
  EXPECT_EQ(Debug::Lines().size(), 2u);
}

TEST_F(PrefsTest, AFailedSaveKeepsEverythingInMemoryAndTheOldFile) {
  Prefs::SetInt("Age", 7);
  ASSERT_TRUE(Prefs::Save());
  const auto before = FileText("prefs.json");
  Prefs::SetFloat("MusicVolume", 0.25f);
  // Lets the steps before the rename pass, so the new content never takes the place of the old
  // file.
  DataFolder::SetFaultHook([](DataFolder::WriteStep step) { return step != DataFolder::WriteStep::Rename; });

  EXPECT_FALSE(Prefs::Save());

  EXPECT_EQ(Debug::Lines().size(), 1u);
  EXPECT_EQ(FileText("prefs.json"), before);
  EXPECT_EQ(Prefs::GetInt("Age"), 7);
  EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.25f);

  DataFolder::SetFaultHook({});
  // Nothing was set since the failed save, yet this one must write. If the failure had marked the
  // store as saved, the write would be skipped and Load would lose the volume.
  ASSERT_TRUE(Prefs::Save());
  Prefs::Load();
  EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.25f);
}

// A save is two flushes to disk on the main thread, and the menu saves each time it opens: a store
// the file already holds is not written again, but any change, or a file gone, is.
TEST_F(PrefsTest, AStoreTheFileAlreadyHoldsIsNotWrittenAgain) {
  int writes = 0;
  DataFolder::SetFaultHook([&](DataFolder::WriteStep step) {
    // Adds 1 at the rename step, so it counts writes that got that far; returning true lets every
    // step go on.
    writes += step == DataFolder::WriteStep::Rename;
    return true;
  });
  Prefs::SetInt("Age", 7);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(writes, 1);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(writes, 1) << "saved again unchanged";
  Prefs::SetInt("Age", 7);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(writes, 1) << "the same value set again";

  // Load too must note that memory and file now agree, or the first save after a start would write
  // for nothing.
  Prefs::Load();
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(writes, 1) << "saved unchanged after reading the file";

  Prefs::SetFloat("MusicVolume", 0.25f);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(writes, 2);
  // Removed behind the back of Prefs, so Save cannot rely on its memory of the last write alone.
  ASSERT_TRUE(DataFolder::Delete("prefs.json"));
  ASSERT_TRUE(Prefs::Save());
  EXPECT_EQ(writes, 3) << "the file was gone";
  DataFolder::SetFaultHook({});
  Prefs::Load();
  EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.25f);
}

// Found by the preference fuzzer: a file just under the limit loaded, and wrote back longer (with the
// two empty sections), so the next start found it too large and set every preference aside.
TEST_F(PrefsTest, AStoreTooLargeForItsFileIsNotWrittenAndTheFileStaysReadable) {
  // The text around the name takes 23 bytes, so the file is 17 under the limit. Saving adds 12 for
  // the empty floats section and 17 for the ints section with Age, which ends 12 over.
  const std::string name(Prefs::kMaxFileBytes - 40, 'a');
  const std::string text = "{\"strings\":{\"Name\":\"" + name + "\"}}";
  ASSERT_LE(text.size(), Prefs::kMaxFileBytes);
  PutFile("prefs.json", text);
  Prefs::Load();
  ASSERT_EQ(Prefs::GetString("Name"), name);
  Prefs::SetInt("Age", 7);

  EXPECT_FALSE(Prefs::Save());

  ASSERT_EQ(Debug::Lines().size(), 1u);
  EXPECT_NE(Debug::Lines()[0].find("more than the"), std::string::npos) << Debug::Lines()[0];
  // The size is refused before the old file is touched, and memory keeps the new value.
  EXPECT_EQ(FileText("prefs.json"), text);
  EXPECT_EQ(Prefs::GetInt("Age"), 7);

  // Once the long value is gone the store saves again, and what it wrote loads.
  Prefs::SetString("Name", "Ana");
  ASSERT_TRUE(Prefs::Save());
  Prefs::Load();
  EXPECT_EQ(Prefs::GetString("Name"), "Ana");
  EXPECT_EQ(Prefs::GetInt("Age"), 7);
}

TEST_F(PrefsTest, ANumberThatIsNotFiniteIsRefused) {
  Prefs::SetFloat("MusicVolume", 0.5f);

  // JSON has no way to write NaN or infinity. Each refused call leaves the old value standing and
  // logs one line.
  Prefs::SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
  Prefs::SetFloat("MusicVolume", std::numeric_limits<float>::infinity());

  EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.5f);
  EXPECT_EQ(Debug::Lines().size(), 2u);
}

TEST_F(PrefsTest, SnapshotKeepsEachValueItsJsonType) {
  Prefs::SetInt("AdsOn", 1);
  Prefs::SetFloat("MusicVolume", 1.0f);
  Prefs::SetString("Name", "Ana");

  const nlohmann::json snapshot = Prefs::Snapshot();

  EXPECT_TRUE(snapshot["AdsOn"].is_number_integer());
  EXPECT_TRUE(snapshot["MusicVolume"].is_number_float());
  // The snapshot is flat, without the file's sections, so 1.0 must keep its decimal point to be
  // told from an int.
  EXPECT_EQ(snapshot.dump(), R"({"AdsOn":1,"MusicVolume":1.0,"Name":"Ana"})");
}

}  // namespace
}  // namespace platform
