/*
 * Turns a click on a rich-text label into opening the link under it: Awake fetches the label once,
 * and each click asks it which link lies at the pressed point.
 */
#include "ads/TMPHyperlink.h"

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"

namespace ads {

void TMPHyperlink::Awake() {
  text = Object()->GetComponent<platform::RichText>();
  if (!text) platform::Debug::Log("TMPHyperlink: '" + Object()->Path() + "' has no rich-text label; its clicks open nothing");
}

void TMPHyperlink::OnPointerClick(const platform::PointerEventData& e) {
  if (!text) return;
  const int link = text->FindIntersectingLink(e.pressPosition);
  if (link < 0) return;
  // A negative index meant no link. The size check below keeps an index beyond the list of ids
  // from being read.
  const std::vector<std::string> ids = text->LinkIds();
  if (static_cast<std::size_t>(link) < ids.size()) platform::Application::OpenURL(ids[static_cast<std::size_t>(link)]);
}

void TMPHyperlink::Declare(platform::TypeBuilder<TMPHyperlink>& t) { t.State("text", &TMPHyperlink::text); }

DRESSUP_REGISTER(TMPHyperlink)

}  // namespace ads
