/*
 * Keeps the chosen entry of a dropdown and works out the geometry of its open list. Show scrolls
 * to the chosen entry and captures the pointer; presses, drags and clicks then scroll the list,
 * pick an entry or close it, and Hide gives the capture back. Hit testing uses the same rectangles
 * that ListRect and EntryRect report, with y growing upwards.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/i18n/Language.h"

namespace platform {

int Dropdown::Clamp(int v) const {
  // Without options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (options.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int v) {
  // Clamped before the comparison: with three options and value 2, asking for 9 gives 2 again and
  // notifies nobody.
  v = Clamp(v);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(value_);
}

// Clamps against the options present now, so they must be filled in first or the value falls to 0.
void Dropdown::SetValueWithoutNotify(int v) { value_ = Clamp(v); }

void Dropdown::AddOptions(const std::vector<std::string>& entries) { options.insert(options.end(), entries.begin(), entries.end()); }

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
}

void Dropdown::TruncateOptions(std::size_t count) {
  if (options.size() > count) options.resize(count);
  // If the chosen entry was cut off, the last kept one takes its place, without a notification.
  value_ = Clamp(value_);
}

std::string Dropdown::ShownText() const {
  return value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

void Dropdown::Show() {
  if (expanded_ || !interactable) return;
  expanded_ = true;
  // Open with the chosen entry in view.
  const int visible = std::max(1, visibleEntries);
  const int maxFirst = std::max(0, static_cast<int>(options.size()) - visible);
  // The chosen entry goes near the middle. With 20 options and 6 visible, value 10 puts entry 7 on
  // top, while value 19 stops at 14, the last full page.
  scroll_ = static_cast<float>(std::clamp(value_ - visible / 2, 0, maxFirst)) * EntryHeight();
  Engine::SetPointerCapture(this);
}

void Dropdown::Hide() {
  if (!expanded_) return;
  expanded_ = false;
  // Released only if still held here, so a capture taken since by something else survives.
  if (Engine::PointerCapture() == this) Engine::SetPointerCapture(nullptr);
}

float Dropdown::EntryHeight() const {
  if (!Object() || !Object()->Rect()) return 120;
  return std::max(110.0f, Object()->Rect()->WorldRect().h);
}

float Dropdown::CaptionRoom(const Rect& box, bool onPicture) {
  const float pad = box.h * 0.25f;
  // For a box of 400 by 100 the pad is 25, leaving 275 in a plain box and 215 on a picture.
  return onPicture ? box.w * 0.6f - pad : box.w - box.h - pad;
}

float Dropdown::CaptionSize(const Rect& box, bool onPicture, float width) {
  const float size = box.h * kCaptionSize, room = std::max(1.0f, CaptionRoom(box, onPicture));
  // Shrinks in proportion: at height 100 the size is 45, and words 550 wide in a room of 275 are
  // drawn at 22.5.
  return width <= room ? size : size * room / width;
}

Rect Dropdown::ListRect() const {
  if (!Object() || !Object()->Rect()) return {};
  const Rect box = Object()->Rect()->WorldRect();
  const int shown = std::max(1, std::min(visibleEntries, static_cast<int>(options.size())));
  const float h = EntryHeight() * static_cast<float>(shown);
  // The list hangs below the box, or stands above it where the screen's frame ends below.
  const Rect frame = Screen::Layout().frame;
  float top = box.y;
  // When flipped, the list's top is held at the frame's top, so a long list may cover the box.
  if (top - h < frame.y) top = std::min(box.y + box.h + h, frame.y + frame.h);
  return {box.x, top - h, box.w, h};
}

Rect Dropdown::EntryRect(int index) const {
  const Rect list = ListRect();
  const float eh = EntryHeight();
  // A larger scroll_ lifts every entry, bringing later ones into the window.
  const float top = list.y + list.h - static_cast<float>(index) * eh + scroll_;
  return {list.x, top - eh, list.w, eh};
}

void Dropdown::OnPointerDown(const PointerEventData& e) {
  downAt_ = e.position;
  draggedList_ = false;
}

void Dropdown::OnDrag(const PointerEventData& e) {
  if (!expanded_) return;
  // Beyond 24 units of vertical travel the gesture counts as a scroll, and the click that ends it
  // picks nothing.
  if (std::abs(e.position.y - downAt_.y) > 24) draggedList_ = true;
  const float maxScroll = std::max(0.0f, EntryHeight() * static_cast<float>(options.size()) - ListRect().h);
  scroll_ = std::clamp(scroll_ + e.delta.y, 0.0f, maxScroll);
}

void Dropdown::OnPointerClick(const PointerEventData& e) {
  if (!expanded_) {
    if (interactable && IsActiveAndEnabled()) Show();
    return;
  }
  if (draggedList_) {
    draggedList_ = false;
    return;
  }
  const Rect list = ListRect();
  // The window is tested first, because entries scrolled out of it still have rectangles that
  // could be hit.
  if (list.Contains(e.position.x, e.position.y)) {
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
      if (EntryRect(i).Contains(e.position.x, e.position.y)) {
        // Closed before the value changes, so listeners find the list shut and the pointer free.
        Hide();
        SetValue(i);
        return;
      }
  }
  Hide();
}

void Dropdown::Declare(TypeBuilder<Dropdown>& t) {
  t.Field("options", &Dropdown::options).Translated(&Language::Tr).Field("interactable", &Dropdown::interactable);
  t.Field("visibleEntries", &Dropdown::visibleEntries).Field("onValueChanged", &Dropdown::onValueChanged);
  t.Custom(
      "value",
      [](Dropdown& d, const nlohmann::json& j, FieldContext& ctx) {
        int v = 0;
        codec::Codec<int>::Set(v, j, ctx);
        d.SetValueWithoutNotify(v);
      },
      [](const Dropdown& d) { return nlohmann::json(d.Value()); });
  t.State("expanded", &Dropdown::expanded_);
}

DRESSUP_REGISTER(Dropdown)

}  // namespace platform
