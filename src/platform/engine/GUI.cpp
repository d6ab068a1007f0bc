/*
 * Keeps the painted overlay in one process-wide list, in paint order: each draw appends to it, and
 * the list stays readable until a new pass or a reset empties it.
 */
#include "platform/engine/GUI.h"

#include "platform/core/ProcessState.h"

namespace platform {
namespace {
std::vector<OverlayItem>& Items() {
  static std::vector<OverlayItem> items;
  return items;
}
const bool kRegistered = ProcessState::Register("GUI", [] { GUI::Reset(); });
}  // namespace

void GUI::DrawTexture(const Rect& screenRect, const SpriteRef& texture) { Items().push_back({texture, screenRect}); }
const std::vector<OverlayItem>& GUI::LastPass() { return Items(); }
void GUI::BeginPass() { Items().clear(); }
void GUI::Reset() { Items().clear(); }

}  // namespace platform
