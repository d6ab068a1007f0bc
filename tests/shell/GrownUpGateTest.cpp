/*
 * Puts a gate in front of buttons and text links and checks that the guarded action runs only
 * after the product of two numbers, spelled out in words, has been tapped digit by digit. A tap on
 * the control opens the shared dialog; the helpers read the numbers back from its text, work out
 * the digits and find the keys by their pictures. A wrong key, the close button or leaving the
 * screen ends the attempt and drops the held action. The open flag, the rest time and the count of
 * wrong answers are static, so gates share them and long loops reset them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ads/SettingsMenu.h"
#include "ads/TMPHyperlink.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/i18n/NumberWords.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RichText.h"
#include "shell/AdShellFixture.h"
#include "shell/GoToLink.h"
#include "shell/GrownUpGate.h"
#include "shell/SoundManager.h"

namespace shell {
namespace {

constexpr const char* kMore = "https://play.google.com/store/apps/developer?id=Tarnwell+Studio";
constexpr const char* kPolicyLink = "https://www.tarnwellstudio.com/privacy.html#ads";

// A screen with one gate dialog (inactive, as the scenes hold it): its task label, ten keys showing
// digits and a close button. Gates are added in front of controls with Guard().
class GrownUpGateTest : public test::AdShellFixture {
 protected:
  void SetUp() override {
    AdShellFixture::SetUp();
    SoundManager::LinkMore = kMore;
    // Each digit needs its picture on disk before a gate puts it on a key, because KeyShowing
    // recognises keys by the sprite path alone.
    for (int d = 0; d < GrownUpGate::kKeys; ++d) PutPng(GrownUpGate::kKeySprite + std::to_string(d));
    panel = Ui("GatePanel");
    task = Ui("Task", panel)->AddComponent<platform::Text>();
    for (int k = 0; k < GrownUpGate::kKeys; ++k) keys.push_back(MakeButton("Key" + std::to_string(k), panel));
    closeButton = MakeButton("Close", panel);
    panel->SetActive(false);
  }

  GrownUpGate* Guard(platform::GameObject* control) {
    auto* gate = control->AddComponent<GrownUpGate>();
    // Every gate made here points at the same panel, label and keys, so a screen with several
    // guarded controls still has one dialog. The links are set before the scene starts.
    gate->panel = panel;
    gate->task = task;
    gate->keys = keys;
    gate->closeButton = closeButton;
    return gate;
  }
  // The "more apps" link of the menu, behind a gate.
  platform::GameObject* MoreLink() {
    platform::Button* button = MakeButton("More");
    button->Object()->AddComponent<GoToLink>()->Select = GoToLink::Links::More;
    Guard(button->Object());
    return button->Object();
  }
  // Starts the screen, as a scene load and its first frame do.
  void Start() {
    Go();
    Frame();
  }

  // The key showing digit d, found by its picture as a grown-up would.
  platform::GameObject* KeyShowing(int d) const {
    // The digits move between openings, so the key's own number says nothing: Key0 may show a 7.
    // The expected sprite path is compared with what each key displays now.
    const std::string sprite = GrownUpGate::kKeySprite + std::to_string(d);
    for (platform::Button* key : keys) {
      auto* image = key->Object()->GetComponent<platform::Image>();
      if (image && image->sprite && image->sprite->path == sprite) return key->Object();
    }
    ADD_FAILURE() << "no key shows " << d;
    // Returns a real key after recording the failure, so the caller can go on without a null
    // pointer.
    return keys[0]->Object();
  }
  // The two numbers the open dialog names, read back from its words ("what is fourteen times eight?").
  std::pair<int, int> AskedNumbers() const {
    // Inverts the speller once for all calls by spelling 1 to 99, which covers both factors of an
    // askable task.
    static const std::map<std::string, int> numbers = [] {
      std::map<std::string, int> m;
      for (int n = 1; n <= 99; ++n) m[platform::NumberWords::Spell(n, "en")] = n;
      return m;
    }();
    const std::string& t = task->text;
    const std::string before = "what is ", between = " times ";
    // In "For grown-ups: what is fourteen times eight?" the marks are found at 15, 31 and 43. The
    // first word runs from 15 + 8 = 23 up to 31, the second from 31 + 7 = 38 up to 43.
    const std::size_t a = t.find(before), b = t.find(between), end = t.rfind('?');
    // A pair of zeros stands for text that could not be read. Its product has one digit, so the
    // tests that require three digits stop there.
    if (a == std::string::npos || b == std::string::npos || end == std::string::npos) return {0, 0};
    const auto first = numbers.find(t.substr(a + before.size(), b - a - before.size()));
    const auto second = numbers.find(t.substr(b + between.size(), end - b - between.size()));
    if (first == numbers.end() || second == numbers.end()) return {0, 0};
    return {first->second, second->second};
  }
  static std::vector<int> DigitsOf(int n) {
    std::vector<int> digits;
    // Gives the most significant digit first, which is the order of tapping: 112 becomes 1, 1, 2.
    for (char c : std::to_string(n)) digits.push_back(c - '0');
    return digits;
  }
  // The answer: the digits of the product of the numbers named.
  std::vector<int> AskedDigits() const {
    const auto [first, second] = AskedNumbers();
    return DigitsOf(first * second);
  }
  void Answer(const std::vector<int>& digits) {
    // The key is looked up again for each digit, at the moment it is tapped.
    for (int d : digits) Tap(KeyShowing(d));
  }
  void AnswerRightly() { Answer(AskedDigits()); }
  const std::vector<std::string>& Opened() const { return platform::Application::Opened(); }
  // Both the panel and the static flag must say open. One of them alone makes this false, so tests
  // of a proper close check the two separately.
  bool DialogOpen() const { return panel->ActiveSelf() && GrownUpGate::IsOpen; }

  platform::GameObject* panel = nullptr;
  platform::Text* task = nullptr;
  std::vector<platform::Button*> keys;
  platform::Button* closeButton = nullptr;
};

TEST_F(GrownUpGateTest, TheLinkOpensOnlyAfterTheAskedNumbersInOrder) {
  platform::GameObject* more = MoreLink();
  Start();

  Tap(more);
  EXPECT_TRUE(DialogOpen());
  EXPECT_TRUE(Opened().empty()) << "the tap alone must not leave the game";
  const std::vector<int> asked = AskedDigits();
  ASSERT_EQ(asked.size(), 3u) << task->text;

  Tap(KeyShowing(asked[0]));
  Tap(KeyShowing(asked[1]));
  // A partial answer must neither open the link nor close the dialog.
  EXPECT_TRUE(Opened().empty()) << "two of three numbers are not enough";
  EXPECT_TRUE(DialogOpen());
  Tap(KeyShowing(asked[2]));

  EXPECT_EQ(Opened(), std::vector<std::string>{kMore});
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(GrownUpGate::IsOpen);

  // The next tap asks again; the way out is never left open.
  Tap(more);
  EXPECT_TRUE(DialogOpen());
  // The list keeps growing through the test, so a size of 1 means that the second tap opened
  // nothing more.
  EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(GrownUpGateTest, AWrongKeyClosingOrTheBackKeyDoNothingElse) {
  struct Case {
    const char* what;
    int rightKeysFirst;  // right numbers tapped before the way out
    // The three ways an attempt can end without the answer; rightKeysFirst says how far it had got
    // by then.
    enum { WrongKey, CloseButton, Back } then;
  };
  platform::GameObject* more = MoreLink();
  Start();
  for (const Case& c : {Case{"wrong first key", 0, Case::WrongKey}, Case{"wrong third key", 2, Case::WrongKey},
                        Case{"close button", 1, Case::CloseButton}, Case{"back key", 2, Case::Back}}) {
    SCOPED_TRACE(c.what);
    Tap(more);
    ASSERT_TRUE(DialogOpen());
    const std::vector<int> asked = AskedDigits();
    for (int i = 0; i < c.rightKeysFirst; ++i) Tap(KeyShowing(asked[static_cast<std::size_t>(i)]));
    if (c.then == Case::WrongKey) {
      // Adding one and wrapping at ten always gives a different digit: 4 becomes 5 and 9 becomes
      // 0.
      const int wrong = (asked[static_cast<std::size_t>(c.rightKeysFirst)] + 1) % 10;
      Tap(KeyShowing(wrong));
    } else if (c.then == Case::CloseButton) {
      Tap(closeButton->Object());
    } else {
      // Calls the close directly, because this scene has no key handling set up. The last test
      // sends a real key.
      GrownUpGate::Close();
      Frame();
    }
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(GrownUpGate::IsOpen);
    // The rest of the answer, late, opens nothing either.
    for (int i = c.rightKeysFirst; i < 3; ++i) Tap(KeyShowing(asked[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(Opened().empty());
  }
}

TEST_F(GrownUpGateTest, EveryOpeningAsksANewTaskOnReshuffledKeys) {
  platform::GameObject* more = MoreLink();
  Start();
  std::string lastText;
  std::set<std::vector<std::string>> layouts;
  for (int opening = 0; opening < 40; ++opening) {
    Tap(more);
    ASSERT_TRUE(DialogOpen());
    const std::vector<int> asked = AskedDigits();
    ASSERT_EQ(asked.size(), 3u) << task->text;
    const auto [first, second] = AskedNumbers();
    EXPECT_EQ(task->text, GrownUpGate::TaskText(first, second));
    EXPECT_TRUE(GrownUpGate::Askable(first, second)) << task->text;
    // Only the task directly before is ruled out; an older one may come back within the forty
    // openings.
    EXPECT_NE(task->text, lastText) << "opening " << opening << " repeats the task before it";
    lastText = task->text;

    std::vector<std::string> layout;
    std::set<std::string> shown;
    for (platform::Button* key : keys) {
      auto* image = key->Object()->GetComponent<platform::Image>();
      ASSERT_TRUE(image->sprite);
      layout.push_back(image->sprite->path);
      shown.insert(image->sprite->path);
    }
    // The set drops duplicates, so ten different pictures on ten keys leave no digit missing or
    // doubled.
    EXPECT_EQ(shown.size(), 10u) << "each digit on exactly one key";
    layouts.insert(layout);
    Tap(closeButton->Object());
  }
  // Ten digits can be arranged in 3,628,800 ways, so a real shuffle hardly ever repeats in forty
  // openings. The limit of 30 leaves room for chance.
  EXPECT_GT(layouts.size(), 30u) << "the digits move between openings";
}

TEST_F(GrownUpGateTest, TheTaskNamesBothNumbersInWords) {
  EXPECT_EQ(GrownUpGate::TaskText(14, 8), "For grown-ups: what is fourteen times eight?");
  EXPECT_EQ(GrownUpGate::TaskText(99, 9), "For grown-ups: what is ninety-nine times nine?");
}

// Every task that can be asked: both numbers in range, a product of three digits, and the digits of
// the numbers named, tapped in any order, never the answer.
TEST_F(GrownUpGateTest, NoAskableTaskIsAnsweredByTheDigitsOfItsNumbers) {
  int askable = 0;
  // The loops run past the allowed ranges on both sides, so that a first number of 11 or 100, or a
  // second of 1 or 10, would be caught if it were accepted.
  for (int first = 1; first <= 120; ++first)
    for (int second = 0; second <= 12; ++second) {
      if (!GrownUpGate::Askable(first, second)) continue;
      ++askable;
      SCOPED_TRACE(std::to_string(first) + " x " + std::to_string(second));
      EXPECT_GE(first, 12);
      EXPECT_LE(first, 99);
      EXPECT_GE(second, 2);
      EXPECT_LE(second, 9);
      EXPECT_GE(first * second, 100);
      std::vector<int> named = DigitsOf(first);
      named.push_back(second);
      // next_permutation visits every order only when it starts from the sorted one, and it
      // returns false after the last. The do loop makes sure the sorted order is compared too.
      std::sort(named.begin(), named.end());
      do {
        EXPECT_NE(named, DigitsOf(first * second));
      } while (std::next_permutation(named.begin(), named.end()));
    }
  EXPECT_GT(askable, 400) << "enough tasks that a watched one is not learnt";
  EXPECT_FALSE(GrownUpGate::Askable(21, 6)) << "126 is written with the digits of 21 and 6";
  EXPECT_FALSE(GrownUpGate::Askable(12, 8)) << "96 has two digits";
}

// A child who reads the words and taps the digits of the numbers named, in the order heard, never
// gets through, on any opening.
TEST_F(GrownUpGateTest, TappingTheDigitsOfTheNumbersNamedNeverOpensIt) {
  platform::GameObject* more = MoreLink();
  Start();
  for (int opening = 0; opening < 200; ++opening) {
    // The rest time is static and carries over from one opening to the next, so wrong answers
    // would build up across the loop.
    GrownUpGate::RestUntil = 0;  // a rest would only hide the keys
    Tap(more);
    ASSERT_TRUE(DialogOpen());
    const auto [first, second] = AskedNumbers();
    // Stops if the words could not be read, since the zeros returned then would make the taps
    // below meaningless.
    ASSERT_GT(first, 0) << task->text;
    std::vector<int> named = DigitsOf(first);
    named.push_back(second);
    // The first wrong key closes the dialog, so the taps after it fall on hidden keys and must do
    // nothing.
    Answer(named);
    if (DialogOpen()) Tap(closeButton->Object());
  }
  EXPECT_TRUE(Opened().empty());
}

// Random tapping on the keys: over many seeded tries (one opening each, three taps on keys picked
// at random), the gate lets about one in a thousand through, or fewer.
TEST_F(GrownUpGateTest, RandomTapsPassAboutOnceInAThousandTries) {
  platform::GameObject* more = MoreLink();
  Start();
  constexpr int kTries = 10000;
  // The taps come from a generator of their own with a fixed seed, apart from the one that the
  // gate draws from. The whole run is therefore repeatable.
  std::mt19937 child(2027);
  int passed = 0;
  for (int seed = 1; seed <= kTries; ++seed) {
    platform::Random::Seed(static_cast<std::uint32_t>(seed));
    // Both statics are cleared for each try, so that earlier wrong answers cannot start a rest and
    // every try meets the gate in the same state.
    GrownUpGate::RestUntil = 0;
    GrownUpGate::WrongInARow = 0;
    const std::size_t before = Opened().size();
    Tap(more);
    ASSERT_TRUE(DialogOpen());
    // Stops as soon as the dialog closes, which is after the first wrong key or after the full
    // answer.
    for (int t = 0; t < GrownUpGate::kTaskLength && DialogOpen(); ++t) Tap(keys[child() % keys.size()]->Object());
    if (DialogOpen()) Tap(closeButton->Object());
    if (Opened().size() > before) ++passed;
  }
  RecordProperty("passedPerThousand", std::to_string(passed * 1000.0 / kTries));
  // Three right picks out of ten keys have a chance of 1 in 1,000, so about 10 of the 10,000 tries
  // should pass. The limit works out at 15.
  EXPECT_LE(passed, kTries * 15 / 10000) << passed << " of " << kTries << " random tries passed";
}

TEST_F(GrownUpGateTest, EveryWayTheButtonActedIsHeldAndRunsOnceInOrderAfterTheAnswer) {
  std::vector<std::string> ran;
  platform::Button* button = MakeButton("PrivacySettings");
  button->onClick.AddListener([&] { ran.push_back("bound in the scene"); });
  Guard(button->Object());
  Start();
  // Added after the gate has started. A gate that took over the listeners only once, at the start,
  // would let this one run on the tap.
  button->onClick.AddListener([&] { ran.push_back("added by a behaviour later"); });
  Frame();

  Tap(button->Object());
  EXPECT_TRUE(ran.empty());
  AnswerRightly();
  // Comparing the whole list checks three things at once: nothing is lost, nothing runs twice, and
  // the order of registration is kept.
  EXPECT_EQ(ran, (std::vector<std::string>{"bound in the scene", "added by a behaviour later"}));
}

TEST_F(GrownUpGateTest, AButtonThatCannotBePressedOpensNoDialog) {
  platform::Button* button = MakeButton("PrivacySettings");
  Guard(button->Object());
  Start();
  // Changed after the start, so the gate has to look at the state of the button when it is tapped.
  button->interactable = false;  // the settings do this for underage players
  Tap(button->Object());
  EXPECT_FALSE(DialogOpen());
}

TEST_F(GrownUpGateTest, ALinkInThePolicyTextOpensOnlyThroughTheGate) {
  platform::GameObject* label = Ui("Content", nullptr, 400);
  label->Rect()->sizeDelta = {800, 400};
  auto* text = label->AddComponent<platform::RichText>();
  text->fontSize = 40;
  text->alignment = 0;
  text->verticalAlign = 0;
  text->raycastTarget = true;
  text->text = std::string("<link=\"") + kPolicyLink + "\">Ads and your choices</link> and some more words after the link";
  label->AddComponent<ads::TMPHyperlink>();
  Guard(label);
  Start();
  const std::vector<platform::TextRun> runs = text->Layout();
  ASSERT_FALSE(runs.empty());
  const platform::Rect world = label->Rect()->WorldRect();
  const platform::TextRun& first = runs.front();
  ASSERT_EQ(first.link, 0);
  // The runs are measured downwards from the top of the label, while the world rectangle starts at
  // its lower edge, so y has to be turned over. With a label 400 high at y 0, a run at 0 with
  // height 40 has its centre at 400 - 0 - 20 = 380.
  const platform::Vector2 onLink{world.x + first.x + first.w / 2, world.y + world.h - first.y - first.h / 2};
  ASSERT_EQ(text->FindIntersectingLink(onLink), 0);
  // Ten units above the lower edge of the label, well away from the link; the assertion below
  // confirms that no link is hit.
  const platform::Vector2 besideLinks{world.x + world.w / 2, world.y + 10};
  ASSERT_EQ(text->FindIntersectingLink(besideLinks), -1);

  platform::Engine::QueueClickAt(besideLinks);
  Frame();
  EXPECT_FALSE(DialogOpen()) << "a tap beside the links asks nothing";

  // The same label now gets a tap on the link itself, so the gate must tell the two positions
  // apart and not guard the label as a whole.
  platform::Engine::QueueClickAt(onLink);
  Frame();
  EXPECT_TRUE(DialogOpen());
  EXPECT_TRUE(Opened().empty());
  AnswerRightly();
  EXPECT_EQ(Opened(), std::vector<std::string>{kPolicyLink});

  // And the link is held again afterwards.
  platform::Engine::QueueClickAt(onLink);
  Frame();
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(GrownUpGateTest, GatesSharingTheDialogRunOnlyTheActionOfTheOneThatAsked) {
  std::vector<std::string> ran;
  platform::Button* first = MakeButton("First");
  platform::Button* second = MakeButton("Second");
  first->onClick.AddListener([&] { ran.push_back("first"); });
  second->onClick.AddListener([&] { ran.push_back("second"); });
  Guard(first->Object());
  Guard(second->Object());
  Start();

  Tap(first->Object());
  // Closing has to drop the action held for the first button. If it stayed behind, the answer
  // given for the second would run it as well.
  Tap(closeButton->Object());
  Tap(second->Object());
  AnswerRightly();
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(GrownUpGateTest, WithoutItsDialogTheControlStaysLocked) {
  platform::Button* button = MakeButton("More");
  bool ran = false;
  button->onClick.AddListener([&] { ran = true; });
  // The gate is left without a panel, label or keys. It must still hold the click back, because
  // letting it through would turn an incomplete scene into an open way out.
  button->Object()->AddComponent<GrownUpGate>();
  Start();
  Tap(button->Object());
  // The second tap is there for the count below: the complaint is logged once and not again for
  // each tap.
  Tap(button->Object());
  EXPECT_FALSE(ran);
  EXPECT_FALSE(GrownUpGate::IsOpen);
  EXPECT_EQ(std::count_if(platform::Debug::Lines().begin(), platform::Debug::Lines().end(),
                          [](const std::string& l) { return l.find("GrownUpGate on 'More' has no complete dialog") != std::string::npos; }),
            1);
}

TEST_F(GrownUpGateTest, ASwitchedOffGateLetsTheClickThrough) {
  platform::GameObject* more = MoreLink();
  Start();
  // The component stays on the object and is only disabled, so the click reaches the link without
  // a question.
  more->GetComponent<GrownUpGate>()->SetEnabled(false);
  Tap(more);
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(Opened(), std::vector<std::string>{kMore});
}

TEST_F(GrownUpGateTest, LeavingTheScreenWhileAskingClosesTheDialogAndRunsNothing) {
  platform::GameObject* more = MoreLink();
  Start();
  Tap(more);
  ASSERT_TRUE(DialogOpen());
  // Read while the dialog is still up, so that the right answer can be tried after it has gone.
  const std::vector<int> asked = AskedDigits();
  // No frame is run before the checks, so the gate has to close within this call and not on a
  // later update.
  more->SetActive(false);
  EXPECT_FALSE(GrownUpGate::IsOpen);
  EXPECT_FALSE(panel->ActiveSelf());
  Answer(asked);
  EXPECT_TRUE(Opened().empty());
}

// The back key closes the gate before any other overlay: with the gate open over the settings panel,
// the first key press closes the gate only, the next one the settings.
// Enabled once the device keys consult GrownUpGate::IsOpen (see docs/beyond.md).
TEST_F(GrownUpGateTest, TheBackKeyClosesTheGateBeforeTheSettings) {
  platform::GameObject* manager = Root("SoundManager");
  manager->AddComponent<platform::AudioSource>();
  manager->AddComponent<SoundManager>();
  AddAdManager();
  platform::GameObject* settings = Ui("Settings");
  settings->AddComponent<ads::SettingsMenu>();
  // The guarded button sits inside the settings panel, so the panel has to stay active while the
  // gate is asking.
  platform::Button* consent = MakeButton("PrivacySettings", settings);
  Guard(consent->Object());
  GoAndLoadAds();
  ASSERT_TRUE(ads::SettingsMenu::IsOpen);
  platform::Engine::QueueClickOn(consent->Object());
  // The click gets a step to itself, so the dialog is already open when the key arrives in the
  // next one.
  Steps(1);
  ASSERT_TRUE(DialogOpen());

  platform::Engine::QueueKey(platform::KeyCode::Escape);
  Steps(1);
  EXPECT_FALSE(GrownUpGate::IsOpen);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_TRUE(ads::SettingsMenu::IsOpen) << "one overlay per key press, the gate first";

  platform::Engine::QueueKey(platform::KeyCode::Escape);
  Steps(1);
  EXPECT_FALSE(ads::SettingsMenu::IsOpen);
}

}  // namespace
}  // namespace shell
