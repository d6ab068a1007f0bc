#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "album/KeepCoverPicture.h"
#include "platform/calendar/Calendar.h"
#include "platform/core/Debug.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SubtreeRenderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PicturesFolder.h"
#include "platform/storage/PicturesScratch.h"
#include "reliability/ChildProcess.h"
#include "support/EngineFixture.h"

namespace album {
namespace {

namespace fs = std::filesystem;
using Size = platform::SubtreeRenderer::Size;

// Answers for the backend: records what it was asked and hands back fixed bytes, or fails.
class StandInRenderer final : public platform::SubtreeRenderer {
 public:
  bool RenderPng(platform::GameObject& root, Size size, std::string& png, std::string& error) override {
    // Recorded before the failure check, so a request that fails is counted too.
    asked.push_back({root.Path(), size});
    if (!failWith.empty()) {
      error = failWith;
      return false;
    }
    png = bytes;
    return true;
  }
  // Holds the path as text, so a record stays readable whatever later happens to the object.
  struct Request {
    std::string path;
    Size size;
  };
  std::vector<Request> asked;
  // The length counts the leading byte and the eleven characters after it; the kept file must hold
  // exactly these bytes.
  std::string bytes = std::string("\x89PNG picture", 12);
  // Empty means the drawing succeeds; other text makes RenderPng fail with it as the error.
  std::string failWith;
};

// A keep button in front of a 900 x 1200 cover, its two signs, and a pictures folder of its own; the
// clock stands at 17:30:05 on 4 May 2026.
class KeepCoverPictureTest : public testing_support::EngineFixture, protected platform::testing::PicturesScratch {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Make();
    platform::SubtreeRenderer::SetStandIn(&renderer);
    platform::Calendar::SetNow({2026, 5, 4, 17, 30, 5});

    coverObject = Root("Cover");
    auto* rect = coverObject->AddComponent<platform::RectTransform>();
    rect->sizeDelta = {900, 1200};
    platform::GameObject* button = Root("Keep");
    keep = button->AddComponent<KeepCoverPicture>();
    keep->cover = coverObject;
    keep->keptSign = Root("Kept", false);
    keep->failedSign = Root("Failed", false);
  }
  bool KeptShown() const { return keep->keptSign->ActiveSelf(); }
  bool FailedShown() const { return keep->failedSign->ActiveSelf(); }

  StandInRenderer renderer;
  platform::GameObject* coverObject = nullptr;
  KeepCoverPicture* keep = nullptr;
};

TEST_F(KeepCoverPictureTest, KeepsTheCoverAtItsFullSizeNamedByDateAndTimeBesideEarlierPictures) {
  Go();
  Frame();
  keep->Keep();
  // The clock has not moved, so this picture wants the same name as the first and gets "-2" added
  // instead of replacing it.
  keep->Keep();
  platform::Calendar::SetNow({2026, 5, 4, 17, 31, 0});
  keep->Keep();

  ASSERT_EQ(renderer.asked.size(), 3u);
  EXPECT_EQ(renderer.asked[0].path, "Cover");
  EXPECT_EQ(renderer.asked[0].size.width, 900);
  EXPECT_EQ(renderer.asked[0].size.height, 1200);
  // The "-2" name comes first because '-' sorts before the '.' of ".png".
  EXPECT_EQ(Files(), (std::vector<std::string>{"Cover 2026-05-04 17.30.05-2.png", "Cover 2026-05-04 17.30.05.png",
                                               "Cover 2026-05-04 17.31.00.png"}));
  EXPECT_EQ(Bytes("Cover 2026-05-04 17.30.05.png"), renderer.bytes);
  EXPECT_TRUE(Logged("KeepCoverPicture: kept the cover as " + (pictures / "Cover 2026-05-04 17.31.00.png").string()));
}

TEST_F(KeepCoverPictureTest, TheKeptSignShowsForAWhileThenGoes) {
  keep->signSeconds = 1.0f;
  Go();
  Frame();
  keep->Keep();
  EXPECT_TRUE(KeptShown());
  EXPECT_FALSE(FailedShown());
  RunSeconds(0.5);
  keep->Keep();  // a second picture starts the sign's time again
  // 1.25 s after the first tap but only 0.75 s after the second: a sign still timed from the first
  // would be gone by now.
  RunSeconds(0.75);
  EXPECT_TRUE(KeptShown());
  // Now 1.25 s after the second tap, past the 1 s the sign is given.
  RunSeconds(0.5);
  EXPECT_FALSE(KeptShown());
}

TEST_F(KeepCoverPictureTest, AGivenWidthScalesThePictureWithTheCover) {
  coverObject->Rect()->sizeDelta = {660, 880};  // the cover editor's canvas
  // The height follows the cover's shape: 900 * 880 / 660 = 1200.
  keep->pictureWidth = 900;
  Go();
  keep->Keep();
  ASSERT_EQ(renderer.asked.size(), 1u);
  EXPECT_EQ(renderer.asked[0].size.width, 900);
  EXPECT_EQ(renderer.asked[0].size.height, 1200);
}

TEST_F(KeepCoverPictureTest, WhenNothingCanBeKeptAGentleSignShowsAndTheGameGoesOn) {
  struct Case {
    const char* what;
    // The part broken for the case; the loop below sets up just that one and leaves the others
    // working.
    enum { NoRenderer, RendererFails, DiskFull, FolderIsAFile, NoCover } fault;
    const char* logged;
  };
  const Case cases[] = {
      {"a build without a renderer", Case::NoRenderer, "unavailable"},
      {"the drawing fails", Case::RendererFails, "the cover could not be drawn (out of texture memory)"},
      {"the disk is full", Case::DiskFull, "the picture could not be kept"},
      {"the folder cannot be made", Case::FolderIsAFile, "could not create the folder"},
      {"no cover set", Case::NoCover, "there is no cover to keep"},
  };
  Go();
  Frame();
  platform::SubtreeRenderer* installed = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a message logged by an earlier case could satisfy the checks of this one.
    platform::Debug::Clear();
    renderer.failWith = c.fault == Case::RendererFails ? "out of texture memory" : "";
    if (c.fault == Case::NoRenderer) {
      platform::SubtreeRenderer::SetStandIn(nullptr);
      installed = platform::SubtreeRenderer::Current();
      platform::SubtreeRenderer::Install(nullptr);
    }
    platform::DataFolder::SetFaultHook(c.fault == Case::DiskFull
                                           ? std::function<bool(platform::DataFolder::WriteStep)>([](platform::DataFolder::WriteStep s) {
                                               // Returning false makes a write step fail: steps
                                               // before SyncTemp go through, so the write breaks
                                               // off part way rather than at its start.
                                               return s != platform::DataFolder::WriteStep::SyncTemp;
                                             })
                                           : nullptr);
    if (c.fault == Case::FolderIsAFile) {
      // A plain file takes the folder's path. This relies on the path being free, which the
      // removal at the end of the previous case sees to.
      scratch.Write(pictures, "a file where the folder goes");
    }
    platform::GameObject* cover = keep->cover;
    if (c.fault == Case::NoCover) keep->cover = nullptr;

    keep->Keep();
    EXPECT_TRUE(FailedShown());
    EXPECT_FALSE(KeptShown());
    EXPECT_TRUE(Logged("KeepCoverPicture: no picture of the cover")) << c.what;
    EXPECT_TRUE(Logged(c.logged));
    Frames(3);
    // Checked after a few more frames: neither a half-written file nor a late one may turn up.
    EXPECT_TRUE(Files().empty());

    keep->cover = cover;
    // Removes the blocking file as well as a folder, so the next case starts with nothing at this
    // path.
    fs::remove_all(pictures);
    platform::DataFolder::SetFaultHook(nullptr);
    if (c.fault == Case::NoRenderer) platform::SubtreeRenderer::Install(installed);
    platform::SubtreeRenderer::SetStandIn(&renderer);
  }
  // Once the fault is gone the next tap keeps the picture.
  keep->Keep();
  EXPECT_TRUE(KeptShown());
  EXPECT_EQ(Files().size(), 1u);
}

