/*
 * Asks for a date of birth, turns it into a stored age and then hands over to the ad manager.
 * Start calls Load, which either finds a stored age and removes the gate or leaves Start to fill
 * the dropdowns and lay them out. Changes of year or month rebuild the day list, whose length
 * depends on both. OK with a full date, Cancel and a stored age all end in RemovePanel, so the
 * static age values must be set before it is called.
 */
#include "ads/AgeData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "platform/assets/PicturesAhead.h"
#include "platform/audio/AudioSource.h"
#include "platform/calendar/Calendar.h"
#include "platform/core/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/i18n/Language.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"

namespace ads {

bool AgeData::IsActive = false;
int AgeData::Age = 0;
bool AgeData::IsUnderage = false;

namespace {
// A missing dropdown counts as one with nothing chosen.
int Chosen(const platform::Dropdown* d) { return d ? d->Value() : 0; }
// The panel asks for the date of birth on entering the menu as long as no age is stored: its pictures
// are decoded while the splash plays, as the menu's own are.
const bool kShowsThePanel =
    platform::PicturesAhead::AddShowsObject("AgeData", "agePanel", [] { return !platform::Prefs::HasKey(AgeData::ageKey); });

}  // namespace

// The year is read from the option's text, since its index is only a position in the list. Text
// that is not wholly a number falls back to the current year, as does the placeholder.
int AgeData::Year() const {
  const int index = Chosen(yearDropdown);
  if (index != 0 && static_cast<std::size_t>(index) < yearDropdown->options.size()) {
    const std::string& text = yearDropdown->options[static_cast<std::size_t>(index)];
    int year = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (error == std::errc{} && end == text.data() + text.size()) return year;
  }
  return platform::Calendar::Now().year;
}

// Here the index itself is the month: the names follow the placeholder in calendar order, so index
// 3 is March. Day works the same way.
int AgeData::Month() const {
  const int index = Chosen(monthDropdown);
  return index != 0 ? index : platform::Calendar::Now().month;
}

int AgeData::Day() const {
  const int index = Chosen(dayDropdown);
  return index != 0 ? index : platform::Calendar::Now().day;
}

void AgeData::Start() {
  // Comes before Load, because with a stored age Load runs RemovePanel, which lets the banner show
  // again; the other order would leave it hidden.
  AdBanner::SetBannerHidden(true);
  if (!Load()) return;
  IsActive = true;
  if (!yearDropdown || !monthDropdown || !dayDropdown) {
    platform::Debug::Log("AgeData: the date panel of '" + Object()->Path() + "' lacks a dropdown; only Cancel can answer it");
    return;
  }
  const int thisYear = platform::Calendar::Now().year;
  std::vector<std::string> years;
  // Newest first: if this year is 2025, the entries run from 2025 down to 1926.
  for (int i = 0; i < kYears; ++i) years.push_back(std::to_string(thisYear - i));
  yearDropdown->AddOptions(years);
  std::vector<std::string> months;
  // Empty names are skipped, as an extra entry would shift the indexes that Month takes as month
  // numbers.
  for (const std::string& name : platform::Calendar::MonthNames())
    if (!name.empty()) months.push_back(name);
  monthDropdown->AddOptions(months);

  auto rebuild = WhileAlive([this](int index) { GenerateDayDropDown(index); });
  // The dropdowns listened to are remembered apart from the public fields, so OnDestroy removes
  // each listener from the dropdown it was added to.
  listenedYear_ = yearDropdown;
  listenedMonth_ = monthDropdown;
  yearListener_ = yearDropdown->onValueChanged.AddListener(rebuild);
  monthListener_ = monthDropdown->onValueChanged.AddListener(rebuild);
  // Fills the days for today's year and month before anything is chosen. It must also come before
  // the layout, which measures the options.
  GenerateDayDropDown(0);
  LayOutDateBoxes();
}

// Measures the row the boxes occupy, orders them, finds one font size at which all words fit, then
// sets each box's width and position from left to right. Sizes are worked out in world units. It
// gives up without changes unless all three boxes have a rect and share a parent.
void AgeData::LayOutDateBoxes() {
  std::array<platform::Dropdown*, 3> boxes{yearDropdown, monthDropdown, dayDropdown};
  for (platform::Dropdown* d : boxes)
    if (!d->Object()->Rect() || d->Object()->Parent() != yearDropdown->Object()->Parent()) return;
  // The row the three share, wherever the layout put each.
  float left = boxes[0]->Object()->Rect()->WorldRect().x, right = left, used = 0;
  for (platform::Dropdown* d : boxes) {
    const platform::Rect r = d->Object()->Rect()->WorldRect();
    left = std::min(left, r.x);
    right = std::max(right, r.x + r.w);
    used += r.w;
  }
  // In the order the language's readers give a date, from where its lines start: a right-to-left
  // row begins at its right end.
  const std::string order = platform::Language::DateOrder();
  // A box's rank is the position of its letter in the order string: with "dmy" the day gets 0, the
  // month 1 and the year 2.
  const auto rank = [&order](const platform::Dropdown* d, const AgeData& gate) {
    const char part = d == gate.yearDropdown ? 'y' : d == gate.monthDropdown ? 'm' : 'd';
    return order.find(part);
  };
  std::sort(boxes.begin(), boxes.end(), [&](platform::Dropdown* a, platform::Dropdown* b) { return rank(a, *this) < rank(b, *this); });
  if (platform::Language::RightToLeft()) std::reverse(boxes.begin(), boxes.end());
  const platform::Rect first = boxes[0]->Object()->Rect()->WorldRect();
  // Close together, so the words get the room: a narrow gap still tells the boxes apart.
  const float span = right - left, gap = std::clamp((span - used) / 2, 0.0f, first.h * 0.12f);
  const float room = span - 2 * gap;
  // Each box's widest words per unit of font size, and the one size that lets all three fit.
  const float probe = first.h * platform::Dropdown::kCaptionSize;
  // Guards the division by probe below and a row with no space to share.
  if (probe <= 0 || room <= 0) return;
  std::array<float, 3> perUnit{};
  float total = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (const std::string& option : boxes[i]->options)
      perUnit[i] = std::max(perUnit[i], platform::Text::Measure(option, static_cast<int>(probe), false) / probe);
    total += perUnit[i];
  }
  const float pad = first.h * 0.25f, free = 1 - 0.4f;  // the arrow takes the right two fifths of the picture
  // Solves for the size at which the three widths, (perUnit * size + pad) / free, add up to room.
  // With room 608, height 50 and total 12 this gives (0.6 * 608 - 37.5) / 12, about 27.3, unless
  // probe is smaller.
  const float size = total > 0 ? std::min(probe, (free * room - 3 * pad) / total) : probe;
  std::array<float, 3> widths{};
  float needed = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) needed += widths[i] = (perUnit[i] * size + pad) / free;
  // Space is left over mainly when probe limited the size; it is split evenly. The lower bound
  // keeps rounding from making it negative.
  const float spare = std::max(0.0f, room - needed) / 3;
  float x = left;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    platform::GameObject* o = boxes[i]->Object();
    const float w = widths[i] + spare;
    const float scale = o->WorldScale().x != 0 ? o->WorldScale().x : 1;
    // sizeDelta is in the object's own units, so the change in world width is divided by the world
    // scale.
    o->Rect()->sizeDelta.x += (w - o->Rect()->WorldRect().w) / scale;
    platform::Vector3 p = o->WorldPosition();
    // The position is that of the pivot: for a left edge at 100, width 200 and pivot 0.5 it must
    // be 200.
    p.x = x + w * o->Rect()->ShownPivot().x;
    o->SetWorldPosition(p);
    x += w + gap;
  }
}

