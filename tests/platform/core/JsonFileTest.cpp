// Content JSON read whole: what each kind of file at the path comes back as.
#include <gtest/gtest.h>

#include "platform/core/JsonFile.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

TEST(JsonFileTest, TellsParsedFromUnreadableFromInvalid) {
  testing_support::ScratchFolder folder("jsonfile");
  folder.Write("scene.json", R"({"name": "Loading", "objects": [{"name": "Canvas"}]})");
  // The text stops inside the array, so the file can be read but not parsed.
  folder.Write("broken.json", R"({"name": "Loading", "objects": [)");
  folder.Write("empty.json", "");
  folder.Folder("folder.json");
  // An empty file counts as Invalid because it was read and holds no JSON value; a missing path
  // and a folder count as Unreadable.
  const struct {
    const char* file;
    JsonFile::Outcome outcome;
  } cases[] = {
      {"scene.json", JsonFile::Outcome::Parsed},      {"broken.json", JsonFile::Outcome::Invalid},
      {"empty.json", JsonFile::Outcome::Invalid},     {"missing.json", JsonFile::Outcome::Unreadable},
      {"folder.json", JsonFile::Outcome::Unreadable},
  };
  for (const auto& c : cases) {
    const JsonFile::Result read = JsonFile::Read((folder / c.file).string());
    EXPECT_EQ(read.outcome, c.outcome) << c.file;
    // Both failing outcomes come with a discarded value, so the outcome must be checked before the
    // value is used.
    EXPECT_EQ(read.value.is_discarded(), c.outcome != JsonFile::Outcome::Parsed) << c.file;
  }
  const JsonFile::Result scene = JsonFile::Read((folder / "scene.json").string());
  EXPECT_EQ(scene.value["objects"][0]["name"], "Canvas");
}

}  // namespace
}  // namespace platform