TEST_F(KeepCoverPictureTest, AReadOnlyFolderKeepsItsPicturesAndTheGameGoesOn) {
  Put("Cover 2026-05-04 17.30.05.png", "an earlier picture");
  MakeReadOnly();
  Go();
  Frame();
  // Root may write anywhere: the game runs as an ordinary user for this, in a child.
  const auto child = reliability::ChildProcess::Run([&](std::string& report) {
    if (!reliability::ChildProcess::DropRootInChild()) {
      // This text differs from the expected report, so the test fails rather than passing without
      // having tried the write.
      report = "could not drop root";
      return;
    }
    keep->Keep();
    Frames(3);
    report = std::string(FailedShown() ? "failed sign" : "no failed sign") + (KeptShown() ? ", kept sign" : "") +
             (Logged("KeepCoverPicture: no picture of the cover") ? ", logged" : "");
  });
  ASSERT_EQ(child.exitCode, 0);
  EXPECT_EQ(child.report, "failed sign, logged");
  // The clock still gives the earlier picture's name, so a write that got through would show as a
  // "-2" file or as changed bytes.
  EXPECT_EQ(Files(), std::vector<std::string>{"Cover 2026-05-04 17.30.05.png"});
  EXPECT_EQ(Bytes("Cover 2026-05-04 17.30.05.png"), "an earlier picture");
}

TEST_F(KeepCoverPictureTest, LeavingTheScreenTakesTheSignsAway) {
  Go();
  Frame();
  keep->Keep();
  ASSERT_TRUE(KeptShown());
  // The signs are root objects and not children of the button, so switching the button off does
  // not change their own active flags; the component has to hide them.
  keep->Object()->SetActive(false);
  EXPECT_FALSE(KeptShown());
  EXPECT_FALSE(FailedShown());
}

TEST_F(KeepCoverPictureTest, NamesFollowTheClock) {
  // Single digits are padded to two, as 5 becomes "05", and the name has neither the ".png" nor a
  // "-2" yet.
  EXPECT_EQ(KeepCoverPicture::NameFor({2026, 5, 4, 17, 30, 5}), "Cover 2026-05-04 17.30.05");
  EXPECT_EQ(KeepCoverPicture::NameFor({2031, 12, 31, 0, 0, 59}), "Cover 2031-12-31 00.00.59");
}

}  // namespace
}  // namespace album
