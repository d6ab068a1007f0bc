#include "shell/GrownUpGate.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "ads/AdBanner.h"
#include "ads/BannerAddControl.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/calendar/Calendar.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/i18n/Language.h"
#include "platform/i18n/NumberWords.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "shell/SoundManager.h"

namespace shell {

bool GrownUpGate::IsOpen = false;
int GrownUpGate::WrongInARow = 0;
double GrownUpGate::RestUntil = 0;
GrownUpGate* GrownUpGate::openGate = nullptr;
int GrownUpGate::lastTask = -1;
bool GrownUpGate::restLoaded = false;

namespace {

std::vector<int> Digits(int n) {
  std::vector<int> digits;
  for (const char c : std::to_string(n)) digits.push_back(c - '0');
  return digits;
}

// The click of a control, at the sound volume, as its sound button would play it (without counting it).
void PlayClick(const platform::GameObject* o) {
  auto* source = o ? o->GetComponent<platform::AudioSource>() : nullptr;
  if (!source || !source->clip) return;
  source->SetVolume(SoundManager::SoundVolume);
  source->Play();
}

platform::Button* ButtonOn(const platform::GameObject* o) { return o ? o->GetComponent<platform::Button>() : nullptr; }

}  // namespace

void GrownUpGate::OnEnable() {
  Resting();  // a rest kept by an earlier run counts from the first screen with a gate
  TakeClicks();
  HoldTaps();
}

// The guarded control's own behaviours wire their click listeners in their Start (the link, the rate
// prompt), which runs before this frame's taps are delivered: take them over now, not only in Update,
// or a tap in the control's first frame would run its action without asking.
void GrownUpGate::Start() { TakeClicks(); }

bool GrownUpGate::Resting() {
  if (!restLoaded) LoadRest();
  return platform::Time::Now() < RestUntil;
}

// A rest kept by an earlier run goes on for what is left of it, and never for more than a whole
// rest: a clock set back (or a stored time far ahead) cannot lock the gates for longer.
void GrownUpGate::LoadRest() {
  using platform::Prefs;
  restLoaded = true;
  WrongInARow = std::clamp(Prefs::GetInt(kWrongAnswersKey, 0), 0, kWrongAnswersBeforeRest - 1);
  if (!Prefs::HasKey(kRestEndsKey)) return;
  const auto ends = platform::Calendar::Parse(Prefs::GetString(kRestEndsKey));
  if (!ends) {
    platform::Debug::Log("GrownUpGate: the kept end of a rest is not a time; it is dropped");
    Prefs::DeleteKey(kRestEndsKey);
    Prefs::Save();
    return;
  }
  const long long left = platform::Calendar::SecondsBetween(platform::Calendar::Now(), *ends);
  if (left <= 0) {
    Prefs::DeleteKey(kRestEndsKey);
    Prefs::Save();
    return;
  }
  RestUntil = std::max(RestUntil, platform::Time::Now() + std::min(static_cast<double>(left), kRestSeconds));
  if (left > static_cast<long long>(kRestSeconds)) {
    platform::Debug::Log("GrownUpGate: the kept rest ends more than a minute from now (the clock went back); it ends in a minute");
    KeepRest();
  }
}

// A rest is written out at once: a child who ends the game right after the third wrong answer finds
// the gates resting when it starts again. The count alone goes out with the store's next write.
void GrownUpGate::KeepRest() {
  using platform::Prefs;
  Prefs::SetInt(kWrongAnswersKey, WrongInARow);
  const double left = RestUntil - platform::Time::Now();
  if (left > 0)
    Prefs::SetString(kRestEndsKey, platform::Calendar::Format(
                                       platform::Calendar::AddSeconds(platform::Calendar::Now(), static_cast<long long>(std::ceil(left)))));
  else Prefs::DeleteKey(kRestEndsKey);
  if (left > 0) Prefs::Save();
}

void GrownUpGate::Update() {
  TakeClicks();
  // Ends the pressed look of a key once its time is up. This stands before the openGate check so
  // that it also happens after the dialog has closed.
  if (pressedKey >= 0 && platform::Time::Now() >= pressedUntil) LookPressed(-1);
  if (openGate != this) return;
  // A dialog switched off by something else (a scene binding) is closed: nothing runs.
  if (!(panel && panel->ActiveInHierarchy())) Finish(false);
  // The rest is over: the clock goes; the next tap asks again.
  else if (restSign && restSign->ActiveSelf() && !Resting()) Finish(false, true);
}

// Finish comes before ReleaseTaps and without approval, so a question left open is dropped, not
// answered, when the gate goes off.
void GrownUpGate::OnDisable() {
  if (openGate == this) Finish(false);
  ReleaseTaps();
}

void GrownUpGate::OnDestroy() {
  // Finish clears openGate, so the static pointer does not outlast this object.
  if (openGate == this) Finish(false);
}

// With a button present the gate takes no pointer events itself; it is reached through the
// button's click listeners.
bool GrownUpGate::HandlesPointer() const { return Object() && !ButtonOn(Object()); }

void GrownUpGate::TakeClicks() {
  platform::Button* button = ButtonOn(Object());
  if (!button) return;
  platform::Event<> others = button->onClick;
  others.RemoveListener(openerId);
  const bool openerThere = others.Count() < button->onClick.Count();
  if (openerThere && others.Count() == 0) return;
  if (others.Count() > 0) held.push_back(std::move(others));
  button->onClick.RemoveAllListeners();
  openerId = button->onClick.AddListener(WhileAlive([this] {
    if (Enabled()) Ask();
    else RunHeldAction(std::nullopt);
  }));
}

void GrownUpGate::HoldTaps() {
  if (ButtonOn(Object())) return;
  for (auto& c : Object()->Components()) {
    auto* b = dynamic_cast<platform::Behaviour*>(c.get());
    // Behaviours that are already disabled are left out, or ReleaseTaps would switch on something
    // that was off before.
    if (!b || b == this || !b->HandlesPointer() || !b->Enabled()) continue;
    heldHandlers.emplace_back(b);
    b->SetEnabled(false);
  }
}

void GrownUpGate::ReleaseTaps() {
  // The list is emptied first, so a later OnEnable starts a new one and no handler is released
  // twice.
  auto handlers = std::exchange(heldHandlers, {});
  for (auto& h : handlers)
    if (h) h->SetEnabled(true);
}

void GrownUpGate::OnPointerClick(const platform::PointerEventData& e) {
  if (ButtonOn(Object())) return;  // a button's clicks come through its listeners
  // Beside the links a tap on the label opens nothing, with or without the gate.
  if (auto* text = Object()->GetComponent<platform::RichText>(); text && text->FindIntersectingLink(e.pressPosition) < 0) return;
  Ask();
  // Saved after Ask, because Ask clears pendingTap, and only if this gate did open. The tap is
  // replayed to the held handlers on approval.
  if (openGate == this) pendingTap = e;
}

// restSign is not required: PressKey closes the dialog when there is no sign to show.
bool GrownUpGate::HasDialog() const {
  if (!panel || !task || keys.size() != kKeys || !closeButton) return false;
  for (const platform::Button* key : keys)
    if (!key) return false;
  return true;
}

void GrownUpGate::Ask() {
  if (Resting()) {
    platform::Debug::Log("GrownUpGate: resting after wrong answers; '" + Object()->Path() + "' stays closed");
    return;
  }
  if (!HasDialog()) {
    // Failing closed: without its dialog the way out stays shut.
    if (!missingDialogLogged)
      platform::Debug::Log("GrownUpGate on '" + Object()->Path() + "' has no complete dialog; the control stays locked");
    missingDialogLogged = true;
    return;
  }
  if (openGate) openGate->Finish(false);
  NewTask();
  for (int k = 0; k < kKeys; ++k)
    if (auto* image = keys[static_cast<std::size_t>(k)]->Object()->GetComponent<platform::Image>())
      image->sprite = platform::Resources::LoadSprite(kKeySprite + std::to_string(keyDigits[static_cast<std::size_t>(k)]));
  task->text = TaskText(factors[0], factors[1]);
  ShowResting(false);
  LookPressed(-1);
  entered = 0;
  pendingTap.reset();
  openGate = this;
  IsOpen = true;
  Listen();
  panel->SetActive(true);
  if (!panel->ActiveInHierarchy()) {
    platform::Debug::Log("GrownUpGate: the dialog '" + panel->Path() + "' cannot show (an object above it is hidden); '" +
                         Object()->Path() + "' stays closed");
    Finish(false);
    return;
  }
  ads::AdBanner::SetBannerHidden(true);
  PlayClick(Object());
}

bool GrownUpGate::Askable(int first, int second) {
  if (first < kFirstMin || first > kFirstMax || second < kSecondMin || second > kSecondMax) return false;
  std::vector<int> product = Digits(first * second);
  if (product.size() != static_cast<std::size_t>(kTaskLength)) return false;
  std::vector<int> named = Digits(first);
  named.push_back(second);
  std::sort(product.begin(), product.end());
  std::sort(named.begin(), named.end());
  return product != named;
}

void GrownUpGate::NewTask() {
  // Never the answer of the last opening (so never its numbers either): a watched answer does not
  // open the next one.
  int first = 0, second = 0;
  do {
    first = platform::Random::Range(kFirstMin, kFirstMax + 1);
    second = platform::Random::Range(kSecondMin, kSecondMax + 1);
  } while (!Askable(first, second) || first * second == lastTask);
  lastTask = first * second;
  factors = {first, second};
  taskDigits = Digits(first * second);
  keyDigits.resize(kKeys);
  std::iota(keyDigits.begin(), keyDigits.end(), 0);
  for (int i = kKeys - 1; i > 0; --i)
    std::swap(keyDigits[static_cast<std::size_t>(i)], keyDigits[static_cast<std::size_t>(platform::Random::Range(0, i + 1))]);
}

std::string GrownUpGate::TaskText(int first, int second) {
  using platform::Language;
  const std::string& language = Language::Current();
  // Translators: %1$s and %2$s are the two numbers, written in words by the game ("fourteen", "eight").
  return Language::Fill(Language::Tr("For grown-ups: what is %1$s times %2$s?"),
                        {platform::NumberWords::Spell(first, language), platform::NumberWords::Spell(second, language)});
}

void GrownUpGate::Listen() {
  StopListening();
  for (int k = 0; k < kKeys; ++k) {
    platform::Button* key = keys[static_cast<std::size_t>(k)];
    listening.emplace_back(key, key->onClick.AddListener(WhileAlive([this, k] { PressKey(k); })));
  }
  listening.emplace_back(closeButton, closeButton->onClick.AddListener(WhileAlive([this] {
    if (openGate == this) Finish(false, true);
  })));
}

void GrownUpGate::StopListening() {
  for (auto& [button, id] : std::exchange(listening, {}))
    if (button) button->onClick.RemoveListener(id);
}

void GrownUpGate::PressKey(int key) {
  if (openGate != this || key < 0 || key >= kKeys || entered >= kTaskLength) return;
  PlayClick(keys[static_cast<std::size_t>(key)]->Object());
  LookPressed(key);
  if (keyDigits[static_cast<std::size_t>(key)] != taskDigits[static_cast<std::size_t>(entered)]) {
    platform::Debug::Log("GrownUpGate: not the asked number; '" + Object()->Path() + "' stays closed");
    if (++WrongInARow < kWrongAnswersBeforeRest) {
      KeepRest();
      Finish(false, true);
      return;
    }
    WrongInARow = 0;
    RestUntil = platform::Time::Now() + kRestSeconds;
    KeepRest();
    platform::Debug::Log("GrownUpGate: three wrong answers in a row; every gate rests for a minute");
    if (!restSign) {
      Finish(false, true);
      return;
    }
    entered = kTaskLength;  // no more keys count on this opening
    ShowResting(true);
    return;
  }
  if (++entered == kTaskLength) {
    if (WrongInARow > 0) {
      WrongInARow = 0;
      KeepRest();
    }
    Finish(true, true);
  }
}

// Swaps the question for the rest sign or back. It uses task and keys unchecked, so it may be
// called only after HasDialog has succeeded.
void GrownUpGate::ShowResting(bool resting) {
  if (restSign) restSign->SetActive(resting);
  task->Object()->SetActive(!resting);
  for (platform::Button* key : keys) key->Object()->SetActive(!resting);
}

// Restores the last marked key before marking the new one; a negative key only restores. The order
// matters when the same key is tapped twice: otherwise the darkened color would be saved as the
// original and the key would get darker each time.
void GrownUpGate::LookPressed(int key) {
  if (pressedKey >= 0 && pressedKey < static_cast<int>(keys.size()) && keys[static_cast<std::size_t>(pressedKey)]) {
    platform::GameObject* o = keys[static_cast<std::size_t>(pressedKey)]->Object();
    o->SetLocalScale({1, 1, 1});
    if (auto* image = o->GetComponent<platform::Image>()) image->color = pressedKeyColor;
  }
  pressedKey = key;
  if (key < 0) return;
  platform::GameObject* o = keys[static_cast<std::size_t>(key)]->Object();
  o->SetLocalScale({kPressedScale, kPressedScale, 1});
  if (auto* image = o->GetComponent<platform::Image>()) {
    pressedKeyColor = image->color;
    image->color = {image->color.r * kPressedShade, image->color.g * kPressedShade, image->color.b * kPressedShade, image->color.a};
  }
  pressedUntil = platform::Time::Now() + kPressedSeconds;
}

// Closes the dialog and clears the shared state before the action runs, because the action may
// open another gate or change the screen. byPlayer is true where the dialog ends through a key,
// the close button, Close or the end of the rest; only then is the banner asked back.
void GrownUpGate::Finish(bool approved, bool byPlayer) {
  if (openGate != this) return;
  std::optional<platform::PointerEventData> tap = std::exchange(pendingTap, std::nullopt);
  StopListening();
  openGate = nullptr;
  IsOpen = false;
  if (panel) panel->SetActive(false);
  // Back as it was under the dialog: the banner shows unless another overlay keeps it away.
  if (byPlayer) ads::BannerAddControl::ShowBanner2();
  if (approved) RunHeldAction(tap);
}

void GrownUpGate::RunHeldAction(std::optional<platform::PointerEventData> tap) {
  // A copy: what runs may switch this control off or change the screen.
  const std::vector<platform::Event<>> actions = held;
  for (const auto& action : actions) action.Invoke();
  if (!tap) return;
  const auto handlers = heldHandlers;
  for (const auto& h : handlers) {
    if (!h) continue;
    h->SetEnabled(true);
    h->OnPointerClick(*tap);
    // The handler was enabled just for this tap. It is disabled again only if it still exists and
    // the gate is still active; if the tap switched the gate off, the handler stays enabled.
    if (h && IsActiveAndEnabled()) h->SetEnabled(false);
  }
}

// Closes whichever gate is open, if there is one, without counting a wrong answer.
void GrownUpGate::Close() {
  if (openGate) openGate->Finish(false, true);
}

void GrownUpGate::Declare(platform::TypeBuilder<GrownUpGate>& t) {
  t.Field("panel", &GrownUpGate::panel)
      .Field("task", &GrownUpGate::task)
      .Field("keys", &GrownUpGate::keys)
      .Field("closeButton", &GrownUpGate::closeButton)
      .Field("restSign", &GrownUpGate::restSign)
      .State("factors", &GrownUpGate::factors)
      .State("taskDigits", &GrownUpGate::taskDigits)
      .State("keyDigits", &GrownUpGate::keyDigits)
      .State("entered", &GrownUpGate::entered)
      .State("held", &GrownUpGate::held);
  t.Handler("Ask", &GrownUpGate::Ask);
  t.Static("IsOpen", &IsOpen).Static("openGate", &openGate).Static("lastTask", &lastTask);
  t.Static("WrongInARow", &WrongInARow).Static("RestUntil", &RestUntil).Static("restLoaded", &restLoaded);
  t.Validate([](const GrownUpGate& g) -> std::string {
    if (!g.HasDialog()) return "a gate needs its dialog: panel, task, ten keys and closeButton";
    return "";
  });
}

DRESSUP_REGISTER(GrownUpGate)

}  // namespace shell
