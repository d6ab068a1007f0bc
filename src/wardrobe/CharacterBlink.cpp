#include "wardrobe/CharacterBlink.h"

#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "wardrobe/CharacterInit.h"
#include "wardrobe/OutfitComposer.h"

namespace wardrobe {
namespace {
constexpr float kBlinkFrame = 0.1f;
// Gap between blinks, seconds, both ends included.
constexpr float kBlinkGapMin = 5, kBlinkGapMax = 8;
// Whole seconds to the first blink after a wink: 3 to 7 (the upper bound is excluded).
constexpr int kAfterWinkMin = 3, kAfterWinkEnd = 8;
}  // namespace

void CharacterBlink::Update() {
  blinkInterval -= platform::Time::DeltaTime();
  if (blinkInterval <= 0 && !winking) {
    // Reset before the blink starts, so the next tick does not start another. A blink lasts 3 x
    // 0.1 = 0.3 s, far less than the shortest gap of 5 s.
    blinkInterval = platform::Random::Range(kBlinkGapMin, kBlinkGapMax);
    StartRoutine(Blink());
  }
}

void CharacterBlink::StartWink() {
  platform::Debug::Log("Winking");
  StartRoutine(Wink());
}

void CharacterBlink::ShowEyes(bool on, const char* picture) {
  platform::Image* eyes = OutfitComposer::Layer(*Object(), OutfitComposer::kEyesLayer);
  if (!eyes) return;
  eyes->SetEnabled(on);
  // Read at every step, so a change of girl or of skin tone shows in the very next picture.
  if (picture)
    OutfitComposer::SetSprite(eyes, OutfitComposer::BodySprite(OutfitComposer::GirlOf(CharacterInit::CurrentNumber() - 1)) + picture);
}

platform::Routine CharacterBlink::Blink() {
  ShowEyes(true, "-clipit1");
  co_await platform::WaitForSeconds{kBlinkFrame};
  ShowEyes(true, "-clipit2");
  co_await platform::WaitForSeconds{kBlinkFrame};
  ShowEyes(true, "-clipit1");
  co_await platform::WaitForSeconds{kBlinkFrame};
  ShowEyes(false);
}

platform::Routine CharacterBlink::Wink() {
  // Raised before the wait, so Update starts no blink over the wink picture.
  winking = true;
  ShowEyes(true, "-wink");
  co_await platform::WaitForSeconds{durataWink};
  ShowEyes(false);
  winking = false;
  // The countdown kept falling during the wink: from 1 s left, a 3 s wink takes it to about -2,
  // and without a new value a blink would follow at once.
  blinkInterval = static_cast<float>(platform::Random::Range(kAfterWinkMin, kAfterWinkEnd));
}

void CharacterBlink::Declare(platform::TypeBuilder<CharacterBlink>& t) {
  t.Field("CN", &CharacterBlink::CN).Field("KeepCN", &CharacterBlink::KeepCN);
  t.Field("blinkInterval", &CharacterBlink::blinkInterval).Field("durataWink", &CharacterBlink::durataWink);
  t.State("winking", &CharacterBlink::winking).State("coolDown", &CharacterBlink::coolDown);
  t.Handler("StartWink", &CharacterBlink::StartWink);
}

DRESSUP_REGISTER(CharacterBlink)

}  // namespace wardrobe