void AgeData::OnDestroy() {
  if (platform::Dropdown* d = listenedYear_.Get()) d->onValueChanged.RemoveListener(yearListener_);
  if (platform::Dropdown* d = listenedMonth_.Get()) d->onValueChanged.RemoveListener(monthListener_);
}

// The test is for the key, not its value: a 0 stored by Cancel also counts as answered, so the
// player is not asked again and is underage under the default cutoff.
bool AgeData::Load() {
  if (platform::Prefs::HasKey(ageKey)) {
    Age = platform::Prefs::GetInt(ageKey, 0);
    IsUnderage = Age < ageCutoff;
    RemovePanel();
    return false;
  }
  if (agePanel) agePanel->SetActive(true);
  return true;
}

void AgeData::GenerateDayDropDown(int) {
  if (!dayDropdown) return;
  // The selection returns to the placeholder before the list is cut, so it never points at a
  // removed day. Keeping one option preserves that placeholder, which makes index and day number
  // equal.
  dayDropdown->SetValue(0);
  dayDropdown->TruncateOptions(1);
  const int days = platform::Calendar::DaysInMonth(Year(), Month());
  std::vector<std::string> entries;
  for (int d = 1; d <= days; ++d) entries.push_back(std::to_string(d));
  dayDropdown->AddOptions(entries);
}

