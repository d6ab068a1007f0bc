// Makes the links inside a rich-text label clickable (the privacy policy's addresses): a click on a
// link opens its id as a web address with the platform's URL opener, which refuses anything but web
// addresses. A click outside any link does nothing.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/ui/RichText.h"

namespace ads {

class TMPHyperlink : public platform::Behaviour {
 public:
  // The rich-text label of this object, taken on creation.
  platform::RichText* text = nullptr;

  void Awake() override;
  bool HandlesPointer() const override { return true; }
  void OnPointerClick(const platform::PointerEventData& e) override;

  static void Declare(platform::TypeBuilder<TMPHyperlink>& t);
};

}  // namespace ads
