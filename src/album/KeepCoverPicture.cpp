/*
 * Renders a cover to PNG bytes and stores them in the pictures folder. Keep is a chain of
 * measuring, drawing and writing in which a failing step leaves through Failed, so one call raises
 * just one of the two counters and asks for one sign. Signs are numbered as their timers start,
 * which lets a waiting timer see that a newer sign has replaced its own.
 */
#include "album/KeepCoverPicture.h"

#include <cstdio>

#include "platform/calendar/Calendar.h"
#include "platform/core/Debug.h"
#include "platform/engine/SubtreeRenderer.h"
#include "platform/storage/PicturesFolder.h"

namespace album {

void KeepCoverPicture::Keep() {
  if (!cover) {
    Failed("there is no cover to keep");
    return;
  }
  const auto size = platform::SubtreeRenderer::PictureSize(*cover, pictureWidth);
  if (!size) {
    Failed("the cover '" + cover->Path() + "' has no size to draw");
    return;
  }
  std::string png, error;
  if (!platform::SubtreeRenderer::Render(*cover, *size, png, error)) {
    Failed("the cover could not be drawn (" + error + ")");
    return;
  }
  // The name that comes back is the one to remember, as it can differ from NameFor's when an
  // earlier picture already has that name.
  const auto file = platform::PicturesFolder::Keep(NameFor(platform::Calendar::Now()), kExtension, png, error);
  if (!file) {
    Failed("the picture could not be kept (" + error + ")");
    return;
  }
  lastPicture = *file;
  ++keptCount;
  platform::Debug::Log("KeepCoverPicture: kept the cover as " + *file);
  ShowSign(keptSign);
}

void KeepCoverPicture::Failed(const std::string& why) {
  ++failedCount;
  platform::Debug::Log("KeepCoverPicture: no picture of the cover: " + why);
  ShowSign(failedSign);
}

std::string KeepCoverPicture::NameFor(const platform::DateTime& when) {
  char text[32];
  // Windows file names cannot hold colons, so dots separate the time. Zero padding makes the names
  // sort by time, and a four-digit year needs 19 characters plus the terminator, which fits in 32.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d.%02d.%02d", when.year, when.month, when.day, when.hour, when.minute, when.second);
  return kNamePrefix + std::string(text);
}

void KeepCoverPicture::ShowSign(platform::GameObject* sign) {
  // Clears the other sign first, so the kept and failed signs are not up together.
  HideSigns();
  if (!sign) return;
  sign->SetActive(true);
  if (IsActiveAndEnabled()) StartRoutine(HideSign(++signsShown));
}

platform::Routine KeepCoverPicture::HideSign(int shown) {
  co_await platform::WaitForSeconds{signSeconds};
  // With signSeconds at 2 and signs shown at 0 and 1 seconds, the first timer wakes at 2, compares
  // 1 with 2 and leaves the second sign up until its own timer ends at 3.
  if (shown == signsShown) HideSigns();
}

void KeepCoverPicture::HideSigns() const {
  for (platform::GameObject* sign : {keptSign, failedSign})
    if (sign) sign->SetActive(false);
}

void KeepCoverPicture::OnDisable() { HideSigns(); }

void KeepCoverPicture::Declare(platform::TypeBuilder<KeepCoverPicture>& t) {
  t.Field("cover", &KeepCoverPicture::cover)
      .Field("pictureWidth", &KeepCoverPicture::pictureWidth)
      .Field("keptSign", &KeepCoverPicture::keptSign)
      .Field("failedSign", &KeepCoverPicture::failedSign)
      .Field("signSeconds", &KeepCoverPicture::signSeconds)
      .State("lastPicture", &KeepCoverPicture::lastPicture)
      .State("keptCount", &KeepCoverPicture::keptCount)
      .State("failedCount", &KeepCoverPicture::failedCount);
  t.Handler("Keep", &KeepCoverPicture::Keep);
  t.Validate([](const KeepCoverPicture& k) -> std::string {
    if (!k.cover) return "cover must name the object whose picture is kept";
    if (!k.cover->Rect()) return "cover must be a UI object with a rect (its picture fills the rect)";
    if (k.pictureWidth < 0 || k.pictureWidth > platform::SubtreeRenderer::kMaxSide)
      return "pictureWidth must be 0 (the cover's own width) to " + std::to_string(platform::SubtreeRenderer::kMaxSide);
    return "";
  });
}

DRESSUP_REGISTER(KeepCoverPicture)

}  // namespace album