void AgeData::OnPressOk() {
  if (Chosen(yearDropdown) != 0 && Chosen(monthDropdown) != 0 && Chosen(dayDropdown) != 0) {
    // Taken at midnight, so on the birthday itself the new year of age counts.
    const platform::DateTime birth{Year(), Month(), Day()};
    const platform::DateTime now = platform::Calendar::Now();
    // The difference in years is one too high until the birthday is reached. Born 15 June 2012, on
    // 14 June 2025 the first result is 13, but the 13th birthday is still ahead, so Age becomes
    // 12. A birth date later this year gives -1.
    Age = now.year - birth.year;
    if (now < platform::Calendar::AddYears(birth, Age)) Age -= 1;
    platform::Prefs::SetInt(ageKey, Age);
    IsUnderage = Age < ageCutoff;
    AdMob::ResetAdConsentKey();
    RemovePanel();
    return;
  }
  // With an incomplete date nothing is stored and the gate stays; the date panel only gives way to
  // the message.
  if (agePanel) agePanel->SetActive(false);
  if (incorrectText) incorrectText->text = GenerateIncorrectMessage();
  if (incorrectPanel) incorrectPanel->SetActive(true);
}

void AgeData::OnPressCancel() {
  Age = 0;
  // Storing the 0 is what makes the answer last, since Load looks for the key. RemovePanel flushes
  // it.
  platform::Prefs::SetInt(ageKey, 0);
  IsUnderage = true;
  AdMob::ResetAdConsentKey();
  RemovePanel();
}

std::string AgeData::GenerateIncorrectMessage() const {
  return IncorrectMessage(Chosen(yearDropdown) == 0, Chosen(monthDropdown) == 0, Chosen(dayDropdown) == 0);
}

std::string AgeData::IncorrectMessage(bool year, bool month, bool day) {
  // One whole sentence for each set of missing parts, so each language words and orders it its own
  // way (pieces joined in English order read wrongly in most of them).
  static constexpr const char* kSentences[8] = {
      "",
      platform::TrLater("Select a day"),
      platform::TrLater("Select a month"),
      platform::TrLater("Select a month and day"),
      platform::TrLater("Select a year"),
      platform::TrLater("Select a year and day"),
      platform::TrLater("Select a year and month"),
      platform::TrLater("Select a year, month and day"),
  };
  // Each missing part is one bit, year 4, month 2 and day 1, and the sum indexes the table: year
  // and day missing give 5, "Select a year and day".
  const int missing = (year ? 4 : 0) | (month ? 2 : 0) | (day ? 1 : 0);
  return missing == 0 ? "" : platform::Language::Tr(kSentences[missing]);
}

void AgeData::RemovePanel() {
  // Flushes the age and the consent key deletion that OnPressOk and OnPressCancel leave unsaved.
  platform::Prefs::Save();
  IsActive = false;
  // Looked up at this moment rather than taken from adMobManager; without a manager the gate still
  // closes, but no ads are started.
  if (AdMob* manager = platform::SceneManager::FindObjectOfType<AdMob>()) manager->Initialize();
  AdBanner::SetBannerHidden(false);
  platform::Engine::Destroy(Object());
}

void AgeData::PlayButtonSFX() { StartRoutine(PlaySFX()); }

platform::Routine AgeData::PlaySFX() {
  platform::GameObject* sfx = Object()->CreateChild("SFX");
  auto* source = sfx->AddComponent<platform::AudioSource>();
  source->clip = buttonSFX;
  source->Play();
  // Waits for the clip's length plus a tenth of a second before the child is destroyed, so the
  // sound is not cut off. Without a clip only the tenth remains.
  co_await platform::WaitForSeconds{(buttonSFX ? buttonSFX->length : 0.0f) + 0.1f};
  platform::Engine::Destroy(sfx);
}

void AgeData::Declare(platform::TypeBuilder<AgeData>& t) {
  t.Field("agePanel", &AgeData::agePanel)
      .Field("yearDropdown", &AgeData::yearDropdown)
      .Field("monthDropdown", &AgeData::monthDropdown)
      .Field("dayDropdown", &AgeData::dayDropdown)
      .Field("incorrectPanel", &AgeData::incorrectPanel)
      .Field("incorrectText", &AgeData::incorrectText)
      .Field("ageCutoff", &AgeData::ageCutoff)
      .Field("adMobManager", &AgeData::adMobManager)
      .Field("buttonSFX", &AgeData::buttonSFX);
  t.Handler("OnPressOk", &AgeData::OnPressOk)
      .Handler("OnPressCancel", &AgeData::OnPressCancel)
      .Handler("PlayButtonSFX", &AgeData::PlayButtonSFX)
      .Handler("GenerateDayDropDown", &AgeData::GenerateDayDropDown);
  // adMobManager and buttonSFX are left out on purpose: RemovePanel finds the manager itself, and
  // PlaySFX allows for a missing clip.
  t.Validate([](const AgeData& a) -> std::string {
    if (!a.agePanel || !a.yearDropdown || !a.monthDropdown || !a.dayDropdown || !a.incorrectPanel || !a.incorrectText)
      return "agePanel, the three dropdowns, incorrectPanel and incorrectText must all be set";
    return "";
  });
  t.Static("IsActive", &IsActive).Static("Age", &Age).Static("IsUnderage", &IsUnderage);
}

DRESSUP_REGISTER(AgeData)

}  // namespace ads
